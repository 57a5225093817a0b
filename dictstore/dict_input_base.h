#pragma once
// The abstract dictionary input stream: raw reads plus the primitives every table and
// node reader uses, and the container's header.
//
// The bytes come through a window the concrete stream fills (a decoded chunk, or a
// block read in place): the primitives take from it inline, and only a read that
// reaches past its end goes through the virtual Read.
//
// A short read is never silent: the bytes that were not delivered are zero-filled, the
// stream remembers that it is truncated (and where), and every later read delivers
// nothing. Readers may keep going without checks; the loader asks Failed() at the end.
#include <cstring>
#include <string>

#include "dictstore/file_header.h"

class DictInputBase {
  public:
    enum class Status { kGood, kTruncated, kCorrupt };

    DictInputBase() = default;
    DictInputBase(const DictInputBase&) = delete;
    DictInputBase& operator=(const DictInputBase&) = delete;
    virtual ~DictInputBase() = default;

    // Delivers up to n bytes; returns the number delivered.
    virtual short Read(char* dest, short n) = 0;
    // The stream is exhausted (or has failed).
    bool Eof() const { return next_ == end_ && AtEnd(); }

    // uint16 length L, then L bytes: null for L == 0, else a new zero-terminated array
    // (delete[]). Null as well when the stream ends before the L bytes.
    char* ReadString();
    // uint16, little-endian (0 when the stream ends first).
    unsigned short ReadNumber() {
        unsigned char b[2];
        ReadBytes(b, 2);
        return static_cast<unsigned short>(b[0] | (b[1] << 8));
    }
    // One byte (0 when the stream ends first); returns 1.
    short Get(char& c) {
        ReadBytes(&c, 1);
        return 1;
    }
    short Get(unsigned char& c) {
        ReadBytes(&c, 1);
        return 1;
    }
    // Reads exactly n bytes into dest (zero-filling and marking the stream truncated when
    // fewer arrive); true when all n arrived. For the 32-bit counts and node data.
    bool ReadBytes(void* dest, long n) {
        if (n > 0 && n <= end_ - next_) {
            std::memcpy(dest, next_, static_cast<std::size_t>(n));
            next_ += n;
            return true;
        }
        return ReadBytesSlow(dest, n);
    }
    // uint32, little-endian.
    unsigned long ReadLong();
    // The next n bytes in place when the window holds them all (null otherwise), for a
    // reader that parses a record straight from the window; Consume(k) then takes the k
    // bytes it used (k <= n).
    const unsigned char* Peek(long n) const {
        return n <= end_ - next_ ? reinterpret_cast<const unsigned char*>(next_) : nullptr;
    }
    void Consume(long n) { next_ += n; }

    bool Failed() const { return status_ != Status::kGood; }
    Status GetStatus() const { return status_; }
    // Bytes of the dictionary stream delivered so far.
    unsigned long GetPosition() const {
        return windowPosition_ + static_cast<unsigned long>(next_ - windowBegin_);
    }
    // "the dictionary is truncated at byte N" and the like; empty while good.
    const std::string& GetErrorText() const { return error_; }

    // For readers that find the content inconsistent (a count that does not match what
    // was read): the load fails as corrupt with this reason.
    void MarkCorrupt(const std::string& reason) { Fail(Status::kCorrupt, reason); }

    FileHeader header;

  protected:
    // With the window used up: nothing more will come.
    virtual bool AtEnd() const = 0;
    // The next `end - begin` bytes of the stream, of which the readers may take the
    // first `limit - begin` (limit <= end) inline.
    void SetWindow(const char* begin, const char* limit);
    // Moves the inline limit (never below what was taken).
    void SetWindowLimit(const char* limit) { end_ = limit < next_ ? next_ : limit; }
    const char* WindowBegin() const { return windowBegin_; }
    const char* WindowNext() const { return next_; }
    const char* WindowLimit() const { return end_; }
    // Takes up to n bytes of the window into dest; returns how many.
    short TakeFromWindow(char* dest, short n);
    // For Read implementations, after taking what there was: on a short read zero-fills
    // the rest of dest and marks the stream truncated (unless it already failed).
    void Account(char* dest, short n, short got);
    // Marks the stream failed with a reason (the first failure is kept); a failed
    // stream's window is empty.
    void Fail(Status status, const std::string& reason);

  private:
    bool ReadBytesSlow(void* dest, long n);

    Status status_ = Status::kGood;
    const char* windowBegin_ = nullptr;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    unsigned long windowPosition_ = 0;  // stream position of windowBegin_
    std::string error_;
};
