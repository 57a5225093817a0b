// Golden files: a real text of some thousand words through each analysis with the test
// dictionary, compared byte for byte with results checked by hand once. Run with
// TOLKARA_UPDATE_GOLDEN=1 to write the results into tests/fixtures/analysis/golden
// (then read them through before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "analysis/all_forms_analyzer.h"
#include "analysis/freq_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/latin_cyr_conversion.h"
#include "analysis/text_analyzer.h"
#include "analysis/unknown_words_analyzer.h"
#include "tests/analysis/test_support.h"

namespace tolkara::testing {
namespace {

class GoldenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadTestDictionary(); }

    // Runs the analysis over the fixture and compares with the golden file.
    void Check(BaseAnalyzer& analyzer, const std::string& source, const std::string& golden) {
        ScratchDir dir;
        std::string result = dir.Path("result.txt");
        ASSERT_EQ(analyzer.Perform(source.c_str(), result.c_str(), nullptr, nullptr), 0);
        std::string actual = ReadBytes(result);
        std::string goldenPath = std::string(TOLKARA_FIXTURES_DIR) + "/analysis/golden/" + golden;
        if (std::getenv("TOLKARA_UPDATE_GOLDEN")) {
            std::filesystem::create_directories(std::filesystem::path(goldenPath).parent_path());
            WriteBytes(goldenPath, actual);
            return;
        }
        ASSERT_TRUE(Exists(goldenPath)) << goldenPath;
        EXPECT_TRUE(actual == ReadBytes(goldenPath)) << "differs from " << goldenPath;
    }

    std::string proverbs = std::string(TOLKARA_FIXTURES_DIR) + "/bg_proverbs.txt";
    std::string latin = std::string(TOLKARA_FIXTURES_DIR) + "/analysis/proverbs-latin.txt";
};

TEST_F(GoldenTest, TextAnalysisWithStatistics) {
    TextAnalyzer analyzer;
    analyzer.InputConvType = analyzer.OutputConvType = JConv::UTF8;
    analyzer.ShowStatistics = true;
    Check(analyzer, proverbs, "text-analysis.txt");
}

TEST_F(GoldenTest, TextAnalysisWithMainFormsAndShortDescriptions) {
    TextAnalyzer analyzer;
    analyzer.InputConvType = analyzer.OutputConvType = JConv::UTF8;
    analyzer.ShowMainForms = true;
    analyzer.ShowAdditionalInfo = true;
    analyzer.DescType = 1;
    Check(analyzer, proverbs, "text-analysis-main-forms.txt");
}

TEST_F(GoldenTest, WordFrequency) {
    FreqAnalyzer analyzer;
    analyzer.InputConvType = analyzer.OutputConvType = JConv::UTF8;
    Check(analyzer, proverbs, "word-frequency.txt");
}

TEST_F(GoldenTest, WordOccurrences) {
    UnknownWordsAnalyzer analyzer;
    analyzer.InputConvType = analyzer.OutputConvType = JConv::UTF8;
    Check(analyzer, proverbs, "word-occurrences.txt");
}

TEST_F(GoldenTest, LatinConversion) {
    LatinCyrConversionOptions analyzer;
    Check(analyzer, latin, "latin-conversion-cp1251.txt");
}

TEST_F(GoldenTest, WordGroupFrequency) {
    GroupFreqAnalyzer analyzer;
    analyzer.InputConvType = analyzer.OutputConvType = JConv::UTF8;
    Check(analyzer, proverbs, "word-group-frequency.txt");
}

TEST_F(GoldenTest, AllWordForms) {
    AllFormsAnalyzer analyzer;
    analyzer.InputConvType = analyzer.OutputConvType = JConv::UTF8;
    Check(analyzer, proverbs, "all-word-forms.txt");
}

}  // namespace
}  // namespace tolkara::testing
