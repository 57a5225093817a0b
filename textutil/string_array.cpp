#include "textutil/string_array.h"

#include <algorithm>

#include <cstring>

#include "textutil/text_helpers.h"

int StringArray::Compare(const char* a, const char* b) {
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    while (*x && *x == *y) {
        ++x;
        ++y;
    }
    return static_cast<int>(*x) - static_cast<int>(*y);
}

StringArray::StringArray(unsigned short capacity, unsigned short step)
    : capacity_(capacity), step_(step), count_(0), sorted_(true), strings_(nullptr) {
    if (capacity_)
        strings_ = new char*[capacity_]();
}

StringArray::~StringArray() {
    Flush();
    delete[] strings_;
}

bool StringArray::Resize() {
    const unsigned short grown = tolkara::GrownCapacity(capacity_, step_);
    if (grown <= capacity_)
        return false;
    char** bigger = new char*[grown]();
    for (unsigned short i = 0; i < count_; ++i)
        bigger[i] = strings_[i];
    delete[] strings_;
    strings_ = bigger;
    capacity_ = grown;
    return true;
}

unsigned short StringArray::Add(const char* s) {
    if (count_ >= capacity_ && !Resize())
        return tolkara::kNotFound;
    if (count_ > 0 && Compare(s, strings_[count_ - 1]) <= 0)
        sorted_ = false;
    strings_[count_] = MakeDup(s);
    return count_++;
}

unsigned short StringArray::AddIfNotExist(const char* s) {
    const unsigned short found = Search(s);
    return found != tolkara::kNotFound ? found : Add(s);
}

void StringArray::Remove() {
    if (!count_)
        return;
    --count_;
    delete[] strings_[count_];
    strings_[count_] = nullptr;
}

void StringArray::Sort(bool force) {
    if (sorted_ && !force)
        return;
    // Equal strings cannot be told apart, so any ascending sort gives the same list.
    std::stable_sort(strings_, strings_ + count_,
                     [](const char* a, const char* b) { return Compare(a, b) < 0; });
    sorted_ = true;
}

unsigned short StringArray::Search(const char* s) const {
    if (sorted_) {
        unsigned short low = 0, high = count_;
        while (low < high) {
            const unsigned short middle = static_cast<unsigned short>((low + high) / 2);
            const int c = Compare(s, strings_[middle]);
            if (c == 0)
                return middle;
            if (c < 0)
                high = middle;
            else
                low = static_cast<unsigned short>(middle + 1);
        }
        return tolkara::kNotFound;
    }
    for (unsigned short i = 0; i < count_; ++i)
        if (Compare(s, strings_[i]) == 0)
            return i;
    return tolkara::kNotFound;
}

void StringArray::Flush() {
    for (unsigned short i = 0; i < count_; ++i) {
        delete[] strings_[i];
        strings_[i] = nullptr;
    }
    count_ = 0;
}
