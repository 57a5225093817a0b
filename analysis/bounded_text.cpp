#include "analysis/bounded_text.h"

#include <cstring>

namespace tolkara {

BoundedText::BoundedText(char* buffer, std::size_t capacity)
    : buffer_(buffer), capacity_(capacity) {
    length_ = strnlen(buffer_, capacity_ + 1);
    if (length_ > capacity_) {
        length_ = capacity_;
        buffer_[length_] = '\0';
        MarkCut();
    }
}

void BoundedText::Clear() {
    length_ = 0;
    cut_ = false;
    buffer_[0] = '\0';
}

void BoundedText::Append(const char* text) {
    if (text)
        Append(text, std::strlen(text));
}

void BoundedText::Append(const char* text, std::size_t length) {
    if (cut_ || !text)
        return;
    std::size_t room = capacity_ - length_;
    bool fits = length <= room;
    std::size_t n = fits ? length : room;
    std::memcpy(buffer_ + length_, text, n);
    length_ += n;
    buffer_[length_] = '\0';
    if (!fits)
        MarkCut();
}

void BoundedText::Append(char c) {
    Append(&c, 1);
}

void BoundedText::Truncate(std::size_t length) {
    if (length < length_) {
        length_ = length;
        buffer_[length_] = '\0';
    }
}

void BoundedText::MarkCut() {
    cut_ = true;
    std::size_t mark = std::strlen(kCutMark);
    if (capacity_ < mark)
        return;
    if (length_ > capacity_ - mark)
        length_ = capacity_ - mark;
    std::memcpy(buffer_ + length_, kCutMark, mark + 1);
    length_ += mark;
}

std::size_t CopyBounded(char* buffer, std::size_t capacity, const char* text) {
    std::size_t n = text ? strnlen(text, capacity) : 0;
    std::memcpy(buffer, text ? text : "", n);
    buffer[n] = '\0';
    return n;
}

}  // namespace tolkara
