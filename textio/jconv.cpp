#include "textio/jconv.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <locale>

#include "textutil/cp1251.h"

namespace {

// The Bulgarian phonetic keyboard: ASCII character and the cp1251 letter it types.
constexpr unsigned char kLatinPairs[][2] = {
    {'A', 0xC0}, {'B', 0xC1}, {'W', 0xC2},  {'G', 0xC3}, {'D', 0xC4}, {'E', 0xC5}, {'V', 0xC6},
    {'Z', 0xC7}, {'I', 0xC8}, {'J', 0xC9},  {'K', 0xCA}, {'L', 0xCB}, {'M', 0xCC}, {'N', 0xCD},
    {'O', 0xCE}, {'P', 0xCF}, {'R', 0xD0},  {'S', 0xD1}, {'T', 0xD2}, {'U', 0xD3}, {'F', 0xD4},
    {'H', 0xD5}, {'C', 0xD6}, {'~', 0xD7},  {'{', 0xD8}, {'}', 0xD9}, {'Y', 0xDA}, {'X', 0xDC},
    {'|', 0xDE}, {'Q', 0xDF}, {'a', 0xE0},  {'b', 0xE1}, {'w', 0xE2}, {'g', 0xE3}, {'d', 0xE4},
    {'e', 0xE5}, {'v', 0xE6}, {'z', 0xE7},  {'i', 0xE8}, {'j', 0xE9}, {'k', 0xEA}, {'l', 0xEB},
    {'m', 0xEC}, {'n', 0xED}, {'o', 0xEE},  {'p', 0xEF}, {'r', 0xF0}, {'s', 0xF1}, {'t', 0xF2},
    {'u', 0xF3}, {'f', 0xF4}, {'h', 0xF5},  {'c', 0xF6}, {'`', 0xF7}, {'[', 0xF8}, {']', 0xF9},
    {'y', 0xFA}, {'x', 0xFC}, {'\\', 0xFE}, {'q', 0xFF},
};

struct ByteMap {
    std::array<unsigned char, 256> map{};
};

constexpr ByteMap MakeLatinMap(bool toWin) {
    ByteMap m;
    for (int i = 0; i < 256; ++i)
        m.map[i] = static_cast<unsigned char>(i);
    for (const auto& pair : kLatinPairs) {
        if (toWin)
            m.map[pair[0]] = pair[1];
        else
            m.map[pair[1]] = pair[0];
    }
    return m;
}

constexpr ByteMap kLatinToWin = MakeLatinMap(true);
constexpr ByteMap kWinToLatin = MakeLatinMap(false);

// At the byte level UTF-8 text is the code page 1251 text it decodes to.
JConv::Type ByteLevel(JConv::Type t) {
    return t == JConv::UTF8 ? JConv::WinCyr : t;
}

// Rule 3 of the conversion: the three 8-bit Cyrillic layouts among themselves.
void TranslateCyrillic(unsigned char& c, JConv::Type from, JConv::Type to) {
    switch (from) {
        case JConv::DOSCyr:
            if (to == JConv::DOSRus)
                JConv::DOSCyr2DOSRus(c);
            else if (to == JConv::WinCyr)
                JConv::DOSCyr2WinCyr(c);
            break;
        case JConv::DOSRus:
            if (to == JConv::DOSCyr) {
                JConv::DOSRus2DOSCyr(c);
            } else if (to == JConv::WinCyr) {
                JConv::DOSRus2DOSCyr(c);
                JConv::DOSCyr2WinCyr(c);
            }
            break;
        case JConv::WinCyr:
            if (to == JConv::DOSCyr) {
                JConv::WinCyr2DOSCyr(c);
            } else if (to == JConv::DOSRus) {
                JConv::WinCyr2DOSCyr(c);
                JConv::DOSCyr2DOSRus(c);
            }
            break;
        default:
            break;
    }
}

}  // namespace

void JConv::Translate(unsigned char& c, Type from, Type to) {
    from = ByteLevel(from);
    to = ByteLevel(to);
    if (from == LatinCyr) {
        LatinCyr2WinCyr(c);
        if (to == LatinCyr)
            WinCyr2LatinCyr(c);
        else
            TranslateCyrillic(c, WinCyr, to);
    } else if (to == LatinCyr) {
        TranslateCyrillic(c, from, WinCyr);
        WinCyr2LatinCyr(c);
    } else {
        TranslateCyrillic(c, from, to);
    }
}

void JConv::Translate(char& c) const {
    c = static_cast<char>(Map()[static_cast<unsigned char>(c)]);
}

