#include "textio/latin_cyr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "textutil/cp1251.h"

namespace {

std::vector<std::string> Readings(const char* latin) {
    StringArray out(100, 50);
    AnalyzeWord(latin, out);
    std::vector<std::string> result;
    for (unsigned short i = 0; i < out.GetCount(); ++i)
        result.push_back(tolkara::Cp1251ToUtf8(out[i]));
    return result;
}

TEST(LatinCyrTest, ReadingsComeInTableOrder) {
    struct Case {
        const char* latin;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"sofia", {"софиа", "софиъ", "софйа", "софйъ", "софьа", "софьъ", "софя", "софия"}},
        {"sht", {"схт", "шт", "щ"}},
        {"x", {"ь", "кс"}},
        {"X", {"Ь", "КС", "Кс"}},
        {"Zh", {"Жх", "Ж", "Зх"}},
        {"`a", {"ча", "чъ"}},
        {"|\\", {"юЮ"}},  // reversed against the Latin cyrillic encoding
        {"{}~", {"ШЩЧ"}},
        {"", {""}},
        {"b1", {"б"}},  // a character no entry reads ends the reading there
    };
    for (const auto& c : cases)
        EXPECT_EQ(Readings(c.latin), c.want) << c.latin;
}

TEST(LatinCyrTest, TableHasItsShape) {
    int multiLetter = 0;
    for (const ConvEntry& e : ConvTable) {
        size_t latin = std::strlen(e.Latin), cyrillic = std::strlen(e.Cyrillic);
        EXPECT_TRUE(latin >= 1 && latin <= 4) << e.Latin;
        EXPECT_TRUE(cyrillic >= 1 && cyrillic <= 2) << e.Latin;
        multiLetter += cyrillic == 2;
        for (const char* p = e.Cyrillic; *p; ++p)
            EXPECT_GE(static_cast<unsigned char>(*p), 0xC0) << e.Latin;
    }
    EXPECT_EQ(multiLetter, 6);  // x кс, ia ия, X КС, X Кс, Ia Ия, IA ИЯ
    EXPECT_STREQ(ConvTable[38].Latin, "sht");
    EXPECT_STREQ(ConvTable[127].Cyrillic, "\xC8\xDF");
    short length = 0;
    EXPECT_EQ(FindConvEntry("scht", 0, length), 23);  // s
    EXPECT_EQ(length, 1);
    EXPECT_EQ(FindConvEntry("scht", 24, length), 36);  // sch
    EXPECT_EQ(length, 3);
    EXPECT_EQ(FindConvEntry("scht", 37, length), 39);  // scht
    EXPECT_EQ(length, 4);
    EXPECT_EQ(FindConvEntry("scht", 40, length), -1);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(FindConvEntry("7", 0, length), -1);
    EXPECT_TRUE(ConvTable[36].Contains('c'));
    EXPECT_FALSE(ConvTable[36].Contains('t'));
}

TEST(LatinCyrTest, ConvLettersAreTheTableCharacters) {
    std::string letters;
    for (int c = 1; c < 256; ++c) {
        if (IsConvLetter(static_cast<char>(c)))
            letters += static_cast<char>(c);
    }
    EXPECT_EQ(letters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]`abcdefghijklmnopqrstuvwxyz{|}~");
    EXPECT_FALSE(IsConvLetter(0));
}

TEST(LatinCyrTest, TreeBranchesAreNeverShared) {
    WordTreeNode root(0);
    BuildWordTree(&root, "ia");
    // и, й, ь (each followed by а or ъ), я, и-я: five first letters, two of them и.
    ASSERT_EQ(root.Children.GetCount(), 5);
    EXPECT_EQ(root.Children[0]->Letter, '\xE8');
    EXPECT_EQ(root.Children[4]->Letter, '\xE8');
    EXPECT_EQ(root.Children[4]->Children[0]->Letter, '\xFF');
    EXPECT_EQ(ConvTable[0].CreateNodes(nullptr), nullptr);
}

TEST(LatinCyrTest, LongWordsAreBounded) {
    // 2^255 readings in principle: only the first ones are built, and every one
    // that is built is whole.
    std::string latin(300, 'a');
    StringArray out(100, 50);
    AnalyzeWord(latin.c_str(), out);
    ASSERT_GT(out.GetCount(), 1000);
    EXPECT_LE(out.GetCount(), kMaxReadings + 1);
    EXPECT_EQ(std::string(out[0]), std::string(kMaxLatinWordLength, '\xE0'));
    for (unsigned short i = 0; i < out.GetCount(); ++i)
        ASSERT_EQ(std::strlen(out[i]), static_cast<size_t>(kMaxLatinWordLength)) << i;
    // Each x may read as two letters.
    StringArray xs(100, 50);
    AnalyzeWord(std::string(255, 'x').c_str(), xs);
    ASSERT_GT(xs.GetCount(), 1);
    EXPECT_EQ(std::string(xs[0]), std::string(255, '\xFC'));
    for (unsigned short i = 1; i < xs.GetCount(); ++i) {
        size_t n = std::strlen(xs[i]);
        ASSERT_TRUE(n > 255 && n <= 510) << i;
    }
}

TEST(PreviewBufferTest, KeepsTheLastCharacters) {
    PreviewBuffer preview(5);
    char out[8];
    preview.GetBuffer(out, 8);
    EXPECT_STREQ(out, "");
    for (char c : std::string("abcdef"))
        preview.AddChar(c);
    preview.GetBuffer(out, 8);
    EXPECT_STREQ(out, "cdef");  // size 5 holds 4
    preview.GetBuffer(out, 3);
    EXPECT_STREQ(out, "cd");  // always terminated
    EXPECT_EQ(out[2], 0);
    preview.GetBuffer(nullptr, 3);
    PreviewBuffer big(255);
    std::string text(1000, 'q');
    for (int i = 0; i < 1000; ++i)
        big.AddChar(static_cast<char>('a' + i % 26));
    char context[256];
    big.GetBuffer(context, 255);
    EXPECT_EQ(std::strlen(context), 254u);
    EXPECT_EQ(context[253], 'a' + 999 % 26);
}

}  // namespace
