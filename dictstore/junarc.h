#pragma once
// Variable-width LZW decoder (9 to 14 bits, MSB first; 256 = CLEAR, 257 = END, first
// table entry 258). It decodes on demand: Do() runs only until the sink's Eof() says
// enough output is buffered, keeping all state for the next call.
//
// Corrupt input (a code naming an entry not yet defined, a non-literal code right after
// the start or a CLEAR, a string longer than the decode buffer) stops decoding as END
// would and marks the decoder corrupt.

class Indicator;
class JArcInput;
class JArcOutput;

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
    JUnarc(JArcInput* input, JArcOutput* output, Indicator* indicator);
    JUnarc(const JUnarc&) = delete;
    JUnarc& operator=(const JUnarc&) = delete;
    // Closes the progress display: DisplayText(""), DisplayPercent(100), End(null).
    virtual ~JUnarc();

    // Decodes until there is enough output, the input is exhausted, or END.
    void Do();
    // The next code, or END when the input ends first.
    unsigned short InputCode();
    // Writes the string of code into dest, last byte first; returns the position of its
    // first byte, or null when the code is not in the table or the string does not fit
    // into the room that remains after dest.
    unsigned char* DecodeString(unsigned char* dest, unsigned short code);

    bool IsFinished() const { return finished_; }
    // The END code itself was read (not assumed because the input ran out).
    bool SawEndCode() const { return finished_ && !corrupt_ && !inputEnded_; }
    // The bits taken from the input but not yet used by a code are all zero.
    bool RestBitsZero() const { return (bitBuffer_ & 0xFFFFFFFFUL) == 0; }
    bool IsCorrupt() const { return corrupt_; }
    unsigned long GetOutputCount() const { return outputCount_; }
    unsigned long GetExpectedLength() const { return expectedLength_; }
    unsigned short GetCodeWidth() const { return codeWidth_; }
    unsigned short GetNextCode() const { return nextCode_; }

  private:
    void Output(unsigned char c);
    void Corrupt();

    JArcInput* input_;
    JArcOutput* output_;
    Indicator* indicator_;
    unsigned short* prefix_;
    unsigned char* suffix_;
    unsigned char* decodeBuffer_;
    unsigned short codeWidth_ = 9;
    unsigned short nextCode_ = kFirstCode;
    unsigned short currentCode_ = 0;
    unsigned short previousCode_ = 0;
    unsigned short firstByte_ = 0;
    unsigned short restart_ = 1;
    unsigned short highestCode_ = 511;
    unsigned long bitCount_ = 0;
    unsigned long bitBuffer_ = 0;  // left-aligned in the low 32 bits
    unsigned long outputCount_ = 0;
    unsigned long expectedLength_ = 0;
    bool finished_ = false;
    bool corrupt_ = false;
    bool inputEnded_ = false;
};