namespace {

// True when `c`, written from `from` into `to`, has no place there: a character of
// code page 1251 from 0x80 to 0xBF in a DOS layout, whose letters live at those codes.
bool LostInWriting(unsigned char c, JConv::Type from, JConv::Type to) {
    from = ByteLevel(from);
    to = ByteLevel(to);
    if ((from != JConv::WinCyr && from != JConv::LatinCyr) ||
        (to != JConv::DOSCyr && to != JConv::DOSRus))
        return false;
    if (from == JConv::LatinCyr)
        JConv::LatinCyr2WinCyr(c);
    return c >= 0x80 && c <= 0xBF;
}

}  // namespace

void JConv::MakeMap() const {
    losesAny_ = false;
    identity_ = true;
    for (int i = 0; i < 256; ++i) {
        unsigned char c = static_cast<unsigned char>(i);
        Translate(c, InType, OutType);
        map_[i] = c;
        identity_ = identity_ && c == i;
        lostMap_[i] = LostInWriting(static_cast<unsigned char>(i), InType, OutType);
        losesAny_ = losesAny_ || lostMap_[i];
        // The buffered writer's table spells a lost byte as '?', as Written does.
        char encoded[kMaxEncodedLength];
        const int n = Encode(lostMap_[i] ? static_cast<unsigned char>('?') : c, encoded);
        spelledLength_[i] = static_cast<unsigned char>(n);
        std::memcpy(spelled_[i], encoded, static_cast<std::size_t>(n));
    }
    mapIn_ = InType;
    mapOut_ = OutType;
    mapReady_ = true;
}

