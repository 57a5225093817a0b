#pragma once
// Test helpers: a bit-packer that writes LZW codes at the widths the format prescribes
// (254 codes at 9 bits after a start or CLEAR, then 512 at 10, 1024 at 11, 2048 at 12,
// 4096 at 13, the rest at 14), and builders for containers around it.
#include <string>
#include <vector>

#include "textutil/indicator.h"

namespace testutil {

class CodeWriter {
  public:
    // Width of the next code, counted from the last start or CLEAR.
    static int WidthAt(long codesSinceRestart) {
        static const long limits[] = {254, 766, 1790, 3838, 7934};
        int width = 9;
        for (long limit : limits) {
            if (codesSinceRestart < limit)
                return width;
            ++width;
        }
        return 14;
    }
    void Code(unsigned code) {
        PutBits(code, WidthAt(sinceRestart_));
        ++sinceRestart_;
    }
    void Clear() {
        PutBits(256, WidthAt(sinceRestart_));
        sinceRestart_ = 0;
    }
    // END, then zero bits to the byte boundary and three zero bytes of padding.
    std::string End() {
        PutBits(257, WidthAt(sinceRestart_));
        while (bits_ % 8)
            PutBits(0, 1);
        bytes_.append(3, '\0');
        return bytes_;
    }
    // The bytes so far, without END (a stream that simply stops).
    std::string Raw() const { return bytes_; }
    long SinceRestart() const { return sinceRestart_; }

  private:
    void PutBits(unsigned value, int width) {
        for (int b = width - 1; b >= 0; --b) {
            if (bits_ % 8 == 0)
                bytes_ += '\0';
            if ((value >> b) & 1)
                bytes_.back() = static_cast<char>(bytes_.back() | (0x80 >> (bits_ % 8)));
            ++bits_;
        }
    }
    std::string bytes_;
    long bits_ = 0;
    long sinceRestart_ = 0;
};

// Every byte as a literal code (a valid, uncompressing LZW stream), with a CLEAR every
// `clearEvery` codes when given.
inline std::string LiteralLzw(const std::string& data, long clearEvery = 0) {
    CodeWriter w;
    for (unsigned char c : data) {
        if (clearEvery && w.SinceRestart() == clearEvery)
            w.Clear();
        w.Code(c);
    }
    return w.End();
}

inline std::string Le32(unsigned long v) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

inline std::string Header(unsigned char flags, unsigned char major = 2, unsigned char minor = 7,
                          unsigned char base = 0xC0) {
    std::string h = "DICT";
    h += static_cast<char>(major);
    h += static_cast<char>(minor);
    h += static_cast<char>(base);
    h += static_cast<char>(flags);
    h.append(24, '\0');
    return h;
}

// A container: header, then (compressed) the expected length and the code bytes, or
// (not compressed) the stream itself.
inline std::string Container(unsigned char flags, const std::string& body,
                             unsigned long expected = 0) {
    if (flags & 0x40)
        return Header(flags) + Le32(expected) + body;
    return Header(flags) + body;
}

// Records every progress call as text.
class RecordingIndicator : public Indicator {
  public:
    void Begin(const char* t) override { calls.push_back(std::string("Begin:") + Text(t)); }
    void End(const char* t) override { calls.push_back(std::string("End:") + Text(t)); }
    void DisplayText(const char* t) override { calls.push_back(std::string("Text:") + Text(t)); }
    void DisplayPercent(double p) override { calls.push_back("Percent:" + std::to_string(p)); }
    void SetHeading(const char* t) override { calls.push_back(std::string("Heading:") + Text(t)); }
    std::vector<std::string> calls;

  private:
    static std::string Text(const char* t) { return t ? t : "(null)"; }
};

}  // namespace testutil
