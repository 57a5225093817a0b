// Text annotation: the layouts, the options, the statistics and the bounds.
#include <gtest/gtest.h>

#include <string>

#include "analysis/text_analyzer.h"
#include "tests/analysis/small_lexicon.h"
#include "tests/analysis/test_support.h"
#include "textio/jconv.h"
#include "textutil/cp1251.h"

namespace tolkara::testing {
namespace {

class TextAnalyzerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadEntries(kSmallEntries); }

    std::string Run(const std::string& utf8Source) {
        return Cp1251ToUtf8(RunAnalysis(analyzer, Cp(utf8Source)));
    }

    TextAnalyzer analyzer;
};

TEST_F(TextAnalyzerTest, DefaultsAnnotateFormsWithCodesAndMarkUnknownWords) {
    EXPECT_EQ(Run("Стол, ходи столове маса.\n"),
              "Стол (Снмен), ходи (Гдс3е;Гпов2е) столове (Снмм0) маса (?).\r\n");
    analyzer.ShowUnknownWords = false;
    EXPECT_EQ(Run("маса стол"), "маса стол (Снмен)");
}

TEST_F(TextAnalyzerTest, RepeatedDescriptionIsWrittenOnlyAfterAnotherOne) {
    // да: two lemmas, one description; гори: A, B, A.
    EXPECT_EQ(Run("да гори"), "да (Неизм) гори (Снжм;Гдс3е;Снжм)");
}

TEST_F(TextAnalyzerTest, WordDescriptionsWhenFormsInfoIsOff) {
    analyzer.ShowFormsInfo = false;
    EXPECT_EQ(Run("ходи да гори"), "ходи (Гнп) да (Ч;Съюз) гори (Снж;Гнп)");
}

TEST_F(TextAnalyzerTest, ShortAndLongTextsWithoutRarity) {
    analyzer.DescType = 1;
    EXPECT_EQ(Run("столове"), "столове (мн.ч.)");
    analyzer.DescType = 2;
    EXPECT_EQ(Run("столове"), "столове (множествено число, нечленувано)");
    analyzer.DescType = 7;  // any other value writes the code, and rarity only goes with 0
    EXPECT_EQ(Run("столове"), "столове (Снмм)");
}

TEST_F(TextAnalyzerTest, MainFormLayout) {
    analyzer.ShowMainForms = true;
    analyzer.ShowFormsInfo = false;
    analyzer.ShowStatistics = true;
    std::string out = Run("да столове");
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "да (да:(Ч);да:(Съюз)) столове (стол:(Снм))");
    // да has two readings: known, not unambiguous.
    EXPECT_NE(out.find("Known words: 2 \t(100%)"), std::string::npos) << out;
    EXPECT_NE(out.find("Unambigous words: 1 \t(50%)"), std::string::npos) << out;

    analyzer.ShowFormsInfo = true;
    analyzer.ShowStatistics = false;
    analyzer.ShowAdditionalInfo = true;
    EXPECT_EQ(Run("бори ходи столове"),
              "бори (боря се:(речник,провер.,несв.):(Гдс3е)) ходи (ходя:(Гдс3е;Гпов2е)) "
              "столове (стол:(Снмм0))");
    analyzer.DescType = 1;
    EXPECT_EQ(Run("столове"), "столове (стол:(мн.ч.))");
}

// The additional information is asked for without the main forms: it follows the
// description of each reading, and a reading of a lemma without information shows none.
TEST_F(TextAnalyzerTest, AdditionalInfoInTheDescriptionLayout) {
    analyzer.ShowAdditionalInfo = true;
    EXPECT_EQ(Run("бори ходи"), "бори (Гдс3е:(речник,провер.,несв.)) ходи (Гдс3е;Гпов2е)");
    analyzer.ShowFormsInfo = false;
    EXPECT_EQ(Run("бори"), "бори (Гнп:(речник,провер.,несв.))");
}

TEST_F(TextAnalyzerTest, FoundWordWithoutDescriptionsCountsAsUnknown) {
    analyzer.ShowStatistics = true;
    std::string out = Run("иначе");
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "иначе");
    EXPECT_NE(out.find("Unknown words: 1 \t(100%)"), std::string::npos) << out;
}

