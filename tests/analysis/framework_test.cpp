// The standard loop, the result codes, the list of analyses and their settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/all_forms_analyzer.h"
#include "analysis/analyze_info.h"
#include "analysis/base_analyzer.h"
#include "analysis/freq_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/latin_cyr_conversion.h"
#include "analysis/text_analyzer.h"
#include "analysis/unknown_words_analyzer.h"
#include "config/memory_config_file.h"
#include "tests/analysis/test_support.h"
#include "textio/token.h"

namespace tolkara::testing {
namespace {

// Records every hook call; a word is known when it is in `Known`.
class RecordingAnalyzer : public BaseAnalyzer {
  public:
    struct Call {
        std::string text;
        unsigned long line;
        bool final;
    };
    void Edit(AnalyzerOptionsEditor*) override {}
    void Save(TConfigFile&) override {}
    void Load(TConfigFile&) override {}
    short Process(JConv&, const Token* token, unsigned long line, char* buffer,
                  bool final) override {
        calls.push_back({token->Text, line, final});
        std::string text = token->Text;
        bool known = Known.count(text) > 0;
        std::string mark = (known ? "+" : "-") + text + (final ? "!" : "?");
        std::snprintf(buffer, kBufferSize + 1, "%s", mark.c_str());
        return known ? Known[text] : 0;
    }
    void ProcessAny(JConv&, const Token* token, char*) override {
        any.push_back(token->Text ? token->Text : "");
    }
    void OutputResult(JConv&, char* buffer) override { results.push_back(buffer); }
    void OutputResults(JConv&, char*, Count& count) override {
        finalCount = count;
        ++outputResultsCalls;
    }

