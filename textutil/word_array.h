#pragma once
// Sorted list of word entries (text, lemma node, form node), used to fill word lists.
// Counts and positions are full-width: a letter of a large dictionary holds far more
// than 65,535 lemmas, and every one of them is listed.
#include <cstddef>
#include <vector>

class WordNode;
class FormNode;

class WordStruct {
  public:
    WordStruct() = default;
    WordStruct(const char* word, const WordNode* wordNode, const FormNode* formNode);
    WordStruct(const WordStruct& other);
    WordStruct(WordStruct&& other) noexcept;
    WordStruct& operator=(const WordStruct& other);
    WordStruct& operator=(WordStruct&& other) noexcept;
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
    WordArray(std::size_t capacity, std::size_t step);
    WordArray(const WordArray&) = delete;
    WordArray& operator=(const WordArray&) = delete;
    virtual ~WordArray() = default;

    // Inserts a new entry after the last entry whose word is not greater; returns its
    // position.
    std::size_t Add(const char* word, const WordNode* wordNode, const FormNode* formNode);
    // The position after the last entry whose word is not greater than the item's.
    std::size_t FindPosition(const WordStruct& item) const;
    // Puts item at position (by swapping: item receives an empty entry); false when the
    // position is beyond the count.
    bool Insert(std::size_t position, WordStruct& item);
    // Grows the capacity by the step, or by half the capacity when that is more, so
    // that filling a long list costs no quadratic copying.
    bool Resize();

    std::size_t GetCount() const { return array_.size(); }
    std::size_t GetCapacity() const { return capacity_; }
    // Entry i, null when i is out of range.
    const WordStruct* Get(std::size_t i) const { return i < array_.size() ? &array_[i] : nullptr; }
    const WordStruct& operator[](std::size_t i) const { return array_[i]; }

  protected:
    std::size_t capacity_;
    std::size_t step_;
    unsigned char flag_;
    std::vector<WordStruct> array_;
};
