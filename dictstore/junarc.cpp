#include "dictstore/junarc.h"

#include <climits>
#include <cstdint>

#include "textutil/indicator.h"

JUnarc::JUnarc(JArcInput* input, Indicator* indicator)
    : input_(input),
      indicator_(indicator),
      prefix_(new unsigned short[kTableSize]()),
      suffix_(new unsigned char[kTableSize]()),
      length_(new unsigned short[kTableSize]()),
      decodeBuffer_(new unsigned char[kDecodeBufferSize]()) {
    for (int i = 0; i < 4; ++i) {
        unsigned char c = 0;
        TakeRawByte(c);
        expectedLength_ |= static_cast<unsigned long>(c) << (8 * i);
    }
    nextProgress_ = indicator_ && expectedLength_ != 0 ? 100 : ULONG_MAX;
    if (indicator_)
        indicator_->Begin(nullptr);
}

JUnarc::~JUnarc() {
    if (indicator_) {
        indicator_->DisplayText("");
        indicator_->DisplayPercent(100.0);
        indicator_->End(nullptr);
    }
    delete[] prefix_;
    delete[] suffix_;
    delete[] length_;
    delete[] decodeBuffer_;
}

bool JUnarc::TakeRawByte(unsigned char& c) {
    if (!HaveInput())
        return false;
    c = *st_.in++;
    return true;
}

unsigned short JUnarc::InputCode() {
    // At least 25 bits are buffered before a code is taken, so a stream ends with END
    // and a few bytes of zero padding.
    while (st_.bitCount <= 24) {
        unsigned char c;
        if (!TakeRawByte(c)) {
            inputEnded_ = true;
            return kEnd;
        }
        st_.bitBuffer |= (static_cast<unsigned long>(c) << (24 - st_.bitCount)) & 0xFFFFFFFFUL;
        st_.bitCount += 8;
    }
    const unsigned short code =
        static_cast<unsigned short>((st_.bitBuffer & 0xFFFFFFFFUL) >> (32 - st_.codeWidth));
    st_.bitBuffer = (st_.bitBuffer << st_.codeWidth) & 0xFFFFFFFFUL;
    st_.bitCount -= st_.codeWidth;
    return code;
}

unsigned char* JUnarc::DecodeString(unsigned char* dest, unsigned short code) {
    unsigned char* const end = decodeBuffer_ + kDecodeBufferSize;
    if (dest < decodeBuffer_ || dest >= end || code >= kTableSize)
        return nullptr;
    while (code > 255) {
        // Only defined entries can be decoded; CLEAR and END have no string.
        if (code < kFirstCode || code >= st_.nextCode || dest >= end)
            return nullptr;
        *dest++ = suffix_[code];
        code = prefix_[code];
    }
    if (dest >= end)
        return nullptr;
    *dest = static_cast<unsigned char>(code);
    return dest;
}

void JUnarc::Delivered(std::size_t n) {
    st_.outputCount += n;
    if (st_.outputCount >= nextProgress_)
        ReportProgress();
}

void JUnarc::ReportProgress() {
    // As many reports as multiples of 100 were passed, each with its own percentage.
    while (st_.outputCount >= nextProgress_) {
        indicator_->DisplayText("");
        indicator_->DisplayPercent(static_cast<double>(nextProgress_) * 100.0 /
                                   static_cast<double>(expectedLength_));
        nextProgress_ += 100;
    }
}

unsigned char* JUnarc::DeliverPending(unsigned char* out, unsigned char* outEnd) {
    std::size_t n = pending_;
    if (n > static_cast<std::size_t>(outEnd - out))
        n = static_cast<std::size_t>(outEnd - out);
    const unsigned char* p = decodeBuffer_ + pending_;
    for (std::size_t i = 0; i < n; ++i)
        out[i] = *--p;
    pending_ -= n;
    Delivered(n);
    return out + n;
}

void JUnarc::Corrupt() {
    corrupt_ = true;
    finished_ = true;
}

void JUnarc::AddEntry(unsigned short code) {
    if (st_.nextCode <= st_.highestCode) {
        prefix_[st_.nextCode] = st_.previousCode;
        suffix_[st_.nextCode] = static_cast<unsigned char>(st_.firstByte);
        length_[st_.nextCode] = static_cast<unsigned short>(LengthOf(st_.previousCode) + 1);
        ++st_.nextCode;
        // The width grows one code before the table needs it.
        if (st_.nextCode == st_.highestCode && st_.codeWidth < kMaxWidth) {
            ++st_.codeWidth;
            st_.highestCode = static_cast<unsigned short>((1u << st_.codeWidth) - 1);
        }
    }
    st_.previousCode = code;
}