    std::map<std::string, short> Known;
    std::vector<Call> calls;
    std::vector<std::string> any;
    std::vector<std::string> results;
    Count finalCount;
    int outputResultsCalls = 0;
};

class FrameworkTest : public ::testing::Test {
  protected:
    ScratchDir dir;
    std::string src = dir.Path("source.txt");
    std::string dst = dir.Path("result.txt");
};

TEST_F(FrameworkTest, EmptyOrMissingSourceGivesCode2WithoutCreatingTheDestination) {
    RecordingAnalyzer analyzer;
    WriteBytes(src, "");
    EXPECT_EQ(analyzer.Perform(src.c_str(), dst.c_str(), nullptr, nullptr), 2);
    EXPECT_FALSE(Exists(dst));

    std::string missing = dir.Path("missing.txt");
    EXPECT_EQ(analyzer.Perform(missing.c_str(), dst.c_str(), nullptr, nullptr), 2);
    EXPECT_FALSE(Exists(dst));
    EXPECT_NE(analyzer.LastOutcome().Error.find(missing), std::string::npos);
    EXPECT_EQ(analyzer.outputResultsCalls, 0);
}

TEST_F(FrameworkTest, UnwritableDestinationGivesCode3AndLeavesTheSourceAlone) {
    RecordingAnalyzer analyzer;
    WriteBytes(src, Cp("дума\n"));
    std::string bad = dir.Path("no-such-folder/result.txt");
    EXPECT_EQ(analyzer.Perform(src.c_str(), bad.c_str(), nullptr, nullptr), 3);
    EXPECT_EQ(analyzer.Perform(src.c_str(), dir.Dir().c_str(), nullptr, nullptr), 3);
    EXPECT_TRUE(analyzer.calls.empty());
    EXPECT_EQ(ReadBytes(src), Cp("дума\n"));
}

// Every analysis refuses a destination that is its source, however it is named,
// before either file is touched.
TEST_F(FrameworkTest, SameFileAsSourceIsRefusedWithCode3ByEveryAnalysis) {
    const std::string text = Cp("Ум има, разум няма.\n");
    WriteBytes(src, text);
    std::filesystem::create_directory(dir.Path("sub"));
    std::filesystem::create_hard_link(src, dir.Path("hard.txt"));
    std::filesystem::create_symlink(src, dir.Path("soft.txt"));
    const std::string aliases[] = {src, dir.Path("sub/../source.txt"), dir.Path("hard.txt"),
                                   dir.Path("soft.txt")};
    std::unique_ptr<AnalyzeInfoArray> list(CreateAnalyzeInfoArray());
    for (int i = 0; i < list->Size; ++i) {
        for (const std::string& alias : aliases) {
            SCOPED_TRACE((*list)[i]->Name + std::string(" -> ") + alias);
            EXPECT_EQ((*list)[i]->Perform(src.c_str(), alias.c_str(), nullptr, nullptr), 3);
            EXPECT_EQ(ReadBytes(src), text);
        }
    }
    // A destination that does not exist yet but names the source's path.
    std::string missing = dir.Path("missing.txt");
    std::string alias = dir.Path("sub/../missing.txt");
    EXPECT_EQ((*list)[0]->Perform(missing.c_str(), alias.c_str(), nullptr, nullptr), 3);
    EXPECT_FALSE(Exists(missing));
}

TEST_F(FrameworkTest, SourceWithoutWordsRunsToTheEndWithZeroCounters) {
    RecordingAnalyzer analyzer;
    WriteBytes(src, "12, 3.\r\n!");
    EXPECT_EQ(analyzer.Perform(src.c_str(), dst.c_str(), nullptr, nullptr), 0);
    EXPECT_TRUE(analyzer.calls.empty());
    EXPECT_EQ(analyzer.any, (std::vector<std::string>{"12", ",", " ", "3", ".", "\n", "!"}));
    EXPECT_EQ(analyzer.outputResultsCalls, 1);
    EXPECT_EQ(analyzer.finalCount.Total, 0u);
    EXPECT_EQ(analyzer.finalCount.Found, 0u);
}

TEST_F(FrameworkTest, HyphenatedWordKnownAsJoinedIsOneWordAndKeepsLineNumbers) {
    RecordingAnalyzer analyzer;
    analyzer.Known[Cp("глава")] = 1;
    WriteBytes(src, Cp("гла-\r\nва и\r\nум\r\n"));
    ASSERT_EQ(analyzer.Perform(src.c_str(), dst.c_str(), nullptr, nullptr), 0);
    ASSERT_GE(analyzer.calls.size(), 3u);
    EXPECT_EQ(analyzer.calls[0].text, Cp("глава"));
    EXPECT_FALSE(analyzer.calls[0].final);
    EXPECT_EQ(analyzer.calls[0].line, 1u);
    // The rest of the joined word reaches ProcessAny only.
    EXPECT_EQ(analyzer.any, (std::vector<std::string>{Cp("гла"), "-", "\n", Cp("ва"), " ", Cp("и"),
                                                      "\n", Cp("ум"), "\n"}));
    EXPECT_EQ(analyzer.calls[1].text, Cp("и"));
    EXPECT_EQ(analyzer.calls[1].line, 2u);
    EXPECT_EQ(analyzer.calls[2].text, Cp("ум"));
    EXPECT_EQ(analyzer.calls[2].line, 3u);
    EXPECT_EQ(analyzer.finalCount.Total, 3u);
    EXPECT_EQ(analyzer.finalCount.Found, 1u);
    EXPECT_EQ(analyzer.finalCount.Unambiguous, 1u);
    EXPECT_EQ(analyzer.finalCount.Unknown, 2u);
}

TEST_F(FrameworkTest, UnknownJoinedWordsFallBackToThePlainWord) {
    RecordingAnalyzer analyzer;
    analyzer.Known[Cp("гла")] = 2;
    WriteBytes(src, Cp("гла-\nва"));
    ASSERT_EQ(analyzer.Perform(src.c_str(), dst.c_str(), nullptr, nullptr), 0);
    std::vector<std::string> tried;
    for (const auto& call : analyzer.calls)
        tried.push_back(call.text + (call.final ? "!" : "?"));
    EXPECT_EQ(tried,
              (std::vector<std::string>{Cp("глава?"), Cp("гла-ва?"), Cp("гла!"), Cp("ва!")}));
    // Only the plain attempt's text reaches OutputResult.
    EXPECT_EQ(analyzer.results, (std::vector<std::string>{Cp("+гла!"), Cp("-ва!")}));
    EXPECT_EQ(analyzer.finalCount.Total, 2u);
    EXPECT_EQ(analyzer.finalCount.Found, 1u);
    EXPECT_EQ(analyzer.finalCount.Unambiguous, 0u);  // 2 readings
    EXPECT_EQ(analyzer.calls[3].line, 2u);
}

TEST_F(FrameworkTest, ProgressIsReportedAfterEveryTokenWhileTheTotalIsAMultipleOfTen) {
    RecordingAnalyzer analyzer;
    analyzer.Known[Cp("а")] = 1;
    std::string text = " ";
    for (int i = 0; i < 25; ++i)
        text += Cp(i % 2 ? "б " : "а ");
    WriteBytes(src, text);
    RecordingIndicator indicator;
    ASSERT_EQ(analyzer.Perform(src.c_str(), dst.c_str(), nullptr, &indicator), 0);
    EXPECT_EQ(indicator.Texts, (std::vector<std::string>{
                                   "0 total, 0 found, 0 unknown", "10 total, 5 found, 5 unknown",
                                   "10 total, 5 found, 5 unknown", "20 total, 10 found, 10 unknown",
                                   "20 total, 10 found, 10 unknown"}));
    ASSERT_EQ(indicator.Percents.size(), 5u);
    for (double p : indicator.Percents) {
        EXPECT_GE(p, 0.0);
        EXPECT_LE(p, 100.0);
    }
}

TEST(AnalyzeInfoArray, SixAnalysesInTheirOrderWithTheirAbilities) {
    std::unique_ptr<AnalyzeInfoArray> list(CreateAnalyzeInfoArray());
    ASSERT_EQ(list->Size, 6);
    struct Expected {
        const char* name;
        bool canEdit, inConv, outConv;
    } expected[] = {
        {"Text analysis", true, true, true},        {"Word frequency", true, true, true},
        {"Words occurances", true, true, true},     {"Latin conversion", true, false, false},
        {"Word group frequency", true, true, true}, {"All word forms", false, true, true},
    };
    for (int i = 0; i < 6; ++i) {
        AnalyzeInfo* info = (*list)[i];
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->Name, expected[i].name);
        ASSERT_NE(info->Analyzer, nullptr);
        EXPECT_EQ(info->Analyzer->CanEdit(), expected[i].canEdit) << i;
        EXPECT_EQ(info->Analyzer->CanSetInConv(), expected[i].inConv) << i;
        EXPECT_EQ(info->Analyzer->CanSetOutConv(), expected[i].outConv) << i;
        EXPECT_FALSE(info->Analyzer->ShouldOutputAllInput());
    }
    EXPECT_NE(dynamic_cast<TextAnalyzer*>((*list)[0]->Analyzer), nullptr);
    EXPECT_NE(dynamic_cast<FreqAnalyzer*>((*list)[1]->Analyzer), nullptr);
    EXPECT_NE(dynamic_cast<UnknownWordsAnalyzer*>((*list)[2]->Analyzer), nullptr);
    EXPECT_NE(dynamic_cast<LatinCyrConversionOptions*>((*list)[3]->Analyzer), nullptr);
    EXPECT_NE(dynamic_cast<GroupFreqAnalyzer*>((*list)[4]->Analyzer), nullptr);
    EXPECT_NE(dynamic_cast<AllFormsAnalyzer*>((*list)[5]->Analyzer), nullptr);
    EXPECT_EQ((*list)[-1], nullptr);
    EXPECT_EQ((*list)[6], nullptr);
}

TEST(AnalyzeInfoArray, SelectionIsKeptOnlyForValidIndexes) {
    AnalyzeInfoArray list(3);
    EXPECT_EQ(list.Current, 0);
    EXPECT_EQ(list[0]->Name, nullptr);
    EXPECT_EQ(list[0]->Analyzer, nullptr);
    list.SetCurrent(2);
    list.SetCurrent(3);
    list.SetCurrent(-1);
    EXPECT_EQ(list.Current, 2);

    MemoryConfigFile store;
    list.Save(store);
    EXPECT_EQ(store.ReadInteger("Analyze", "Type", -5), 2);
    store.WriteInteger("Analyze", "Type", 99);
    AnalyzeInfoArray fresh(3);
    fresh.Load(store);
    EXPECT_EQ(fresh.Current, 0);  // 99 is no analysis: the first stays selected
    store.WriteInteger("Analyze", "Type", 1);
    fresh.Load(store);
    EXPECT_EQ(fresh.Current, 1);
}

TEST(AnalyzeInfo, EntryWithoutAnalyzerAnswersCode1AndIgnoresTheRest) {
    AnalyzeInfo info("Nothing", nullptr);
    MemoryConfigFile store;
    info.Save(store);
    info.Load(store);
    info.ExecuteOptionsDialog(nullptr);
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(info.Perform("a", "b", nullptr, nullptr), 1);
    info.SetName("Renamed");
    EXPECT_STREQ(info.Name, "Renamed");
    info.SetOptions(new AllFormsAnalyzer);
    EXPECT_NE(info.Analyzer, nullptr);
}

// What each analysis writes, in which section, with the defaults of a fresh start.
TEST(AnalysisSettings, EachAnalysisSavesItsKeysWithTheirDefaults) {
    std::unique_ptr<AnalyzeInfoArray> list(CreateAnalyzeInfoArray());
    MemoryConfigFile store;
    list->Save(store);
    struct Key {
        const char* section;
        const char* key;
        const char* text;  // booleans as stored
        int number;        // integers
    } keys[] = {
        {"Analyze", "Type", nullptr, 0},
        {"TextAnalyze", "ShowFormsInfo", "yes", 0},
        {"TextAnalyze", "ShowStatistics", "no", 0},
        {"TextAnalyze", "ShowUnknownWords", "yes", 0},
        {"TextAnalyze", "ShowMainForms", "no", 0},
        {"TextAnalyze", "ShowAdditionalInfo", "no", 0},
        {"TextAnalyze", "DescType", nullptr, 0},
        {"TextAnalyze", "InputConvType", nullptr, 0},
        {"TextAnalyze", "OutputConvType", nullptr, 0},
        {"FrequencyAnalyze", "SortType", nullptr, 2},
        {"FrequencyAnalyze", "Ascending", "no", 0},
        {"FrequencyAnalyze", "InputConvType", nullptr, 0},
        {"FrequencyAnalyze", "OutputConvType", nullptr, 0},
        {"UnknownWordsAnalyze", "SortWords", "yes", 0},
        {"UnknownWordsAnalyze", "MainFormsOnly", "no", 0},
        {"UnknownWordsAnalyze", "KnownWords", "no", 0},
        {"UnknownWordsAnalyze", "OutputLineNumbers", "yes", 0},
        {"UnknownWordsAnalyze", "OutputDuplicatedWords", "yes", 0},
        {"UnknownWordsAnalyze", "InputConvType", nullptr, 0},
        {"UnknownWordsAnalyze", "OutputConvType", nullptr, 0},
        {"LatynCyrConversion", "PromptUnknownWords", "no", 0},
        {"LatynCyrConversion", "InputConvType", nullptr, 0},
        {"LatynCyrConversion", "OutputConvType", nullptr, 0},
        {"GroupFrequencyAnalyze", "PromptUnknownWords", "no", 0},
        {"GroupFrequencyAnalyze", "InputConvType", nullptr, 0},
        {"GroupFrequencyAnalyze", "OutputConvType", nullptr, 0},
        {"AllFormsAnalyze", "InputConvType", nullptr, 0},
        {"AllFormsAnalyze", "OutputConvType", nullptr, 0},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(std::string(k.section) + "/" + k.key);
        ASSERT_TRUE(store.HasValue(k.section, k.key));
        if (k.text)
            EXPECT_EQ(store.ReadString(k.section, k.key, ""), k.text);
        else
            EXPECT_EQ(store.ReadInteger(k.section, k.key, -1), k.number);
    }
    EXPECT_EQ(store.Size(), sizeof keys / sizeof keys[0]);
}

TEST(AnalysisSettings, LoadReadsStoredValuesAndKeepsCurrentOnesForMissingKeys) {
    MemoryConfigFile store;
    store.WriteString("TextAnalyze", "ShowStatistics", "On");
    store.WriteInteger("TextAnalyze", "DescType", 2);
    store.WriteInteger("TextAnalyze", "OutputConvType", 7);  // kept as read
    store.WriteInteger("FrequencyAnalyze", "SortType", 1);
    store.WriteString("FrequencyAnalyze", "Ascending", "TRUE");
    store.WriteString("UnknownWordsAnalyze", "KnownWords", "yes");
    store.WriteString("UnknownWordsAnalyze", "SortWords", "maybe");  // not a boolean
    store.WriteString("LatynCyrConversion", "PromptUnknownWords", "1");
    store.WriteString("GroupFrequencyAnalyze", "PromptUnknownWords", "yes");
    store.WriteInteger("GroupFrequencyAnalyze", "InputConvType", 5);
    store.WriteInteger("AllFormsAnalyze", "InputConvType", 2);
    store.WriteInteger("Analyze", "Type", 4);

    std::unique_ptr<AnalyzeInfoArray> list(CreateAnalyzeInfoArray());
    list->Load(store);
    EXPECT_EQ(list->Current, 4);
    auto* text = static_cast<TextAnalyzer*>((*list)[0]->Analyzer);
    EXPECT_TRUE(text->ShowStatistics);
    EXPECT_TRUE(text->ShowFormsInfo);
    EXPECT_EQ(text->DescType, 2);
    EXPECT_EQ(static_cast<int>(text->OutputConvType), 7);
    EXPECT_EQ(text->InputConvType, JConv::NoConv);
    auto* freq = static_cast<FreqAnalyzer*>((*list)[1]->Analyzer);
    EXPECT_EQ(freq->SortType, 1);
    EXPECT_TRUE(freq->Ascending);
    auto* words = static_cast<UnknownWordsAnalyzer*>((*list)[2]->Analyzer);
    EXPECT_TRUE(words->KnownWords);
    EXPECT_TRUE(words->SortWords);
    EXPECT_TRUE(static_cast<LatinCyrConversionOptions*>((*list)[3]->Analyzer)->PromptUnknownWords);
    auto* groups = static_cast<GroupFreqAnalyzer*>((*list)[4]->Analyzer);
    EXPECT_TRUE(groups->PromptUnknownWords);
    EXPECT_EQ(groups->InputConvType, JConv::UTF8);
    EXPECT_EQ((*list)[5]->Analyzer->InputConvType, JConv::DOSRus);
}

}  // namespace
}  // namespace tolkara::testing

