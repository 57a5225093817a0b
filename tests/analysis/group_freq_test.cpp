// Word group frequency: the byte loop, the search flags, ambiguous words and the prompt.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis/group_freq_analyzer.h"
#include "tests/analysis/small_lexicon.h"
#include "tests/analysis/test_support.h"
#include "textio/word_prompt.h"
#include "textutil/cp1251.h"

namespace tolkara::testing {
namespace {

class GroupFreqTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadEntries(kSmallEntries); }

    static std::string Report(const GroupsCount& groups) {
        std::ostringstream out;
        groups.Output(out);
        return out.str();
    }

    GroupFreqAnalyzer analyzer;
};

TEST_F(GroupFreqTest, CountsWordsByGroupAndAmbiguousWordsApart) {
    // гори has three readings; маса is unknown and, like the multi-word боря се, is not
    // counted in the report.
    GroupsCount expected;
    expected.Words = 3;
    expected.Nouns = expected.NounSingular = expected.Masculine = 1;
    expected.Verbs = expected.Present = expected.FirstPerson = expected.VerbSingular = 1;
    expected.Ambiguous = 1;
    EXPECT_EQ(RunAnalysis(analyzer, Cp("Стол ходя гори маса бори")), Report(expected));
}

TEST_F(GroupFreqTest, HyphensBelongToWordsAndOtherSignsEndThem) {
    GroupsCount expected;
    expected.Words = expected.Nouns = expected.NounSingular = expected.Masculine = 5;
    // стол-стол is searched whole (unknown), the lone hyphen is a word of its own.
    EXPECT_EQ(RunAnalysis(analyzer, Cp("стол-стол - стол1стол,стол\r\nстолXстол")),
              Report(expected));
}

TEST_F(GroupFreqTest, EmptySourceGivesAReportOfZeros) {
    EXPECT_EQ(RunAnalysis(analyzer, ""), Report(GroupsCount()));
}

TEST_F(GroupFreqTest, LongRunsOfLettersAreSplit) {
    RecordingIndicator indicator;
    RunAnalysis(analyzer, std::string(300, '\xE0'), nullptr, nullptr, &indicator);
    // Reported after every byte until the first word is counted, at its 256th letter.
    EXPECT_EQ(indicator.Texts.size(), 255u);
    EXPECT_EQ(indicator.Texts.back(), "0 total, 0 found, 0 unknown");
    ASSERT_EQ(indicator.Percents.size(), 255u);
    EXPECT_DOUBLE_EQ(indicator.Percents.back(), 255 * 100.0 / 300);
}

TEST_F(GroupFreqTest, PromptSettlesAmbiguousWordsByDoubleClickOnly) {
    analyzer.PromptUnknownWords = true;
    ScriptedWordPrompt prompt(
        {WordChoiceAction::Picked(1), WordChoiceAction::Pressed(WordChoiceAction::Replace, "x")});
    GroupsCount expected;
    expected.Words = 2;
    expected.Verbs = expected.Present = expected.ThirdPerson = expected.VerbSingular = 1;
    expected.Ambiguous = 1;
    EXPECT_EQ(RunAnalysis(analyzer, Cp("гори, гори"), nullptr, &prompt), Report(expected));
    ASSERT_EQ(prompt.Shown.size(), 2u);
    const WordChoiceView& view = prompt.Shown[0];
    EXPECT_EQ(view.Caption, "Ambigous word");
    EXPECT_EQ(view.Original, Cp("гори"));
    EXPECT_EQ(view.Context, Cp("гори,"));
    EXPECT_EQ(view.Items, (std::vector<std::string>{
                              Cp("гори : същ. ж.р., мн.ч."),
                              Cp("гори : гл. несв., сег. вр., 3 л. ед.ч."),
                              Cp("гори : гл. несв., мн.ч."),
                          }));
    EXPECT_FALSE(view.CanAdd);  // no user dictionary here
    EXPECT_EQ(prompt.Shown[1].Context, Cp("гори, гори"));

    analyzer.PromptUnknownWords = false;
    ScriptedWordPrompt unused;
    RunAnalysis(analyzer, Cp("гори"), nullptr, &unused);
    EXPECT_TRUE(unused.Shown.empty());
}

TEST_F(GroupFreqTest, BadPaths) {
    ScratchDir dir;
    const std::string source = dir.Path("source.txt"), result = dir.Path("result.txt");
    EXPECT_EQ(analyzer.Perform(dir.Path("missing.txt").c_str(), result.c_str(), nullptr, nullptr),
              2);
    EXPECT_FALSE(Exists(result));  // the source is tried first
    WriteBytes(source, Cp("стол"));
    EXPECT_EQ(analyzer.Perform(source.c_str(), dir.Path("no/result.txt").c_str(), nullptr, nullptr),
              3);
}

}  // namespace
}  // namespace tolkara::testing