std::size_t JUnarc::Decode(unsigned char* dest, std::size_t room) {
    unsigned char* out = dest;
    unsigned char* const outEnd = dest + room;
    if (pending_)
        out = DeliverPending(out, outEnd);
    if (finished_)
        return static_cast<std::size_t>(out - dest);
    // The loop works on a copy of the state in locals: the output goes through a byte
    // pointer, which may alias any member, so members would be reloaded after every byte
    // written. The members are brought up to date around every call that uses them.
    State s = st_;
    std::uint32_t bits = static_cast<std::uint32_t>(s.bitBuffer);
    const unsigned long expected = expectedLength_;
    unsigned short* const prefix = prefix_;
    unsigned char* const suffix = suffix_;
    unsigned short* const lengths = length_;
    auto store = [&] {
        st_ = s;
        st_.bitBuffer = bits;
    };
    auto load = [&] {
        s = st_;
        bits = static_cast<std::uint32_t>(s.bitBuffer);
    };
    auto nextRun = [&] {
        store();
        const bool more = input_->NextRun(st_.in, st_.inEnd);
        load();
        return more;
    };
    auto delivered = [&](std::size_t n) {
        s.outputCount += n;
        if (s.outputCount >= nextProgress_) {
            st_.outputCount = s.outputCount;
            ReportProgress();
        }
    };
    while (out != outEnd) {
        if (expected != 0 && s.outputCount > expected)
            break;
        // Decoding pauses (unfinished) when no raw byte is left beyond the bit buffer.
        if (s.in == s.inEnd && !nextRun())
            break;
        // At least 25 bits are buffered before a code is taken, so a stream ends with END
        // and a few bytes of zero padding.
        bool dry = false;
        while (s.bitCount <= 24) {
            if (s.in == s.inEnd && !nextRun()) {
                dry = true;
                break;
            }
            bits |= static_cast<std::uint32_t>(*s.in++) << (24 - s.bitCount);
            s.bitCount += 8;
        }
        if (dry) {
            inputEnded_ = true;
            finished_ = true;
            break;
        }
        const unsigned short code = static_cast<unsigned short>(bits >> (32 - s.codeWidth));
        bits <<= s.codeWidth;
        s.bitCount -= s.codeWidth;
        if (code == kEnd) {
            finished_ = true;
            break;
        }
        if (s.restart) {
            // After the start and after CLEAR the next code must be a literal.
            if (code > 255) {
                Corrupt();
                break;
            }
            s.restart = false;
            s.previousCode = s.firstByte = code;
            *out++ = static_cast<unsigned char>(code);
            delivered(1);
            continue;
        }
        if (code == kClear) {
            s.restart = true;
            s.codeWidth = 9;
            s.nextCode = kFirstCode;
            s.highestCode = 511;
            continue;
        }
        // A string of a defined entry that fits the room left is written in place, from
        // its last byte back; anything else goes through the decode buffer.
        const bool selfNamed = code >= s.nextCode;
        const unsigned short known = selfNamed ? s.previousCode : code;
        const std::size_t length = (known < 256 ? 1 : lengths[known]) + (selfNamed ? 1 : 0);
        if (code <= s.nextCode && known < s.nextCode && length <= kDecodeBufferSize &&
            length <= static_cast<std::size_t>(outEnd - out)) {
            unsigned char* w = out + length;
            if (selfNamed)
                *--w = static_cast<unsigned char>(s.firstByte);
            unsigned short c = known;
            for (; c > 255; c = prefix[c])
                *--w = suffix[c];
            *--w = static_cast<unsigned char>(c);
            s.firstByte = *out;
            out += length;
            delivered(length);
            // The next entry: the previous string and the first byte of this one, while
            // the table has room (as AddEntry).
            if (s.nextCode <= s.highestCode) {
                prefix[s.nextCode] = s.previousCode;
                suffix[s.nextCode] = static_cast<unsigned char>(s.firstByte);
                lengths[s.nextCode] = static_cast<unsigned short>(
                    (s.previousCode < 256 ? 1 : lengths[s.previousCode]) + 1);
                ++s.nextCode;
                if (s.nextCode == s.highestCode && s.codeWidth < kMaxWidth) {
                    ++s.codeWidth;
                    s.highestCode = static_cast<unsigned short>((1u << s.codeWidth) - 1);
                }
            }
            s.previousCode = code;
            continue;
        }
        store();
        if (!DecodeThroughBuffer(code, out, outEnd))
            return static_cast<std::size_t>(out - dest);
        load();
    }
    store();
    return static_cast<std::size_t>(out - dest);
}

bool JUnarc::DecodeThroughBuffer(unsigned short code, unsigned char*& out, unsigned char* outEnd) {
    unsigned char* p;
    if (code >= st_.nextCode) {
        // Only the entry being defined by this very code may be named.
        if (code > st_.nextCode) {
            Corrupt();
            return false;
        }
        decodeBuffer_[0] = static_cast<unsigned char>(st_.firstByte);
        p = DecodeString(decodeBuffer_ + 1, st_.previousCode);
    } else {
        p = DecodeString(decodeBuffer_, code);
    }
    if (!p) {
        Corrupt();
        return false;
    }
    st_.firstByte = *p;
    pending_ = static_cast<std::size_t>(p - decodeBuffer_) + 1;
    out = DeliverPending(out, outEnd);
    AddEntry(code);
    return true;
}