namespace tolkara::testing {
namespace {

// Every analysis takes arbitrary bytes (binary files, broken UTF-8, endless letters)
// without a crash, and refuses a folder as its source.
TEST(AnalysisRobustness, BinaryInputAndFoldersInEveryEncoding) {
    LoadTestDictionary();
    std::string noise;
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(state >> 16);
    }
    noise += std::string(700, '\xE0') + "-\n" + std::string(600, 'x');
    ScratchDir dir;
    const std::string source = dir.Path("noise.bin"), result = dir.Path("result.txt");
    WriteBytes(source, noise);
    std::unique_ptr<AnalyzeInfoArray> list(CreateAnalyzeInfoArray());
    for (int i = 0; i < list->Size; ++i) {
        BaseAnalyzer* analyzer = (*list)[i]->Analyzer;
        for (int type = 0; type < JConv::TypeCount; ++type) {
            SCOPED_TRACE(std::string((*list)[i]->Name) + " " + std::to_string(type));
            analyzer->InputConvType = analyzer->OutputConvType = static_cast<JConv::Type>(type);
            EXPECT_EQ(analyzer->Perform(source.c_str(), result.c_str(), nullptr, nullptr), 0);
        }
        EXPECT_EQ(analyzer->Perform(dir.Dir().c_str(), result.c_str(), nullptr, nullptr), 2);
    }
}

}  // namespace
}  // namespace tolkara::testing