namespace {

// The UTF-8 spelling of each code page 1251 byte from 0x80 on: its length, then its
// bytes (every such character lies below U+10000: two or three bytes).
struct Utf8Table {
    char bytes[128][4];
    Utf8Table() {
        for (int c = 0x80; c < 0x100; ++c) {
            const std::uint32_t cp = tolkara::Cp1251ToUnicode(static_cast<unsigned char>(c));
            char* out = bytes[c - 0x80];
            int n = 1;
            if (cp < 0x800) {
                out[n++] = static_cast<char>(0xC0 | (cp >> 6));
            } else {
                out[n++] = static_cast<char>(0xE0 | (cp >> 12));
                out[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            }
            out[n++] = static_cast<char>(0x80 | (cp & 0x3F));
            out[0] = static_cast<char>(n - 1);
        }
    }
};

const Utf8Table& Utf8Spellings() {
    static const Utf8Table table;
    return table;
}

}  // namespace

int JConv::Encode(unsigned char c, char* out) const {
    if (OutType != UTF8 || c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    const char* spelled = Utf8Spellings().bytes[c - 0x80];
    const int n = spelled[0];
    out[0] = spelled[1];
    out[1] = spelled[2];
    out[2] = spelled[3];
    return n;
}

unsigned char JConv::Written(unsigned char c) {
    if (!lostMap_[c])
        return map_[c];
    ++lost_;
    return '?';
}

JConv::JConv(const JConv& other) : InType(other.InType), OutType(other.OutType), Out(other.Out) {
    SetBuffered(!other.buffer_.empty());
}

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

void JConv::SetBuffered(bool buffered) {
    if (buffered == !buffer_.empty())
        return;
    if (used_ > 0)
        Flush();
    buffer_ = std::vector<char>(buffered ? kBufferBytes : 0);
}

bool JConv::Flush() {
    if (used_ > 0 && Out)
        Out->write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
    return !Out || !Out->fail();
}

void JConv::AppendRaw(const char* bytes, std::size_t n) {
    if (buffer_.size() - used_ < n) {
        Flush();
        if (n > buffer_.size()) {
            Out->write(bytes, static_cast<std::streamsize>(n));
            return;
        }
    }
    std::memcpy(buffer_.data() + used_, bytes, n);
    used_ += n;
}

void JConv::Append(const char* s) {
    Append(s, std::strlen(s));
}

void JConv::Append(const char* s, std::size_t length) {
    // A whole table entry is copied for each byte: room for all of them is made first.
    if (buffer_.size() - used_ < length * kSpelledRoom) {
        Flush();
        if (buffer_.size() < length * kSpelledRoom) {
            // Longer than the buffer can take at once: a piece at a time.
            const std::size_t piece = buffer_.size() / kSpelledRoom;
            for (; length > piece; s += piece, length -= piece)
                Append(s, piece);
        }
    }
    Map();  // brings the tables up to date
    char* out = buffer_.data() + used_;
    const char* const end = s + length;
    for (const char* p = s; p != end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        std::memcpy(out, spelled_[c], kSpelledRoom);
        out += spelledLength_[c];
    }
    if (losesAny_)
        for (const char* p = s; p != end; ++p)
            lost_ += lostMap_[static_cast<unsigned char>(*p)];
    used_ = static_cast<std::size_t>(out - buffer_.data());
}

void JConv::Put(unsigned char c) {
    char seq[kMaxEncodedLength];
    int n = Encode(c, seq);
    if (!buffer_.empty())
        AppendRaw(seq, static_cast<std::size_t>(n));
    else if (n == 1)
        Out->put(seq[0]);
    else
        Out->write(seq, n);
}

void JConv::Write(const char* s) {
    if (!Out || !s)
        return;
    // The translated text goes to the stream a chunk at a time, not byte by byte: the
    // same bytes, without a stream call for each.
    if (!buffer_.empty()) {
        Append(s);
        return;
    }
    WriteDirect(s, std::strlen(s));
}

void JConv::Write(const char* s, std::size_t length) {
    if (!Out || !s)
        return;
    if (!buffer_.empty())
        Append(s, length);
    else
        WriteDirect(s, length);
}

void JConv::WriteDirect(const char* s, std::size_t length) {
    UpdateMap();
    if (length == 0)
        return;
    if (length == 1) {
        Put(Written(static_cast<unsigned char>(s[0])));
        return;
    }
    char chunk[256 * kMaxEncodedLength];
    int n = 0;
    for (const char* const end = s + length; s != end; ++s) {
        n += Encode(Written(static_cast<unsigned char>(*s)), chunk + n);
        if (n > static_cast<int>(sizeof chunk) - kMaxEncodedLength) {
            Out->write(chunk, n);
            n = 0;
        }
    }
    if (n > 0)
        Out->write(chunk, n);
}

void JConv::Write(unsigned char c) {
    if (!Out)
        return;
    UpdateMap();
    Put(Written(c));
}

template <class Number>
void JConv::WriteNumber(Number n) {
    if (!Out)
        return;
    // Buffered, a number is spelled here as the stream would spell it: in decimal,
    // while the stream has its default flags and the classic locale.
    if (!buffer_.empty() && Out->flags() == (std::ios::dec | std::ios::skipws) &&
        Out->width() == 0 && Out->getloc() == std::locale::classic()) {
        char digits[24];
        const auto spelled = std::to_chars(digits, digits + sizeof digits, n);
        AppendRaw(digits, static_cast<std::size_t>(spelled.ptr - digits));
        return;
    }
    Flush();
    *Out << n;
}

void JConv::Write(unsigned long n) {
    WriteNumber(n);
}

void JConv::Write(long n) {
    WriteNumber(n);
}

void JConv::Write(unsigned short n) {
    WriteNumber(n);
}

void JConv::Write(short n) {
    WriteNumber(n);
}

void JConv::Write(double d) {
    if (!Out)
        return;
    Flush();
    Out->precision(3);
    *Out << d;
}

void JConv::NewLine() {
    if (!Out)
        return;
    if (!buffer_.empty())
        AppendRaw("\r\n", 2);
    else
        Out->write("\r\n", 2);
}

const char* JConv::GetConvName(Type type) const {
    switch (type) {
        case DOSCyr:
            return "DOS cyrillic";
        case DOSRus:
            return "DOS russian cyrillic";
        case WinCyr:
            return "Windows cyrillic";
        case LatinCyr:
            return "Latin cyrillic";
        case UTF8:
            return "UTF-8";
        default:
            return "No conversion";
    }
}

void JConv::DOSCyr2DOSRus(unsigned char& c) {
    if (c >= 0xB0 && c <= 0xBF)
        c = static_cast<unsigned char>(c + 0x30);
    else if (c == 0xCF)
        c = 0xBF;
    else if (c == 0xD3)
        c = 0xB3;
    else if (c == 0xD4)
        c = 0xB4;
    else if (c == 0xD5)
        c = 0xFC;
    else if (c == 0xD6)
        c = 0x15;
}

void JConv::DOSRus2DOSCyr(unsigned char& c) {
    // 0x15 (the section sign) stays: DOS cyrillic has it at 0xD6, but 0x15 is also
    // a control code in other text.
    if (c >= 0xE0 && c <= 0xEF)
        c = static_cast<unsigned char>(c - 0x30);
    else if (c == 0xBF)
        c = 0xCF;
    else if (c == 0xB3)
        c = 0xD3;
    else if (c == 0xB4)
        c = 0xD4;
    else if (c == 0xFC)
        c = 0xD5;
}

void JConv::DOSCyr2WinCyr(unsigned char& c) {
    if (c >= 0x80 && c <= 0xBF)
        c = static_cast<unsigned char>(c + 0x40);
}

void JConv::WinCyr2DOSCyr(unsigned char& c) {
    if (c >= 0xC0)
        c = static_cast<unsigned char>(c - 0x40);
}

void JConv::LatinCyr2WinCyr(unsigned char& c) {
    c = kLatinToWin.map[c];
}

void JConv::WinCyr2LatinCyr(unsigned char& c) {
    c = kWinToLatin.map[c];
}
