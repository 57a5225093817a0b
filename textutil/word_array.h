#pragma once
// Sorted list of word entries (text, lemma node, form node), used to fill word lists.
#include "textutil/my_array.h"

class WordNode;
class FormNode;

class WordStruct {
  public:
    WordStruct() = default;
    WordStruct(const char* word, const WordNode* wordNode, const FormNode* formNode);
    WordStruct(const WordStruct& other);
    WordStruct& operator=(const WordStruct& other);
    virtual ~WordStruct();

    // Byte-wise comparison of the two words; 0 when either word is null.
    int Compare(const WordStruct& other) const;
    // Exchanges all three members.
    void Swap(WordStruct& other);

    const char* GetWord() const { return word_; }
    const WordNode* GetWordNode() const { return wordNode_; }
    const FormNode* GetFormNode() const { return formNode_; }

  private:
    char* word_ = nullptr;
    const WordNode* wordNode_ = nullptr;
    const FormNode* formNode_ = nullptr;
};

class WordArray {
  public:
    WordArray(unsigned short capacity, unsigned short step);
    WordArray(const WordArray&) = delete;
    WordArray& operator=(const WordArray&) = delete;
    virtual ~WordArray();

    // Inserts a new entry after the last entry whose word is not greater; returns its
    // position (0xFFFF when the array is at its limit).
    unsigned short Add(const char* word, const WordNode* wordNode, const FormNode* formNode);
    unsigned short FindPosition(const WordStruct& item) const;
    // Puts item at position (by swapping: item receives an empty entry); false when the
    // array is at its limit or the position is beyond the count.
    bool Insert(unsigned short position, WordStruct& item);
    bool Resize();

    unsigned short GetCount() const { return count_; }
    unsigned short GetCapacity() const { return capacity_; }
    // Entry i, null when i is out of range.
    const WordStruct* Get(unsigned short i) const { return i < count_ ? &array_[i] : nullptr; }
    const WordStruct& operator[](unsigned short i) const { return array_[i]; }

  protected:
    unsigned short capacity_;
    unsigned short step_;
    unsigned short count_;
    unsigned char flag_;
    WordStruct* array_;
};
