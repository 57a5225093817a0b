// Word frequency: hits and unique hits per lemma, the orders, the line format.
#include <gtest/gtest.h>

#include <string>

#include "analysis/freq_analyzer.h"
#include "tests/analysis/small_lexicon.h"
#include "tests/analysis/test_support.h"
#include "textutil/cp1251.h"

namespace tolkara::testing {
namespace {

class FreqAnalyzerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadEntries(kSmallEntries); }

    std::string Run(const std::string& utf8Source) {
        return Cp1251ToUtf8(RunAnalysis(analyzer, Cp(utf8Source), nullptr, nullptr, &indicator));
    }

    FreqAnalyzer analyzer;
    RecordingIndicator indicator;
};

TEST_F(FreqAnalyzerTest, OneLemmaSeenThreeTimes) {
    EXPECT_EQ(Run("Стол стола, столове."), "стол - Снм : 3 (3)\r\n");
}

TEST_F(FreqAnalyzerTest, SharedFormCountsForEachLemmaAndUniqueForNone) {
    analyzer.SortType = FreqAnalyzer::NoSorting;
    EXPECT_EQ(Run("да"), "да - Ч : 1 (0)\r\nда - Съюз : 1 (0)\r\n");
}

// Keeps the loop's final counters.
class CountingFreqAnalyzer : public FreqAnalyzer {
  public:
    void OutputResults(JConv& conv, char* buffer, Count& count) override {
        counted = count;
        FreqAnalyzer::OutputResults(conv, buffer, count);
    }
    Count counted;
};

TEST_F(FreqAnalyzerTest, TwoFormsOfOneLemmaAreOneUniqueHitButNotUnambiguous) {
    CountingFreqAnalyzer counting;
    EXPECT_EQ(Cp1251ToUtf8(RunAnalysis(counting, Cp("ходи стол"))),
              "стол - Снм : 1 (1)\r\nходя - Гнп : 1 (1)\r\n");
    EXPECT_EQ(counting.counted.Found, 2u);
    EXPECT_EQ(counting.counted.Unambiguous, 1u);
}

TEST_F(FreqAnalyzerTest, OrdersOfEqualAndDifferentCounts) {
    const std::string text = "глава стол ходи";
    analyzer.SortType = FreqAnalyzer::NoSorting;
    EXPECT_EQ(Run(text), "глава - Снж : 1 (1)\r\nстол - Снм : 1 (1)\r\nходя - Гнп : 1 (1)\r\n");
    analyzer.SortType = FreqAnalyzer::ByHits;  // the default: equal hits come out reversed
    EXPECT_EQ(Run(text), "ходя - Гнп : 1 (1)\r\nстол - Снм : 1 (1)\r\nглава - Снж : 1 (1)\r\n");
    analyzer.Ascending = true;
    EXPECT_EQ(Run(text), "глава - Снж : 1 (1)\r\nстол - Снм : 1 (1)\r\nходя - Гнп : 1 (1)\r\n");

    const std::string counted = "да стол глави стол глава да стол";
    analyzer.SortType = FreqAnalyzer::ByUniqueHits;
    analyzer.Ascending = false;
    EXPECT_EQ(Run(counted),
              "стол - Снм : 3 (3)\r\nглава - Снж : 2 (2)\r\n"
              "да - Съюз : 2 (0)\r\nда - Ч : 2 (0)\r\n");
    analyzer.SortType = FreqAnalyzer::ByWord;
    analyzer.Ascending = true;
    // Equal main forms are never exchanged with each other, but an exchange with
    // another entry reverses them here (first seen: да Ч, да Съюз, стол, глава).
    EXPECT_EQ(Run(counted),
              "глава - Снж : 2 (2)\r\nда - Съюз : 2 (0)\r\n"
              "да - Ч : 2 (0)\r\nстол - Снм : 3 (3)\r\n");
    analyzer.SortType = 9;  // unknown: order of first occurrence
    EXPECT_EQ(Run(counted),
              "да - Ч : 2 (0)\r\nда - Съюз : 2 (0)\r\n"
              "стол - Снм : 3 (3)\r\nглава - Снж : 2 (2)\r\n");
}

TEST_F(FreqAnalyzerTest, LemmaWithoutDescriptionAndTextWithoutKnownWords) {
    EXPECT_EQ(Run("иначе"), "иначе : 1 (1)\r\n");
    EXPECT_EQ(Run("маса, 12 дом"), "");
}

}  // namespace
}  // namespace tolkara::testing
