/*
 * Keeps a list of pairs of a node and its pre-order number. Adding refuses a node or number
 * already present and returns -1 for it or for a full list, otherwise the new position. Lookups
 * are linear scans that return the first matching pair.
 */
#include "engine/index_array.h"

long IndexArray::AddNode(const Node* node) {
    if (FindIndexStruct(node))
        return -1;
    IndexStruct* pair = new IndexStruct;
    pair->node = node;
    unsigned short position = Add(pair);
    return position == tolkara::kNotFound ? -1 : position;
}

long IndexArray::AddIndex(unsigned long index) {
    if (FindIndexStruct(index))
        return -1;
    IndexStruct* pair = new IndexStruct;
    pair->index = static_cast<long>(index);
    unsigned short position = Add(pair);
    return position == tolkara::kNotFound ? -1 : position;
}

IndexStruct* IndexArray::FindIndexStruct(const Node* node) const {
    for (unsigned short i = 0; i < count_; ++i) {
        if (array_[i]->node == node)
            return array_[i];
    }
    return nullptr;
}

IndexStruct* IndexArray::FindIndexStruct(unsigned long index) const {
    for (unsigned short i = 0; i < count_; ++i) {
        // The number is compared as a long, matching how AddIndex stores it.
        if (array_[i]->index == static_cast<long>(index))
            return array_[i];
    }
    return nullptr;
}
