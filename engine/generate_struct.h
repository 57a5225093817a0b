#pragma once
// The forms of one lemma: endings (to append to the stem) with their form nodes,
// ordered by form description index.
#include "engine/growing_array.h"

class FormNode;

class GenerateStruct {
  public:
    // maxLength: the longest ending that can be held (every caller passes 128).
    GenerateStruct(bool mainFormsOnly, short maxLength);
    GenerateStruct(const GenerateStruct&) = delete;
    GenerateStruct& operator=(const GenerateStruct&) = delete;
    ~GenerateStruct();

    // Letter(s) of a node at the given depth of the ending tree, carried into Base.
    void Add(char letter, short depth);
    void Add(const char* letters, short depth);
    // A form node at the given depth: its ending is the buffer up to that depth.
    void Add(FormNode* form, short depth);
    // Ascending form description index; variants of one index in reverse walk order.
    void Sort();
    // 1 when entry j has the lower form description index, -1 when higher, 0 if equal.
    short Compare(unsigned short i, unsigned short j) const;
    void Swap(unsigned short i, unsigned short j);

    // True when forms were left out: an ending longer than MaxLength, or more forms
    // than the arrays hold.
    bool IsTruncated() const { return Truncated; }

    GrowingArray<char*> Endings;
    GrowingArray<FormNode*> Forms;
    char* Buffer;
    short* Lengths;
    short MaxLength;
    unsigned char Base;
    bool MainFormsOnly;
    bool Truncated = false;
};
