#pragma once
// The child lists of a loaded dictionary packed into parallel arrays, so that a search
// looks at the first letter of every child of a wide node without visiting the child
// itself. Built after loading; used only while no tree has changed since
// (Node::TreeGeneration).
class Node;

// A list runs from its start to the entry of kind kEnd. The letters and kinds are
// scanned; the node of an entry is read only when it may match.
struct SearchIndexEntry {
    enum Kind : unsigned char { kLetter, kChain, kOther, kEnd };
    const unsigned char* first;  // the letter, or the chain's first letter
    const unsigned char* kind;
    const Node* const* node;
};

// The value of a node's search-index field when its children are not indexed.
constexpr unsigned int kNoSearchIndex = 0xFFFFFFFFu;
// Lists shorter than this are searched by following the siblings.
constexpr unsigned short kSearchIndexMinChildren = 4;
