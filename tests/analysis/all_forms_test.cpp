// All word forms: one line per lemma of every known word.
#include <gtest/gtest.h>

#include <string>

#include "analysis/all_forms_analyzer.h"
#include "tests/analysis/small_lexicon.h"
#include "tests/analysis/test_support.h"
#include "textutil/cp1251.h"

namespace tolkara::testing {
namespace {

class AllFormsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadEntries(kSmallEntries); }

    std::string Run(const std::string& utf8Source) {
        return Cp1251ToUtf8(RunAnalysis(analyzer, Cp(utf8Source)));
    }

    AllFormsAnalyzer analyzer;
};

TEST_F(AllFormsTest, ParadigmOfEveryLemmaOfEveryKnownWord) {
    EXPECT_EQ(Run("Стола маса"), "стол (Снмен) стола (Снмеч) столове (Снмм) \r\n");
    EXPECT_EQ(Run("да"), "да (Неизм) \r\nда (Неизм) \r\n");
    // Two lemmas, two lines; forms by ascending form description index.
    EXPECT_EQ(Run("гори"),
              "гора (Снжен) гори (Снжм) \r\nгори (Снжм) горя (Гдс1е) гори (Гдс3е) \r\n");
    EXPECT_EQ(Run("иначе иначе"), "иначе\r\nиначе\r\n");  // forms without a description run on
    EXPECT_EQ(Run("маса 12"), "");
}

TEST_F(AllFormsTest, KnownJoinedWordGivesItsOwnParadigm) {
    EXPECT_EQ(Run("гла-\nва"), "глава (Снжен) главата (Снжеч) глави (Снжм) \r\n");
}

}  // namespace
}  // namespace tolkara::testing
