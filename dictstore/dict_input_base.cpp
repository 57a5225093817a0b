#include "dictstore/dict_input_base.h"

void DictInputBase::Fail(Status status, const std::string& reason) {
    if (status_ != Status::kGood)
        return;
    SetWindow(nullptr, nullptr);
    status_ = status;
    error_ = reason;
}

void DictInputBase::SetWindow(const char* begin, const char* limit) {
    windowPosition_ = GetPosition();
    windowBegin_ = next_ = begin;
    end_ = limit;
}

short DictInputBase::TakeFromWindow(char* dest, short n) {
    long got = end_ - next_;
    if (got > n)
        got = n;
    if (got <= 0)
        return 0;
    std::memcpy(dest, next_, static_cast<std::size_t>(got));
    next_ += got;
    return static_cast<short>(got);
}

void DictInputBase::Account(char* dest, short n, short got) {
    if (n < 0)
        n = 0;
    if (got < 0)
        got = 0;
    if (got < n) {
        if (dest)
            std::memset(dest + got, 0, static_cast<std::size_t>(n - got));
        Fail(Status::kTruncated,
             "the dictionary is truncated at byte " + std::to_string(GetPosition()));
    }
}

bool DictInputBase::ReadBytesSlow(void* dest, long n) {
    char* p = static_cast<char*>(dest);
    while (n > 0) {
        const short chunk = static_cast<short>(n > 0x7FFF ? 0x7FFF : n);
        short got = Failed() ? 0 : Read(p, chunk);
        if (got < 0)
            got = 0;
        if (got > chunk)
            got = chunk;
        if (got < chunk) {
            // Whatever the stream did not deliver is zero, never undefined.
            std::memset(p + got, 0, static_cast<std::size_t>(n - got));
            Fail(Status::kTruncated,
                 "the dictionary is truncated at byte " + std::to_string(GetPosition()));
            return false;
        }
        p += chunk;
        n -= chunk;
    }
    return !Failed();
}

char* DictInputBase::ReadString() {
    unsigned char len[2];
    if (!ReadBytes(len, 2))
        return nullptr;
    const long n = len[0] | (len[1] << 8);
    if (n == 0)
        return nullptr;
    char* s = new char[n + 1];
    if (!ReadBytes(s, n)) {
        delete[] s;
        return nullptr;
    }
    s[n] = '\0';
    return s;
}

unsigned long DictInputBase::ReadLong() {
    unsigned char b[4];
    ReadBytes(b, 4);
    return static_cast<unsigned long>(b[0]) | (static_cast<unsigned long>(b[1]) << 8) |
           (static_cast<unsigned long>(b[2]) << 16) | (static_cast<unsigned long>(b[3]) << 24);
}
