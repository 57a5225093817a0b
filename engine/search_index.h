#pragma once
// The child lists of a loaded dictionary packed into parallel arrays, so that a search
// looks at the first letter of every child without visiting the child itself, and
// never follows a sibling link. Every list of two or more nodes is packed, the top
// lists of the ending trees included; a single child is visited directly. Built after
// loading; used only while no tree has changed since (Node::TreeGeneration).
class Node;

// A list runs from its start to the entry whose node is null. The letters are
// scanned; the node of an entry is read only when it may match: a letter or chain node
// whose (first) letter is the next letter of the word, and every node whose letter
// here is 0 (word and form nodes).
struct SearchIndexEntry {
    const unsigned char* first;  // the letter, or the chain's first letter, or 0
    const Node* const* node;
};

// The value of a node's search-index field when its children are not indexed.
constexpr unsigned int kNoSearchIndex = 0xFFFFFFFFu;
