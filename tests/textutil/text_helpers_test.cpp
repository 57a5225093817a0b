#include "textutil/text_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "textutil/cp1251.h"

using tolkara::Utf8ToCp1251;

namespace {

struct Freer {
    void operator()(char* p) const { delete[] p; }
};
using Owned = std::unique_ptr<char[], Freer>;

const std::string kVowels = Utf8ToCp1251("аъеиоуяюэыАЪЕИОУЯЮЭЫ");

}  // namespace

TEST(TextHelpers, CopiesAndCounting) {
    EXPECT_EQ(MakeDup(nullptr), nullptr);
    EXPECT_EQ(MakeDupSkip(nullptr, 'a'), nullptr);
    EXPECT_EQ(CountSymbol(nullptr, 'a'), 0);
    Owned dup(MakeDup("abc"));
    EXPECT_STREQ(dup.get(), "abc");
    Owned skipped(MakeDupSkip("a|b|c|", '|'));
    EXPECT_STREQ(skipped.get(), "abc");
    EXPECT_EQ(CountSymbol("a|b|c|", '|'), 3);
    EXPECT_EQ(CountSymbol("", '|'), 0);
    Owned empty(MakeDup(""));
    EXPECT_STREQ(empty.get(), "");
}

TEST(TextHelpers, AddAndInsertChar) {
    char buf[16] = "ab";
    AddChar(buf, 'c');
    EXPECT_STREQ(buf, "abc");
    AddChar(nullptr, 'x');  // tolerated

    struct Case {
        const char* text;
        unsigned short pos;
        const char* expected;
    } cases[] = {
        {"abc", 0, "|abc"}, {"abc", 1, "a|bc"}, {"abc", 3, "abc|"},
        {"abc", 4, "abc"},  {"", 0, "|"},       {"", 1, ""},
    };
    for (const auto& c : cases) {
        char b[16];
        std::strcpy(b, c.text);
        EXPECT_EQ(InsertChar(b, '|', c.pos), b);
        EXPECT_STREQ(b, c.expected) << c.text << " at " << c.pos;
    }
    EXPECT_EQ(InsertChar(nullptr, '|', 0), nullptr);
}

TEST(TextHelpers, VowelPositions) {
    const std::string duma = Utf8ToCp1251("дума");
    const char* v = kVowels.c_str();
    EXPECT_EQ(GetVowelCount(duma.c_str(), v), 2);
    EXPECT_EQ(GetVowelCount(nullptr, v), -1);
    EXPECT_EQ(GetVowelCount(duma.c_str(), nullptr), -1);

    struct Case {
        short pos;
        short vowelIndex;
    } indexCases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, -1}, {-1, -1}};
    for (const auto& c : indexCases)
        EXPECT_EQ(GetVowelIndex(duma.c_str(), c.pos, v), c.vowelIndex) << c.pos;
    EXPECT_EQ(GetVowelIndex(nullptr, 0, v), -1);

    struct WordCase {
        short n;
        short pos;
    } wordCases[] = {{0, 1}, {1, 3}, {2, -1}, {-1, -1}};
    for (const auto& c : wordCases)
        EXPECT_EQ(GetWordIndex(duma.c_str(), c.n, v), c.pos) << c.n;
    EXPECT_EQ(GetWordIndex(duma.c_str(), 0, nullptr), -1);
    // Hyphens and markers are not vowels and are skipped when counting.
    const std::string marked = Utf8ToCp1251("д|ум-а");
    EXPECT_EQ(GetWordIndex(marked.c_str(), 1, v), 5);
}

