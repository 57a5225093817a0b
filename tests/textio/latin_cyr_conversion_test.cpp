#include "textio/latin_cyr_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_dictionary.h"
#include "test_files.h"
#include "textio/latin_cyr.h"
#include "textio/source_reader.h"
#include "textio/word_choice.h"
#include "textio/word_prompt.h"
#include "textutil/cp1251.h"
#include "textutil/indicator.h"

namespace {

using tolkara::Cp1251ToUtf8;
using A = WordChoiceAction;

class LatinCyrConversionTest : public ::testing::Test {
  protected:
    void SetUp() override { LoadTestWords({"софия", "жар", "йар", "шапка", "щом"}); }
    void TearDown() override { TreeDictionary::GetInstance()->Clear(); }

    // Converts a text (UTF-8 in, UTF-8 out) with the given answers.
    std::string Convert(const std::string& text, bool prompt, std::vector<A> script = {},
                        LatinCyrConverter* used = nullptr) {
        std::istringstream in(tolkara::Utf8ToCp1251(text));
        std::ostringstream out;
        tolkara::SourceReader reader(in, JConv::NoConv);
        JConv output(JConv::WinCyr, JConv::NoConv);
        output.Out = &out;
        ScriptedWordPrompt answers(std::move(script));
        LatinCyrConverter converter(prompt, &answers);
        converter.Convert(reader, output, static_cast<std::int64_t>(in.str().size()), nullptr);
        EXPECT_TRUE(answers.Script.empty()) << "answers left for " << text;
        if (used) {
            used->Total = converter.Total;
            used->Found = converter.Found;
            used->Unknown = converter.Unknown;
        }
        shown = answers.Shown;
        return Cp1251ToUtf8(out.str());
    }

    std::vector<WordChoiceView> shown;
};

TEST_F(LatinCyrConversionTest, DecidesOneWord) {
    struct Case {
        const char* latin;
        bool prompt;
        std::vector<A> script;
        std::string want;
        short result;
        size_t asked;
    };
    const Case cases[] = {
        {"sofia", false, {}, "софия", 1, 0},
        {"Sofia", false, {}, "софия", 1, 0},  // suggestions are the searched, lower-case form
        {"jar", false, {}, "жар|йар", 2, 0},
        {"xyz", false, {}, "xyz", 0, 0},
        {"sofia", true, {}, "софия", 1, 0},  // one reading: nothing to ask
        {"xyz", true, {A::Pressed(A::Replace, tolkara::Utf8ToCp1251("икс"))}, "икс", 1, 1},
        {"jar", true, {A::Picked(1)}, "йар", 1, 1},
        {"jar", true, {A()}, "жар|йар", 2, 1},
        {"xyz", true, {A()}, "xyz", 0, 1},
    };
    for (const auto& c : cases) {
        ScriptedWordPrompt answers(c.script);
        LatinCyrConverter converter(c.prompt, &answers);
        PreviewBuffer preview(255);
        for (char ch : std::string("before ") + c.latin)
            preview.AddChar(ch);
        UserDictionary dictionary;
        std::ostringstream out;
        JConv output(JConv::WinCyr, JConv::NoConv);
        output.Out = &out;
        EXPECT_EQ(converter.AnalyzeWord(&preview, &dictionary, c.latin, output), c.result)
            << c.latin;
        EXPECT_EQ(Cp1251ToUtf8(out.str()), c.want) << c.latin;
        ASSERT_EQ(answers.Shown.size(), c.asked) << c.latin;
        if (c.asked) {
            const WordChoiceView& view = answers.Shown[0];
            EXPECT_EQ(view.Original, c.latin);
            EXPECT_EQ(view.Context, std::string("before ") + c.latin);
            EXPECT_EQ(view.Caption,
                      c.result == 0 || c.want == "икс" ? "Unknown word" : "Ambigous word");
        }
    }
}

TEST_F(LatinCyrConversionTest, CopiesEverythingButLatinWords) {
    LatinCyrConverter counts(false, nullptr);
    EXPECT_EQ(
        Convert("sofia, jar xyz!\r\n12 шапка\t[apka -- ]om\r\n\xC2\xBB sht", false, {}, &counts),
        "софия, жар|йар xyz!\r\n12 шапка\tшапка -- щом\r\n\xC2\xBB sht");
    EXPECT_EQ(counts.Total, 6u);
    EXPECT_EQ(counts.Found, 4u);
    EXPECT_EQ(counts.Unknown, 2u);
    EXPECT_EQ(Convert("", false), "");
    EXPECT_EQ(Convert("12.5, 7!\n", false), "12.5, 7!\n");
    EXPECT_EQ(Convert("end sofia", false), "end софия");  // no line end after the word
}

TEST_F(LatinCyrConversionTest, RemembersAddAndIgnoreForTheRun) {
    const std::string kIks = tolkara::Utf8ToCp1251("икс");
    LatinCyrConverter counts(false, nullptr);
    std::string out = Convert("xyz qq xyz Xyz qq jar jar", true,
                              {A::Pressed(A::Add, kIks),     // xyz -> икс from now on
                               A::Pressed(A::Ignore, "qq"),  // qq stays qq
                               A(),                          // Xyz is another word
                               A::Picked(0), A::Picked(1)},  // jar is asked each time
                              &counts);
    EXPECT_EQ(out, "икс qq икс Xyz qq жар йар");
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[2].Original, "Xyz");
    EXPECT_EQ(counts.Total, 7u);
    EXPECT_EQ(counts.Found, 4u);    // the first xyz, the first qq, both jar
    EXPECT_EQ(counts.Unknown, 1u);  // Xyz; the remembered words count in Total only
}

TEST_F(LatinCyrConversionTest, CutsVeryLongWords) {
    std::string run(300, 'y');
    std::string out = Convert(run + " sofia", false);
    EXPECT_EQ(out, run + " софия");  // nothing known, nothing lost
}

TEST_F(LatinCyrConversionTest, ReportsProgressEveryTenWords) {
    struct Recorder : Indicator {
        std::vector<std::string> texts;
        std::vector<double> percents;
        void Begin(const char*) override {}
        void End(const char*) override {}
        void DisplayText(const char* t) override { texts.push_back(t); }
        void DisplayPercent(double p) override { percents.push_back(p); }
        void SetHeading(const char*) override {}
    } recorder;
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "sofia ";  // 6 bytes a word
    std::istringstream in(text);
    std::ostringstream out;
    tolkara::SourceReader reader(in, JConv::NoConv);
    JConv output(JConv::WinCyr, JConv::NoConv);
    output.Out = &out;
    LatinCyrConverter converter(false, nullptr);
    converter.Convert(reader, output, static_cast<std::int64_t>(text.size()), &recorder);
    // Every byte while the total is a multiple of ten: bytes 1-5 (total 0), the blank
    // after word 10 and the five letters of word 11; then word 11 counts.
    ASSERT_EQ(recorder.texts.size(), 11u);
    EXPECT_EQ(recorder.texts[0], "0 total, 0 found, 0 unknown");
    EXPECT_EQ(recorder.texts[5], "10 total, 10 found, 0 unknown");
    EXPECT_EQ(recorder.texts[10], "10 total, 10 found, 0 unknown");
    ASSERT_EQ(recorder.percents.size(), 11u);
    EXPECT_NEAR(recorder.percents[5], 60 * 100.0 / 72, 1e-9);
}

}  // namespace
