#pragma once
// Code page 1251 (Windows Cyrillic) <-> Unicode: the one place where text crosses
// between the program's single-byte world and UTF-8 files, terminals and Qt strings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolkara {

// The Unicode code point of a cp1251 byte (every byte has one; 0x98 maps to U+0098).
std::uint32_t Cp1251ToUnicode(unsigned char c);

// UnicodeToCp1251 of U+0000 to U+07FF (every one- and two-byte UTF-8 character), by
// code point: a table for decoders that take such characters directly.
const short* TwoByteCp1251();

// The cp1251 byte of a code point, or -1 when code page 1251 cannot hold it.
int UnicodeToCp1251(std::uint32_t codePoint);

// Appends the UTF-8 encoding of a code point (U+FFFD for an invalid one).
void AppendUtf8(std::string& out, std::uint32_t codePoint);

// Incremental UTF-8 decoder: feed bytes one at a time; a sequence may be split
// across buffers. Malformed input yields U+FFFD, never a crash.
class Utf8Decoder {
  public:
    static constexpr std::uint32_t kReplacement = 0xFFFD;
    // Feeds one byte. Returns the number of code points completed (0, 1 or 2: a
    // broken sequence followed by a byte that starts or is a new character) and
    // stores them in out[0..].
    int Feed(unsigned char byte, std::uint32_t out[2]);
    // Ends the input: returns 1 with U+FFFD in *out if a sequence was left open.
    int Finish(std::uint32_t* out);
    void Reset() { need_ = 0; }
    // No sequence is open: the next byte starts a character.
    bool Idle() const { return need_ == 0; }

  private:
    int Start(unsigned char byte, std::uint32_t* out);
    std::uint32_t cp_ = 0;
    std::uint32_t min_ = 0;
    int need_ = 0;
};

// UTF-8 text to cp1251. A character that cp1251 cannot hold, and every malformed
// sequence, becomes `replacement`; their number is added to *unmappable.
// A leading byte-order mark is kept as any other character would be (callers that
// read files skip it themselves).
std::string Utf8ToCp1251(std::string_view utf8, char replacement = '?',
                         std::size_t* unmappable = nullptr);

// cp1251 text to UTF-8 (lossless).
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace tolkara
