#include "textutil/word_array.h"

#include <algorithm>
#include <utility>

#include "textutil/string_array.h"
#include "textutil/text_helpers.h"

WordStruct::WordStruct(const char* word, const WordNode* wordNode, const FormNode* formNode)
    : word_(MakeDup(word)), wordNode_(wordNode), formNode_(formNode) {}

WordStruct::WordStruct(const WordStruct& other)
    : word_(MakeDup(other.word_)), wordNode_(other.wordNode_), formNode_(other.formNode_) {}

WordStruct::WordStruct(WordStruct&& other) noexcept
    : word_(other.word_), wordNode_(other.wordNode_), formNode_(other.formNode_) {
    other.word_ = nullptr;
    other.wordNode_ = nullptr;
    other.formNode_ = nullptr;
}

WordStruct& WordStruct::operator=(WordStruct&& other) noexcept {
    Swap(other);
    return *this;
}

WordStruct& WordStruct::operator=(const WordStruct& other) {
    if (this != &other) {
        char* copy = MakeDup(other.word_);
        delete[] word_;
        word_ = copy;
        wordNode_ = other.wordNode_;
        formNode_ = other.formNode_;
    }
    return *this;
}

WordStruct::~WordStruct() {
    delete[] word_;
}

int WordStruct::Compare(const WordStruct& other) const {
    if (!word_ || !other.word_)
        return 0;
    return StringArray::Compare(word_, other.word_);
}

void WordStruct::Swap(WordStruct& other) {
    char* w = word_;
    word_ = other.word_;
    other.word_ = w;
    const WordNode* wn = wordNode_;
    wordNode_ = other.wordNode_;
    other.wordNode_ = wn;
    const FormNode* fn = formNode_;
    formNode_ = other.formNode_;
    other.formNode_ = fn;
}

WordArray::WordArray(std::size_t capacity, std::size_t step)
    : capacity_(capacity), step_(step), flag_(1) {
    array_.reserve(capacity);
}

bool WordArray::Resize() {
    const std::size_t grown = capacity_ + std::max<std::size_t>(step_ ? step_ : 1, capacity_ / 2);
    array_.reserve(grown);
    capacity_ = grown;
    return true;
}

std::size_t WordArray::FindPosition(const WordStruct& item) const {
    // Entries are sorted, so the place is found by halving; words are mostly added in
    // order, which the first test answers at once.
    if (array_.empty() || array_.back().Compare(item) <= 0)
        return array_.size();
    std::size_t low = 0, high = array_.size() - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (array_[middle].Compare(item) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool WordArray::Insert(std::size_t position, WordStruct& item) {
    if (position > array_.size())
        return false;
    if (array_.size() >= capacity_)
        Resize();
    array_.emplace(array_.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
    return true;
}

std::size_t WordArray::Add(const char* word, const WordNode* wordNode, const FormNode* formNode) {
    WordStruct item(word, wordNode, formNode);
    const std::size_t position = FindPosition(item);
    Insert(position, item);
    return position;
}
