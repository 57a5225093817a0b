// Latin conversion: readings, what is copied, and the user's decisions during a run.
#include <gtest/gtest.h>

#include <string>

#include "analysis/latin_cyr_conversion.h"
#include "tests/analysis/test_support.h"
#include "textio/word_prompt.h"
#include "textutil/cp1251.h"

namespace tolkara::testing {
namespace {

const char* const kLatinEntries =
    "L\tстол\tСнм\n"
    "F\tстол\tСнмен\t-\t-\tM\n"
    "L\tпак\tН\n"
    "F\tпак\tНеизм\t-\t-\tM\n"
    "L\tпък\tЧ\n"
    "F\tпък\tНеизм\t-\t-\tM\n"
    "L\tшапка\tСнж\n"
    "F\tшапка\tСнжен\t-\t-\tM\n"
    "L\tсофия\tСнж\n"
    "F\tсофия\tСнжен\t-\t-\tM\n"
    "L\tщом\tСъюз\n"
    "F\tщом\tНеизм\t-\t-\tM\n"
    "L\tксилофон\tСнм\n"
    "F\tксилофон\tСнмен\t-\t-\tM\n";

class LatinConversionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadEntries(kLatinEntries); }

    LatinCyrConversionOptions analyzer;
};

TEST_F(LatinConversionTest, KnownReadingsReplaceWordsAndEverythingElseIsCopied) {
    EXPECT_EQ(RunAnalysis(analyzer, "Stol, pak 12 xq \xC0\xFF sofia\r\nshapka\tshtom"),
              Cp("стол, пак|пък 12 xq ") + "\xC0\xFF" + Cp(" софия\r\nшапка\tщом"));
    EXPECT_EQ(RunAnalysis(analyzer, ""), "");
}

TEST_F(LatinConversionTest, UserDecisionsHoldForTheRestOfTheRun) {
    analyzer.PromptUnknownWords = true;
    ScriptedWordPrompt prompt({
        WordChoiceAction::Pressed(WordChoiceAction::Add, Cp("чук")),  // xyz
        WordChoiceAction::Picked(1),                                  // pak
        WordChoiceAction::Pressed(WordChoiceAction::Ignore, "Xyz"),   // Xyz
        WordChoiceAction::Pressed(WordChoiceAction::Cancel, ""),      // pak
    });
    EXPECT_EQ(RunAnalysis(analyzer, "xyz pak xyz Xyz stol xyz Xyz pak", nullptr, &prompt),
              Cp("чук пък чук Xyz стол чук Xyz пак|пък"));
    ASSERT_EQ(prompt.Shown.size(), 4u);
    EXPECT_EQ(prompt.Shown[0].Caption, "Unknown word");
    EXPECT_EQ(prompt.Shown[0].Items, (std::vector<std::string>{"(none)"}));
    EXPECT_EQ(prompt.Shown[0].Context, "xyz ");
    EXPECT_TRUE(prompt.Shown[0].CanAdd);
    EXPECT_EQ(prompt.Shown[1].Caption, "Ambigous word");
    EXPECT_EQ(prompt.Shown[1].Items, (std::vector<std::string>{Cp("пак"), Cp("пък")}));
    EXPECT_EQ(prompt.Shown[2].Original, "Xyz");  // capitals make another word
}

// Converted words and the text between them go out in one encoding.
TEST_F(LatinConversionTest, TheWholeResultIsInTheOutputEncoding) {
    struct Case {
        JConv::Type in, out;
        std::string source, want;
    } cases[] = {
        {JConv::NoConv, JConv::UTF8, "Stol \xC0 sofia\r\n", "стол А софия\r\n"},
        {JConv::UTF8, JConv::UTF8, "Stol \xD0\x90 sofia\r\n", "стол А софия\r\n"},
        {JConv::UTF8, JConv::NoConv, "Stol \xD0\x90 sofia", Cp("стол А софия")},
        {JConv::NoConv, JConv::DOSCyr, "sofia", "\xB1\xAE\xB4\xA8\xBF"},
    };
    for (const Case& c : cases) {
        analyzer.InputConvType = c.in;
        analyzer.OutputConvType = c.out;
        EXPECT_EQ(RunAnalysis(analyzer, c.source), c.want) << c.source;
    }
}

// Readings that the search finds as the same word (here through the capital X) are one
// suggestion: written once, and never a choice between two equal words.
TEST_F(LatinConversionTest, EachDistinctWordIsOfferedOnce) {
    EXPECT_EQ(RunAnalysis(analyzer, "Xilofon"), Cp("ксилофон"));
    analyzer.PromptUnknownWords = true;
    ScriptedWordPrompt prompt(std::vector<WordChoiceAction>{});
    EXPECT_EQ(RunAnalysis(analyzer, "Xilofon ksilofon", nullptr, &prompt), Cp("ксилофон ксилофон"));
    EXPECT_TRUE(prompt.Shown.empty());
}

TEST_F(LatinConversionTest, WordsLongerThanTheWordBufferAreSplit) {
    std::string run(300, 'b');
    EXPECT_EQ(RunAnalysis(analyzer, run + "."), run + ".");
}

TEST_F(LatinConversionTest, BadPaths) {
    ScratchDir dir;
    const std::string source = dir.Path("source.txt"), result = dir.Path("result.txt");
    EXPECT_EQ(analyzer.Perform(dir.Path("missing.txt").c_str(), result.c_str(), nullptr, nullptr),
              2);
    EXPECT_FALSE(Exists(result));
    WriteBytes(source, "stol");
    EXPECT_EQ(analyzer.Perform(source.c_str(), dir.Path("no/result.txt").c_str(), nullptr, nullptr),
              3);
}

}  // namespace
}  // namespace tolkara::testing