TEST_F(TextAnalyzerTest, StatisticsBlock) {
    analyzer.ShowStatistics = true;
    EXPECT_EQ(Run("стол стол стол стол стол стол ходи маса"),
              "стол (Снмен) стол (Снмен) стол (Снмен) стол (Снмен) стол (Снмен) стол (Снмен) "
              "ходи (Гдс3е;Гпов2е) маса (?)\r\n\r\nStatistics\r\n\r\n"
              "Total words: 8\r\n"
              "Unknown words: 1 \t(12.5%)\r\n"
              "Known words: 7 \t(87.5%)\r\n"
              "Unambigous words: 6 \t(75%)\r\n");
    // No word at all: the shares are 0, not a division by zero.
    EXPECT_EQ(Run("12 - 3"),
              "12 - 3\r\n\r\nStatistics\r\n\r\nTotal words: 0\r\n"
              "Unknown words: 0 \t(0%)\r\nKnown words: 0 \t(0%)\r\nUnambigous words: 0 \t(0%)\r\n");
}

// Characters the encodings cannot hold become '?'; the statistics count them.
TEST_F(TextAnalyzerTest, StatisticsCountTheCharactersNotRepresentable) {
    analyzer.ShowStatistics = true;
    analyzer.InputConvType = JConv::UTF8;
    const std::string out = RunAnalysis(analyzer, "стол \xD1\x9D caf\xC3\xA9 \xF0\x9F\x98\x80\n");
    EXPECT_EQ(out.substr(0, 12), Cp("стол (Снмен)"));
    EXPECT_NE(out.find("Characters not representable (written as ?): 3\r\n"), std::string::npos)
        << out;
    // Into a DOS layout the punctuation of the text has no place either: « » — № are
    // lost on the way out and counted with the ѝ lost on the way in.
    analyzer.OutputConvType = JConv::DOSRus;
    const std::string dos = RunAnalysis(analyzer, "«стол» \xD1\x9D — №1\n");
    EXPECT_EQ(dos.substr(0, 5), "?\xE1\xE2\xAE\xAB");
    EXPECT_NE(dos.find("Characters not representable (written as ?): 5\r\n"), std::string::npos)
        << dos;
    analyzer.InputConvType = JConv::NoConv;
    analyzer.OutputConvType = JConv::NoConv;
    EXPECT_EQ(RunAnalysis(analyzer, Cp("стол\n")).find("not representable"), std::string::npos);
}

TEST_F(TextAnalyzerTest, JoinedWordsAreAnnotatedAfterTheirLastPart) {
    EXPECT_EQ(Run("гла-\r\nва ма-\nса"), "гла-\r\nва (Снжен) ма (?)-\r\nса (?)");
}

TEST_F(TextAnalyzerTest, LongAnnotationIsCutWithAMark) {
    analyzer.DescType = 2;
    std::string out = RunAnalysis(analyzer, Cp("тест."));
    const std::string open = Cp("тест (");
    ASSERT_EQ(out.compare(0, open.size(), open), 0);
    const std::string annotation = out.substr(open.size(), out.size() - open.size() - 2);
    EXPECT_EQ(annotation.size(), BaseAnalyzer::kBufferSize);
    EXPECT_EQ(annotation.substr(annotation.size() - 3), "...");
    EXPECT_EQ(out.substr(out.size() - 2), ").");
}

// The same text in every encoding gives the same annotation in that encoding.
TEST_F(TextAnalyzerTest, EveryEncodingInAndOut) {
    const std::string source = Cp("Стол, ходи маса.\n");
    const std::string expected = RunAnalysis(analyzer, source);
    for (int type = JConv::NoConv; type < JConv::TypeCount; ++type) {
        SCOPED_TRACE(type);
        auto encode = [&](const std::string& text) {
            if (type == JConv::UTF8)
                return Cp1251ToUtf8(text);
            std::string out = text;
            for (char& c : out) {
                unsigned char b = static_cast<unsigned char>(c);
                JConv::Translate(b, JConv::WinCyr, static_cast<JConv::Type>(type));
                c = static_cast<char>(b);
            }
            return out;
        };
        analyzer.InputConvType = analyzer.OutputConvType = static_cast<JConv::Type>(type);
        std::string in = encode(source);
        if (type == JConv::UTF8)
            in = "\xEF\xBB\xBF" + in;  // a byte-order mark is skipped
        EXPECT_EQ(RunAnalysis(analyzer, in), encode(expected));
    }
}

}  // namespace
}  // namespace tolkara::testing
