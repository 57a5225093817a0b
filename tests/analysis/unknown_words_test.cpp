// Word occurrences: which words are listed, in which order, in which form.
#include <gtest/gtest.h>

#include <string>

#include "analysis/unknown_words_analyzer.h"
#include "tests/analysis/small_lexicon.h"
#include "tests/analysis/test_support.h"
#include "textutil/cp1251.h"

namespace tolkara::testing {
namespace {

class UnknownWordsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadEntries(kSmallEntries); }

    std::string Run(const std::string& utf8Source) {
        return Cp1251ToUtf8(RunAnalysis(analyzer, Cp(utf8Source)));
    }

    UnknownWordsAnalyzer analyzer;
    const std::string text = "маса\nмаса\nлук\nстол маса\nстола\nМаса\nмаса";
};

TEST_F(UnknownWordsTest, OptionCombinations) {
    struct Case {
        bool sort, duplicates, lines;
        const char* expected;
    } cases[] = {
        {true, true, true,
         "Маса : 6\r\nлук : 3\r\nмаса : 1\r\nмаса : 2\r\nмаса : 4\r\nмаса : 7\r\n\r\n"},
        {true, false, true, "Маса : 6\r\nлук : 3\r\nмаса : 1\r\n\r\n"},
        {false, false, true, "маса : 1\r\nлук : 3\r\nмаса : 4\r\nМаса : 6\r\nмаса : 7\r\n\r\n"},
        {false, true, false, "маса\r\nмаса\r\nлук\r\nмаса\r\nМаса\r\nмаса\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        analyzer.SortWords = c.sort;
        analyzer.OutputDuplicatedWords = c.duplicates;
        analyzer.OutputLineNumbers = c.lines;
        EXPECT_EQ(Run(text), c.expected);
    }
}

TEST_F(UnknownWordsTest, KnownWordsAndMainFormsOnly) {
    analyzer.KnownWords = true;
    EXPECT_EQ(Run(text), "стол : 4\r\nстола : 5\r\n\r\n");
    analyzer.MainFormsOnly = true;
    EXPECT_EQ(Run(text), "стол : 4\r\n\r\n");
    // Stored as it is: in unknown-words mode inflected forms then count as unknown.
    analyzer.KnownWords = false;
    EXPECT_EQ(Run("стола стол"), "стола : 1\r\n\r\n");
}

TEST_F(UnknownWordsTest, JoinedWords) {
    analyzer.KnownWords = true;
    EXPECT_EQ(Run("а гла-\nва стол"), "глава : 1\r\nстол : 2\r\n\r\n");
    analyzer.KnownWords = false;
    EXPECT_EQ(Run("ма-\nса"), "ма : 1\r\nса : 2\r\n\r\n");
}

TEST_F(UnknownWordsTest, EmptyListGivesOneLineEnd) {
    EXPECT_EQ(Run("стол, 12."), "\r\n");
}

}  // namespace
}  // namespace tolkara::testing
