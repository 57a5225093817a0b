#pragma once
// The ending table: ending tree i is entry i, the first of its top-level nodes.
// Word nodes name their ending tree by its number; many words share one tree.
#include <cstddef>
#include <vector>

#include "engine/node.h"
#include "textutil/my_parray.h"

class DictInputBase;
struct RecurseInfo;

class NodeArray : public MyPArray<Node> {
  public:
    using _NodeArray = MyPArray<Node>;

    static constexpr unsigned short kStep = 5;

    NodeArray() : _NodeArray(10, kStep) {}

    // Flushes the table, then reads a uint16 count and that many trees, each opened by
    // its root record and closed by its end byte. Word-node records inside an ending
    // tree are read and dropped (with what hangs below them): an ending tree that named
    // another ending tree could loop back on itself.
    void ReadData(DictInputBase& in, RecurseInfo* info);

    // Adds an ending tree, taking ownership. When an entry is structurally equal to it
    // (IsSame without expanding), the given tree is deleted and that entry's number is
    // returned. A null tree returns 0. When the table is full (65,534 entries) the tree
    // is deleted and 0xFFFF returned, so the caller can report that it could not be
    // stored.
    unsigned short AddNode(Node* tree);
    // Number of the first entry that IsSame as the tree; 0xFFFF if none or for null.
    unsigned short FindNode(Node* tree, RecurseInfo* info) const;
    // Number of the entry that is this very node; 0xFFFF if none.
    unsigned short FindEntry(const Node* node) const;

    // The table's own changes, which also keep its shape fingerprints in step.
    unsigned short Add(Node* tree);
    void Flush();
    bool Set(unsigned short i, Node* tree);
    Node* DetachLast();

    // A fingerprint of a tree's shape and node data (what IsSame compares, word nodes'
    // ending trees left out): equal trees have equal fingerprints.
    static std::size_t ShapeHash(const Node* tree);

  private:
    // Fingerprints of the entries, computed when first needed, so that AddNode compares
    // a new tree in full only with entries of the same shape. An entry's tree must not
    // be changed in place once it is in the table.
    mutable std::vector<std::size_t> hashes_;
};
