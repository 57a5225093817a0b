#include "dictstore/junarc.h"

#include "dictstore/jarc_io.h"
#include "textutil/indicator.h"

JUnarc::JUnarc(JArcInput* input, JArcOutput* output, Indicator* indicator)
    : input_(input),
      output_(output),
      indicator_(indicator),
      prefix_(new unsigned short[kTableSize]()),
      suffix_(new unsigned char[kTableSize]()),
      decodeBuffer_(new unsigned char[kDecodeBufferSize]()) {
    for (int i = 0; i < 4; ++i)
        expectedLength_ |= static_cast<unsigned long>(input_->Get()) << (8 * i);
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
    delete[] decodeBuffer_;
}

unsigned short JUnarc::InputCode() {
    // At least 25 bits are buffered before a code is taken, so a stream ends with END
    // and a few bytes of zero padding.
    while (bitCount_ <= 24) {
        if (input_->Eof()) {
            inputEnded_ = true;
            return kEnd;
        }
        bitBuffer_ |=
            (static_cast<unsigned long>(input_->Get()) << (24 - bitCount_)) & 0xFFFFFFFFUL;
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

void JUnarc::Output(unsigned char c) {
    output_->Put(c);
    ++outputCount_;
    if (outputCount_ % 100 == 0 && indicator_ && expectedLength_ != 0) {
        indicator_->DisplayText("");
        indicator_->DisplayPercent(static_cast<double>(outputCount_) * 100.0 /
                                   static_cast<double>(expectedLength_));
    }
}

void JUnarc::Corrupt() {
    corrupt_ = true;
    finished_ = true;
}

void JUnarc::Do() {
    if (finished_)
        return;
    if (expectedLength_ != 0 && outputCount_ > expectedLength_)
        return;
    while (!input_->Eof()) {
        currentCode_ = InputCode();
        if (currentCode_ == kEnd)
            break;
        if (restart_) {
            // After the start and after CLEAR the next code must be a literal.
            if (currentCode_ > 255)
                return Corrupt();
            restart_ = 0;
            previousCode_ = firstByte_ = currentCode_;
            Output(static_cast<unsigned char>(currentCode_));
            continue;
        }
        if (currentCode_ == kClear) {
            restart_ = 1;
            codeWidth_ = 9;
            nextCode_ = kFirstCode;
            highestCode_ = 511;
            continue;
        }
        unsigned char* p;
        if (currentCode_ >= nextCode_) {
            // Only the entry being defined by this very code may be named.
            if (currentCode_ > nextCode_)
                return Corrupt();
            decodeBuffer_[0] = static_cast<unsigned char>(firstByte_);
            p = DecodeString(decodeBuffer_ + 1, previousCode_);
        } else {
            p = DecodeString(decodeBuffer_, currentCode_);
        }
        if (!p)
            return Corrupt();
        firstByte_ = *p;
        for (;;) {
            Output(*p);
            if (p == decodeBuffer_)
                break;
            --p;
        }
        if (nextCode_ <= highestCode_) {
            prefix_[nextCode_] = previousCode_;
            suffix_[nextCode_] = static_cast<unsigned char>(firstByte_);
            ++nextCode_;
            // The width grows one code before the table needs it.
            if (nextCode_ == highestCode_ && codeWidth_ < kMaxWidth) {
                ++codeWidth_;
                highestCode_ = static_cast<unsigned short>((1u << codeWidth_) - 1);
            }
        }
        previousCode_ = currentCode_;
    }
    if (currentCode_ == kEnd)
        finished_ = true;
}
