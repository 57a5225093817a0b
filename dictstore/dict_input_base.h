#pragma once
// The abstract dictionary input stream: raw reads plus the primitives every table and
// node reader uses, and the container's header.
//
// A short read is never silent: the bytes that were not delivered are zero-filled, the
// stream remembers that it is truncated (and where), and every later read delivers
// nothing. Readers may keep going without checks; the loader asks Failed() at the end.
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
    virtual bool Eof() const = 0;

    // uint16 length L, then L bytes: null for L == 0, else a new zero-terminated array
    // (delete[]). Null as well when the stream ends before the L bytes.
    char* ReadString();
    // uint16, little-endian (0 when the stream ends first).
    unsigned short ReadNumber();
    // One byte (0 when the stream ends first); returns 1.
    short Get(char& c);
    short Get(unsigned char& c);
    // Reads exactly n bytes into dest (zero-filling and marking the stream truncated when
    // fewer arrive); true when all n arrived. For the 32-bit counts and node data.
    bool ReadBytes(void* dest, long n);
    // uint32, little-endian.
    unsigned long ReadLong();

    bool Failed() const { return status_ != Status::kGood; }
    Status GetStatus() const { return status_; }
    // Bytes of the dictionary stream delivered so far.
    unsigned long GetPosition() const { return position_; }
    // "the dictionary is truncated at byte N" and the like; empty while good.
    const std::string& GetErrorText() const { return error_; }

    // For readers that find the content inconsistent (a count that does not match what
    // was read): the load fails as corrupt with this reason.
    void MarkCorrupt(const std::string& reason) { Fail(Status::kCorrupt, reason); }

    FileHeader header;

  protected:
    // For Read implementations: counts the delivered bytes; on a short read zero-fills
    // the rest of dest and marks the stream truncated (unless it already failed).
    void Account(char* dest, short n, short got);
    // Marks the stream failed with a reason (the first failure is kept).
    void Fail(Status status, const std::string& reason);

  private:
    Status status_ = Status::kGood;
    unsigned long position_ = 0;
    std::string error_;
};
