#include "textutil/word_array.h"

#include "textutil/string_array.h"
#include "textutil/text_helpers.h"

WordStruct::WordStruct(const char* word, const WordNode* wordNode, const FormNode* formNode)
    : word_(MakeDup(word)), wordNode_(wordNode), formNode_(formNode) {}

WordStruct::WordStruct(const WordStruct& other)
    : word_(MakeDup(other.word_)), wordNode_(other.wordNode_), formNode_(other.formNode_) {}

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

WordArray::WordArray(unsigned short capacity, unsigned short step)
    : capacity_(capacity),
      step_(step),
      count_(0),
      flag_(1),
      array_(capacity ? new WordStruct[capacity] : nullptr) {}

WordArray::~WordArray() {
    delete[] array_;
}

bool WordArray::Resize() {
    const unsigned short grown = tolkara::GrownCapacity(capacity_, step_);
    if (grown <= capacity_)
        return false;
    WordStruct* bigger = new WordStruct[grown];
    for (unsigned short i = 0; i < count_; ++i)
        bigger[i] = array_[i];
    delete[] array_;
    array_ = bigger;
    capacity_ = grown;
    return true;
}

unsigned short WordArray::FindPosition(const WordStruct& item) const {
    for (unsigned short i = count_; i > 0; --i)
        if (array_[i - 1].Compare(item) <= 0)
            return i;
    return 0;
}

bool WordArray::Insert(unsigned short position, WordStruct& item) {
    if (position > count_)
        return false;
    if (count_ >= capacity_ && !Resize())
        return false;
    for (unsigned short i = count_; i > position; --i)
        array_[i].Swap(array_[i - 1]);
    array_[position].Swap(item);
    ++count_;
    return true;
}

unsigned short WordArray::Add(const char* word, const WordNode* wordNode,
                              const FormNode* formNode) {
    WordStruct item(word, wordNode, formNode);
    const unsigned short position = FindPosition(item);
    return Insert(position, item) ? position : tolkara::kNotFound;
}
