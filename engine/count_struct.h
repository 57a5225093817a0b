#pragma once
// Node counters filled by a walk of the word tree or the ending table.
#include "engine/node.h"

struct CountStruct {
    void Clear() { AllNodes = LetterNodes = WordNodes = FormNodes = ChainNodes = 0; }
    // The counter of a node type: letters, words, forms or chains; 0 for other types.
    long Get(Node::_NodeType type) const;
    // The walk callback: counts one node (data is the CountStruct).
    static void CountNode(Node* node, void* data, unsigned char depth);

    long AllNodes = 0;
    long LetterNodes = 0;
    long WordNodes = 0;
    long FormNodes = 0;
    long ChainNodes = 0;
};
