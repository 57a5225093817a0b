#include "textutil/text_helpers.h"

#include <cstring>
#include <istream>
#include <ostream>

namespace {

constexpr unsigned char kNonAccented[20] = {0xC0, 0xC5, 0xC8, 0xCE, 0xD3, 0xDA, 0xDB,
                                            0xDD, 0xDE, 0xDF, 0xE0, 0xE5, 0xE8, 0xEE,
                                            0xF3, 0xFA, 0xFB, 0xFD, 0xFE, 0xFF};
constexpr unsigned char kAccented[20] = {0x80, 0x8A, 0x8C, 0x8E, 0x8F, 0x90, 0x9A,
                                         0x9C, 0x9E, 0x9F, 0x88, 0x98, 0xA3, 0xA5,
                                         0xB2, 0xB3, 0xB4, 0xBC, 0xBD, 0xBE};

bool IsVowel(char c, const char* vowels) {
    return c != '\0' && std::strchr(vowels, c) != nullptr;
}

}  // namespace

char* MakeDup(const char* s) {
    if (!s)
        return nullptr;
    const std::size_t n = std::strlen(s);
    char* copy = new char[n + 1];
    std::memcpy(copy, s, n + 1);
    return copy;
}

int CountSymbol(const char* s, char c) {
    if (!s)
        return 0;
    int n = 0;
    for (; *s; ++s)
        if (*s == c)
            ++n;
    return n;
}

char* MakeDupSkip(const char* s, char c) {
    if (!s)
        return nullptr;
    char* copy = new char[std::strlen(s) + 1];
    char* out = copy;
    for (; *s; ++s)
        if (*s != c)
            *out++ = *s;
    *out = '\0';
    return copy;
}

void AddChar(char* buf, char c) {
    if (!buf)
        return;
    const std::size_t n = std::strlen(buf);
    buf[n] = c;
    buf[n + 1] = '\0';
}

char* InsertChar(char* buf, char c, unsigned short pos) {
    if (!buf)
        return nullptr;
    const std::size_t n = std::strlen(buf);
    if (pos > n)
        return buf;
    std::memmove(buf + pos + 1, buf + pos, n - pos + 1);
    buf[pos] = c;
    return buf;
}

short GetVowelCount(const char* word, const char* vowels) {
    if (!word || !vowels)
        return -1;
    short n = 0;
    for (; *word; ++word)
        if (IsVowel(*word, vowels))
            ++n;
    return n;
}

short GetVowelIndex(const char* word, short pos, const char* vowels) {
    if (!word || !vowels || pos < 0)
        return -1;
    if (static_cast<std::size_t>(pos) >= std::strlen(word))
        return -1;
    short n = 0;
    for (short i = 0; i < pos; ++i)
        if (IsVowel(word[i], vowels))
            ++n;
    return n;
}

short GetWordIndex(const char* word, short n, const char* vowels) {
    if (!word || !vowels || n < 0)
        return -1;
    short seen = 0;
    for (std::size_t i = 0; word[i] && i < 0x7FFF; ++i) {
        if (IsVowel(word[i], vowels)) {
            if (seen == n)
                return static_cast<short>(i);
            ++seen;
        }
    }
    return -1;
}

unsigned char GetAlphabetBase(unsigned char x) {
    if (x >= 0xC0)
        return 0xC0;
    if (x >= 0x80)
        return 0x80;
    return 0;
}

unsigned char TranslateChar(unsigned char x, unsigned char base) {
    if (base == 0x80 && x >= 0xC0)
        return static_cast<unsigned char>(x - 0x40);
    if (base == 0xC0 && x >= 0x80 && x < 0xC0)
        return static_cast<unsigned char>(x + 0x40);
    return x;
}

void TranslateString(char* s, unsigned char base) {
    if (!s)
        return;
    for (; *s; ++s)
        *s = static_cast<char>(TranslateChar(static_cast<unsigned char>(*s), base));
}

unsigned char Capitalize(unsigned char x, unsigned char base) {
    const int b = base;
    if (b + 0x20 <= x && x < b + 0x40)
        return static_cast<unsigned char>(x - 0x20);
    return x;
}

unsigned char Decapitalize(unsigned char x, unsigned char base) {
    const int b = base;
    if (b <= x && x < b + 0x20)
        return static_cast<unsigned char>(x + 0x20);
    return x;
}

void Capitalize(char* s, unsigned char base) {
    if (!s)
        return;
    for (; *s; ++s)
        *s = static_cast<char>(Capitalize(static_cast<unsigned char>(*s), base));
}

void Decapitalize(char* s, unsigned char base) {
    if (!s)
        return;
    for (; *s; ++s)
        *s = static_cast<char>(Decapitalize(static_cast<unsigned char>(*s), base));
}

char* ReadString(std::istream& in) {
    unsigned char len[2];
    if (!in.read(reinterpret_cast<char*>(len), 2))
        return nullptr;
    const std::size_t n = len[0] | (len[1] << 8);
    if (n == 0)
        return nullptr;
    char* s = new char[n + 1];
    if (!in.read(s, static_cast<std::streamsize>(n))) {
        delete[] s;
        return nullptr;
    }
    s[n] = '\0';
    return s;
}

void WriteString(std::ostream& out, const char* s) {
    std::size_t n = s ? std::strlen(s) : 0;
    if (n > 0xFFFF)
        n = 0xFFFF;
    const char len[2] = {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
    out.write(len, 2);
    if (n)
        out.write(s, static_cast<std::streamsize>(n));
}

char GetAccented(char c) {
    for (int i = 0; i < 20; ++i)
        if (static_cast<unsigned char>(c) == kNonAccented[i])
            return static_cast<char>(kAccented[i]);
    return c;
}

char GetNonAccented(char c) {
    for (int i = 0; i < 20; ++i)
        if (static_cast<unsigned char>(c) == kAccented[i])
            return static_cast<char>(kNonAccented[i]);
    return c;
}

void UnAccent(char* s) {
    if (!s)
        return;
    for (; *s; ++s)
        *s = GetNonAccented(*s);
}

void ReplaceAccents(char* s) {
    if (!s)
        return;
    char* out = s;
    while (*s) {
        if (*s == '|') {
            if (s[1] == '\0')
                break;  // a marker at the very end is dropped
            *out++ = GetAccented(s[1]);
            s += 2;
        } else {
            *out++ = *s++;
        }
    }
    *out = '\0';
}
