#pragma once
// Appending to a text kept in a fixed caller-owned buffer. Nothing is ever written
// past the buffer: text that does not fit is cut, and a cut text ends with "..." so
// that the reader of a result file sees that something is missing.
#include <cstddef>

namespace tolkara {

class BoundedText {
  public:
    static constexpr const char* kCutMark = "...";

    // `capacity` characters plus a terminating zero fit into `buffer`. The text already
    // in the buffer is kept (and cut if it is too long).
    BoundedText(char* buffer, std::size_t capacity);

    void Clear();
    void Append(const char* text);  // a null text appends nothing
    void Append(const char* text, std::size_t length);
    void Append(char c);
    // Shortens the text to `length` characters (nothing when it is already shorter).
    void Truncate(std::size_t length);

    const char* Text() const { return buffer_; }
    std::size_t Length() const { return length_; }
    bool IsCut() const { return cut_; }

  private:
    void MarkCut();

    char* buffer_;
    std::size_t capacity_;
    std::size_t length_ = 0;
    bool cut_ = false;
};

// Copies at most `capacity` characters of `text` (null: none) into `buffer` and
// terminates it; returns the number copied.
std::size_t CopyBounded(char* buffer, std::size_t capacity, const char* text);

}  // namespace tolkara
