#include "dictstore/junarc.h"

#include <climits>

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
    c = *in_++;
    return true;
}

unsigned short JUnarc::InputCode() {
    // At least 25 bits are buffered before a code is taken, so a stream ends with END
    // and a few bytes of zero padding.
    while (bitCount_ <= 24) {
        unsigned char c;
        if (!TakeRawByte(c)) {
            inputEnded_ = true;
            return kEnd;
        }
        bitBuffer_ |= (static_cast<unsigned long>(c) << (24 - bitCount_)) & 0xFFFFFFFFUL;
        bitCount_ += 8;
    }
    const unsigned short code =
        static_cast<unsigned short>((bitBuffer_ & 0xFFFFFFFFUL) >> (32 - codeWidth_));
    bitBuffer_ = (bitBuffer_ << codeWidth_) & 0xFFFFFFFFUL;
    bitCount_ -= codeWidth_;
    return code;
}

unsigned char* JUnarc::DecodeString(unsigned char* dest, unsigned short code) {
    unsigned char* const end = decodeBuffer_ + kDecodeBufferSize;
    if (dest < decodeBuffer_ || dest >= end || code >= kTableSize)
        return nullptr;
    while (code > 255) {
        // Only defined entries can be decoded; CLEAR and END have no string.
        if (code < kFirstCode || code >= nextCode_ || dest >= end)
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
    outputCount_ += n;
    // As many reports as multiples of 100 were passed, each with its own percentage.
    while (outputCount_ >= nextProgress_) {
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
    if (nextCode_ <= highestCode_) {
        prefix_[nextCode_] = previousCode_;
        suffix_[nextCode_] = static_cast<unsigned char>(firstByte_);
        length_[nextCode_] = static_cast<unsigned short>(LengthOf(previousCode_) + 1);
        ++nextCode_;
        // The width grows one code before the table needs it.
        if (nextCode_ == highestCode_ && codeWidth_ < kMaxWidth) {
            ++codeWidth_;
            highestCode_ = static_cast<unsigned short>((1u << codeWidth_) - 1);
        }
    }
    previousCode_ = code;
}

std::size_t JUnarc::Decode(unsigned char* dest, std::size_t room) {
    unsigned char* out = dest;
    unsigned char* const outEnd = dest + room;
    if (pending_)
        out = DeliverPending(out, outEnd);
    while (out != outEnd && !finished_) {
        if (expectedLength_ != 0 && outputCount_ > expectedLength_)
            break;
        // Decoding pauses (unfinished) when no raw byte is left beyond the bit buffer.
        if (!HaveInput())
            break;
        const unsigned short code = InputCode();
        if (code == kEnd) {
            finished_ = true;
            break;
        }
        if (restart_) {
            // After the start and after CLEAR the next code must be a literal.
            if (code > 255) {
                Corrupt();
                break;
            }
            restart_ = false;
            previousCode_ = firstByte_ = code;
            *out++ = static_cast<unsigned char>(code);
            Delivered(1);
            continue;
        }
        if (code == kClear) {
            restart_ = true;
            codeWidth_ = 9;
            nextCode_ = kFirstCode;
            highestCode_ = 511;
            continue;
        }
        // A string of a defined entry that fits the room left is written in place, from
        // its last byte back; anything else goes through the decode buffer.
        const bool selfNamed = code >= nextCode_;
        const unsigned short known = selfNamed ? previousCode_ : code;
        const std::size_t length = LengthOf(known) + (selfNamed ? 1 : 0);
        if (code <= nextCode_ && known < nextCode_ && length <= kDecodeBufferSize &&
            length <= static_cast<std::size_t>(outEnd - out)) {
            unsigned char* w = out + length;
            if (selfNamed)
                *--w = static_cast<unsigned char>(firstByte_);
            unsigned short c = known;
            for (; c > 255; c = prefix_[c])
                *--w = suffix_[c];
            *--w = static_cast<unsigned char>(c);
            firstByte_ = *out;
            out += length;
            Delivered(length);
            AddEntry(code);
            continue;
        }
        unsigned char* p;
        if (code >= nextCode_) {
            // Only the entry being defined by this very code may be named.
            if (code > nextCode_) {
                Corrupt();
                break;
            }
            decodeBuffer_[0] = static_cast<unsigned char>(firstByte_);
            p = DecodeString(decodeBuffer_ + 1, previousCode_);
        } else {
            p = DecodeString(decodeBuffer_, code);
        }
        if (!p) {
            Corrupt();
            break;
        }
        firstByte_ = *p;
        pending_ = static_cast<std::size_t>(p - decodeBuffer_) + 1;
        out = DeliverPending(out, outEnd);
        AddEntry(code);
    }
    return static_cast<std::size_t>(out - dest);
}
