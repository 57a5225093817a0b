#pragma once
// Pairs of a node and its pre-order number, filled in one pass by
// Node::GetNodeIndexes (numbers for listed nodes) or Node::GetNodes (nodes for listed
// numbers).
#include "textutil/my_parray.h"

class Node;

struct IndexStruct {
    const Node* node = nullptr;
    long index = -1;  // -1 while not set
};

class IndexArray : public MyPArray<IndexStruct> {
  public:
    IndexArray() : MyPArray<IndexStruct>(0, 5) {}

    // Appends a pair for the node (its number not yet set); -1 when the node is already
    // listed or the list is full, else the pair's position.
    long AddNode(const Node* node);
    // Appends a pair for the number (its node not yet set); -1 when already listed or
    // the list is full.
    long AddIndex(unsigned long index);
    IndexStruct* FindIndexStruct(const Node* node) const;
    IndexStruct* FindIndexStruct(unsigned long index) const;
};
