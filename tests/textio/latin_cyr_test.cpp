#include "textio/latin_cyr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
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

// The readings as the rules state them, without any index: at each position every
// entry of the table in order, compared whole, the matching ones each opening a branch.
// The limits are those of the conversion: once kMaxReadings readings are done or
// kMaxTreeNodes letters are placed, no further alternative is started, but every
// branch started is finished along its first alternatives.
struct ReferenceReadings {
    std::vector<std::string> readings;
    unsigned done = 0, letters = 0;

    void Grow(const std::string& prefix, const char* latin, int depth) {
        if (!*latin || depth >= kMaxLatinWordLength) {
            ++done;
            readings.push_back(prefix);
            return;
        }
        bool first = true;
        for (const ConvEntry& e : ConvTable) {
            size_t n = std::strlen(e.Latin);
            if (std::strncmp(e.Latin, latin, n) != 0)
                continue;
            if (!first && (done >= kMaxReadings || letters >= kMaxTreeNodes))
                break;
            first = false;
            letters += static_cast<unsigned>(std::strlen(e.Cyrillic));
            Grow(prefix + e.Cyrillic, latin + n, depth + static_cast<int>(n));
        }
        if (first) {
            ++done;
            readings.push_back(prefix);
        }
    }
};

std::vector<std::string> Reference(const std::string& latin) {
    ReferenceReadings ref;
    std::string word = latin.substr(0, kMaxLatinWordLength);
    ref.Grow("", word.c_str(), 0);
    return ref.readings;
}

std::vector<std::string> ToVector(const StringArray& out) {
    std::vector<std::string> result;
    for (unsigned short i = 0; i < out.GetCount(); ++i)
        result.push_back(out[i]);
    return result;
}

std::vector<std::string> RawReadings(const std::string& latin) {
    StringArray out(100, 50);
    AnalyzeWord(latin.c_str(), out);
    return ToVector(out);
}

// The readings as the paths of the tree of readings.
std::vector<std::string> TreeReadings(const std::string& latin) {
    std::string word = latin.substr(0, kMaxLatinWordLength);
    WordTreeNode root(0);
    BuildWordTree(&root, word.c_str());
    StringArray out(100, 50);
    char buffer[MaxReadingLength(kMaxLatinWordLength) + 1];
    CollectWords(&root, out, buffer, 0);
    return ToVector(out);
}

// Words to compare: the Latin words of the proverbs, words made at random from the
// table's sequences (so that the long ones such as scht and IA meet each other), the
// same with a character no entry reads, and words long enough to meet the limits.
std::vector<std::string> ComparisonWords() {
    std::vector<std::string> words;
    std::ifstream in(std::string(TOLKARA_FIXTURES_DIR) + "/analysis/proverbs-latin.txt",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string word;
    for (char c : text.str() + " ") {
        if (IsConvLetter(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    std::mt19937 random(20261217);
    for (int n = 0; n < 3000; ++n) {
        std::string w;
        int pieces = 1 + static_cast<int>(random() % 7);
        for (int p = 0; p < pieces; ++p)
            w += ConvTable[random() % ConvTableSize].Latin;
        if (n % 10 == 0)
            w.insert(random() % (w.size() + 1), 1, "1- \xE0"[random() % 4]);
        words.push_back(w);
    }
    words.push_back("");
    words.push_back("7");
    words.push_back(std::string(20, 'i'));
    words.push_back(std::string(300, 'a'));
    std::string mixed;
    while (mixed.size() < 300)
        mixed += "SchtIaxiuTch";
    words.push_back(mixed);
    return words;
}

TEST(LatinCyrTest, ReadingsMatchTheReferenceForManyWords) {
    std::vector<std::string> words = ComparisonWords();
    ASSERT_GT(words.size(), 3400u);  // the proverbs were read
    size_t readings = 0;
    for (const std::string& w : words) {
        std::vector<std::string> want = Reference(w);
        ASSERT_EQ(RawReadings(w), want) << "[" << w << "]";
        ASSERT_EQ(TreeReadings(w), want) << "tree of [" << w << "]";
        readings += want.size();
    }
    EXPECT_GT(readings, 100000u);
}

TEST(LatinCyrTest, FindConvEntryMatchesAWholeTableScan) {
    std::vector<std::string> words = ComparisonWords();
    for (size_t k = 0; k < words.size(); k += 7) {
        const std::string& w = words[k];
        if (w.size() > 40)
            continue;
        for (size_t at = 0; at <= w.size(); ++at) {
            const char* s = w.c_str() + at;
            for (short from = -1; from <= ConvTableSize; ++from) {
                short want = -1, wantLength = 0;
                for (short i = from < 0 ? 0 : from; i < ConvTableSize; ++i) {
                    size_t n = std::strlen(ConvTable[i].Latin);
                    if (std::strncmp(ConvTable[i].Latin, s, n) == 0) {
                        want = i;
                        wantLength = static_cast<short>(n);
                        break;
                    }
                }
                short length = 99;
                ASSERT_EQ(FindConvEntry(s, from, length), want) << s << " from " << from;
                ASSERT_EQ(length, wantLength) << s << " from " << from;
            }
        }
    }
    short length = 99;
    EXPECT_EQ(FindConvEntry(nullptr, 0, length), -1);
    EXPECT_EQ(length, 0);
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
