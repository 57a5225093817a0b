#pragma once
// Variable-width LZW decoder (9 to 14 bits, MSB first; 256 = CLEAR, 257 = END, first
// table entry 258). Decode() fills the caller's buffer in one loop and keeps all state,
// the rest of a string the buffer had no room for included, for the next call.
//
// Corrupt input (a code naming an entry not yet defined, a non-literal code right after
// the start or a CLEAR, a string longer than the decode buffer) stops decoding as END
// would and marks the decoder corrupt. Once the output passes a non-zero expected
// length, nothing more is decoded.
#include <cstddef>

#include "dictstore/jarc_io.h"

class Indicator;

class JUnarc {
  public:
    static constexpr unsigned short kClear = 256;
    static constexpr unsigned short kEnd = 257;
    static constexpr unsigned short kFirstCode = 258;
    static constexpr unsigned short kMaxWidth = 14;
    static constexpr unsigned short kTableSize = 16411;
    static constexpr unsigned short kDecodeBufferSize = 4000;

    // Reads the 4 expected-length bytes from the input at once; Begin(null) on the
    // indicator if there is one.
    JUnarc(JArcInput* input, Indicator* indicator);
    JUnarc(const JUnarc&) = delete;
    JUnarc& operator=(const JUnarc&) = delete;
    // Closes the progress display: DisplayText(""), DisplayPercent(100), End(null).
    ~JUnarc();

    // Decodes up to `room` bytes into dest; returns how many. Fewer only when decoding
    // stops: END, corrupt input, the input exhausted, or the expected length passed.
    std::size_t Decode(unsigned char* dest, std::size_t room);
    // The next code, or END when the input ends first.
    unsigned short InputCode();
    // Writes the string of code into dest, last byte first; returns the position of its
    // first byte, or null when the code is not in the table or the string does not fit
    // into the room that remains after dest.
    unsigned char* DecodeString(unsigned char* dest, unsigned short code);
    // The next raw byte after the codes taken so far; false when the input is exhausted.
    bool TakeRawByte(unsigned char& c);

    bool IsFinished() const { return finished_; }
    // The END code itself was read (not assumed because the input ran out).
    bool SawEndCode() const { return finished_ && !corrupt_ && !inputEnded_; }
    // The bits taken from the input but not yet used by a code are all zero.
    bool RestBitsZero() const { return (st_.bitBuffer & 0xFFFFFFFFUL) == 0; }
    bool IsCorrupt() const { return corrupt_; }
    // Part of a decoded string is still to be delivered.
    bool HasPending() const { return pending_ != 0; }
    // Raw bytes of the current run not yet taken.
    std::size_t GetRunRemaining() const { return static_cast<std::size_t>(st_.inEnd - st_.in); }
    unsigned long GetOutputCount() const { return st_.outputCount; }
    unsigned long GetExpectedLength() const { return expectedLength_; }
    unsigned short GetCodeWidth() const { return st_.codeWidth; }
    unsigned short GetNextCode() const { return st_.nextCode; }

  private:
    // Input left: bytes in the current run or a further run (not the bit buffer).
    bool HaveInput() { return st_.in != st_.inEnd || input_->NextRun(st_.in, st_.inEnd); }
    // Copies what fits of the pending string to out; returns the new end of out.
    unsigned char* DeliverPending(unsigned char* out, unsigned char* outEnd);
    void Delivered(std::size_t n);
    void ReportProgress();
    // A string that does not fit the room left (or names the entry being defined): decoded
    // into the decode buffer and delivered from there. False when the input is corrupt.
    bool DecodeThroughBuffer(unsigned short code, unsigned char*& out, unsigned char* outEnd);
    std::size_t LengthOf(unsigned short code) const { return code < 256 ? 1 : length_[code]; }
    void Corrupt();
    // Defines the next entry (the previous string and the first byte of this one) while
    // the table has room; code becomes the previous code.
    void AddEntry(unsigned short code);

    JArcInput* input_;
    Indicator* indicator_;
    unsigned short* prefix_;
    unsigned char* suffix_;
    unsigned short* length_;  // of each entry's string, so it can be written in place
    unsigned char* decodeBuffer_;
    // The undelivered rest of the last string: decodeBuffer_[0, pending_), delivered
    // from the top down.
    std::size_t pending_ = 0;
    // The state the decoding loop works on; Decode keeps a copy of it in locals.
    struct State {
        const unsigned char* in = nullptr;
        const unsigned char* inEnd = nullptr;
        unsigned short codeWidth = 9;
        unsigned short nextCode = kFirstCode;
        unsigned short previousCode = 0;
        unsigned short firstByte = 0;
        unsigned short highestCode = 511;
        bool restart = true;
        unsigned long bitCount = 0;
        unsigned long bitBuffer = 0;  // left-aligned in the low 32 bits
        unsigned long outputCount = 0;
    };
    State st_;
    unsigned long expectedLength_ = 0;
    // Progress is shown at every 100th byte of output when the length is known.
    unsigned long nextProgress_;
    bool finished_ = false;
    bool corrupt_ = false;
    bool inputEnded_ = false;
};