TEST(TextHelpers, LayoutsAndCase) {
    struct Case {
        unsigned char (*fn)(unsigned char, unsigned char);
        unsigned char x, base, expected;
    } cases[] = {
        {TranslateChar, 0xE0, 0x80, 0xA0}, {TranslateChar, 0xA0, 0xC0, 0xE0},
        {TranslateChar, 0x41, 0x80, 0x41}, {TranslateChar, 0x90, 0x80, 0x90},
        {TranslateChar, 0xC0, 0xC0, 0xC0}, {TranslateChar, 0xE0, 0x00, 0xE0},
        {TranslateChar, 0x7F, 0xC0, 0x7F}, {TranslateChar, 0xBF, 0xC0, 0xFF},
        {Decapitalize, 0xDF, 0xC0, 0xFF},  {Decapitalize, 0x9F, 0xC0, 0x9F},
        {Decapitalize, 0x80, 0x80, 0xA0},  {Decapitalize, 'A', 0xC0, 'A'},
        {Capitalize, 0xFF, 0xC0, 0xDF},    {Capitalize, 0xBF, 0x80, 0x9F},
        {Capitalize, 0xE0, 0xC0, 0xC0},    {Capitalize, 0xDF, 0xC0, 0xDF},
        {Capitalize, 'a', 0xC0, 'a'},      {Capitalize, 0xE0, 0x80, 0xE0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(c.x, c.base), c.expected) << std::hex << int(c.x) << " base " << int(c.base);

    struct BaseCase {
        unsigned char x, base;
    } bases[] = {{0x00, 0}, {0x7F, 0}, {0x80, 0x80}, {0xBF, 0x80}, {0xC0, 0xC0}, {0xFF, 0xC0}};
    for (const auto& c : bases)
        EXPECT_EQ(GetAlphabetBase(c.x), c.base) << int(c.x);
}

TEST(TextHelpers, InPlaceStringFunctions) {
    std::string s = Utf8ToCp1251("Дума-1");
    TranslateString(s.data(), 0x80);
    EXPECT_EQ(s, "\x84\xB3\xAC\xA0-1");
    TranslateString(s.data(), 0xC0);
    EXPECT_EQ(s, Utf8ToCp1251("Дума-1"));
    Capitalize(s.data(), 0xC0);
    EXPECT_EQ(s, Utf8ToCp1251("ДУМА-1"));
    Decapitalize(s.data(), 0xC0);
    EXPECT_EQ(s, Utf8ToCp1251("дума-1"));

    // Every in-place function leaves an empty string alone and tolerates null.
    char empty[1] = "";
    TranslateString(empty, 0x80);
    Capitalize(empty, 0xC0);
    Decapitalize(empty, 0xC0);
    UnAccent(empty);
    ReplaceAccents(empty);
    EXPECT_STREQ(empty, "");
    TranslateString(nullptr, 0x80);
    Capitalize(static_cast<char*>(nullptr), 0xC0);
    Decapitalize(static_cast<char*>(nullptr), 0xC0);
    ReplaceAccents(nullptr);
}

TEST(TextHelpers, AccentTables) {
    const unsigned char plain[20] = {0xC0, 0xC5, 0xC8, 0xCE, 0xD3, 0xDA, 0xDB, 0xDD, 0xDE, 0xDF,
                                     0xE0, 0xE5, 0xE8, 0xEE, 0xF3, 0xFA, 0xFB, 0xFD, 0xFE, 0xFF};
    const unsigned char accented[20] = {0x80, 0x8A, 0x8C, 0x8E, 0x8F, 0x90, 0x9A, 0x9C, 0x9E, 0x9F,
                                        0x88, 0x98, 0xA3, 0xA5, 0xB2, 0xB3, 0xB4, 0xBC, 0xBD, 0xBE};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(static_cast<unsigned char>(GetAccented(static_cast<char>(plain[i]))),
                  accented[i]);
        EXPECT_EQ(static_cast<unsigned char>(GetNonAccented(static_cast<char>(accented[i]))),
                  plain[i]);
    }
    // Ё, ё, consonants and ASCII pass through.
    for (unsigned char c : {0xA8, 0xB8, 0xE4, 0x41, 0x7C})
        EXPECT_EQ(static_cast<unsigned char>(GetAccented(static_cast<char>(c))), c);
}

TEST(TextHelpers, ReplaceAccentsAndBack) {
    struct Case {
        const char* utf8;
        const char* expected;  // raw cp1251 bytes
    } cases[] = {
        {"д|ума", "\xE4\xB2\xEC\xE0"},  // stressed у becomes 0xB2
        {"|дума", "\xE4\xF3\xEC\xE0"},  // marker before a consonant is dropped
        {"дума|", "\xE4\xF3\xEC\xE0"},  // marker at the end is dropped
        {"|А|я", "\x80\xBE"},           // capitals and several marks
        {"без", "\xE1\xE5\xE7"},        // nothing to do
    };
    for (const auto& c : cases) {
        std::string s = Utf8ToCp1251(c.utf8);
        ReplaceAccents(s.data());
        EXPECT_STREQ(s.c_str(), c.expected) << c.utf8;
        UnAccent(s.data());
        std::string plain = Utf8ToCp1251(c.utf8);
        plain.erase(std::remove(plain.begin(), plain.end(), '|'), plain.end());
        EXPECT_STREQ(s.c_str(), plain.c_str()) << c.utf8;
    }
}

TEST(TextHelpers, StreamStrings) {
    std::stringstream io;
    WriteString(io, "abc");
    WriteString(io, nullptr);
    WriteString(io, "");
    EXPECT_EQ(io.str(), std::string("\x03\x00"
                                    "abc\x00\x00\x00\x00",
                                    9));
    Owned a(ReadString(io));
    EXPECT_STREQ(a.get(), "abc");
    EXPECT_EQ(ReadString(io), nullptr);
    EXPECT_EQ(ReadString(io), nullptr);
    EXPECT_TRUE(io.good());

    // A length announcing more bytes than there are gives null and a failed stream.
    std::istringstream truncated(
        std::string("\x05\x00"
                    "ab",
                    4));
    EXPECT_EQ(ReadString(truncated), nullptr);
    EXPECT_TRUE(truncated.fail());
    std::istringstream oneByte(std::string("\x05", 1));
    EXPECT_EQ(ReadString(oneByte), nullptr);
}
