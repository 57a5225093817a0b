#include "dictstore/dict_input_base.h"

#include <cstring>

void DictInputBase::Fail(Status status, const std::string& reason) {
    if (status_ != Status::kGood)
        return;
    status_ = status;
    error_ = reason;
}

void DictInputBase::Account(char* dest, short n, short got) {
    if (n < 0)
        n = 0;
    if (got < 0)
        got = 0;
    if (got > n)
        got = n;
    position_ += static_cast<unsigned long>(got);
    if (got < n) {
        if (dest)
            std::memset(dest + got, 0, static_cast<std::size_t>(n - got));
        Fail(Status::kTruncated,
             "the dictionary is truncated at byte " + std::to_string(position_));
    }
}

bool DictInputBase::ReadBytes(void* dest, long n) {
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
                 "the dictionary is truncated at byte " + std::to_string(position_));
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

unsigned short DictInputBase::ReadNumber() {
    unsigned char b[2];
    ReadBytes(b, 2);
    return static_cast<unsigned short>(b[0] | (b[1] << 8));
}

unsigned long DictInputBase::ReadLong() {
    unsigned char b[4];
    ReadBytes(b, 4);
    return static_cast<unsigned long>(b[0]) | (static_cast<unsigned long>(b[1]) << 8) |
           (static_cast<unsigned long>(b[2]) << 16) | (static_cast<unsigned long>(b[3]) << 24);
}

short DictInputBase::Get(char& c) {
    ReadBytes(&c, 1);
    return 1;
}

short DictInputBase::Get(unsigned char& c) {
    ReadBytes(&c, 1);
    return 1;
}
