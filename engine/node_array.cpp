#include "engine/node_array.h"

unsigned short NodeArray::AddNode(Node* tree) {
    if (!tree)
        return 0;
    unsigned short same = FindNode(tree, nullptr);
    if (same != tolkara::kNotFound) {
        Node::DeleteChain(tree);
        return same;
    }
    // Add deletes the tree itself when the table cannot grow.
    return Add(tree);
}

unsigned short NodeArray::FindNode(Node* tree, RecurseInfo* info) const {
    if (!tree)
        return tolkara::kNotFound;
    for (unsigned short i = 0; i < count_; ++i) {
        if (array_[i] && array_[i]->IsSame(*tree, info))
            return i;
    }
    return tolkara::kNotFound;
}

unsigned short NodeArray::FindEntry(const Node* node) const {
    if (!node)
        return tolkara::kNotFound;
    for (unsigned short i = 0; i < count_; ++i) {
        if (array_[i] == node)
            return i;
    }
    return tolkara::kNotFound;
}
