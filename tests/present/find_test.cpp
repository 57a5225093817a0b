// Finding words: the query as typed, patterns, the form index, the edit cost of a
// misspelling and the order of suggestions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/form_index.h"
#include "present/frequency_rank.h"
#include "present/query.h"
#include "present/suggest.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

using tolkara::Cp1251ToUtf8;
using tolkara::Utf8ToCp1251;
using tolkara::test::AddLemma;
using tolkara::test::Dict;
using tolkara::test::FormSpec;

namespace {

using Strings = std::vector<std::string>;

Strings Utf8(const std::vector<std::string>& cp1251) {
    Strings out;
    for (const std::string& s : cp1251)
        out.push_back(Cp1251ToUtf8(s));
    return out;
}

TEST(Query, CleansWhatWasTyped) {
    struct Case {
        const char* typed;
        const char* text;
        bool pattern;
    } cases[] = {
        {"  стол \t", "стол", false}, {"сто\u0301л", "стол", false},  // a combining acute
        {"ст|ол", "стол", false},  // the program's own stress mark
        {"\u045D", "и", false},    // ѝ
        {"\u0450", "е", false},    // ѐ
        {"сто*", "сто*", true},       {"*ост", "*ост", true},        {"к?ща", "к?ща", true},
    };
    for (const Case& c : cases) {
        tolkara::Query q;
        std::string error;
        ASSERT_TRUE(tolkara::ParseQuery(c.typed, q, error)) << c.typed << ": " << error;
        EXPECT_EQ(Cp1251ToUtf8(q.Text), c.text) << c.typed;
        EXPECT_EQ(q.Pattern, c.pattern) << c.typed;
        EXPECT_FALSE(q.Latin) << c.typed;
        EXPECT_EQ(Utf8(q.Readings), Strings{c.text}) << c.typed;
    }
    for (const char* bad : {"", "   ", "\u0301", "\xff\xfe", "日本"}) {
        tolkara::Query q;
        std::string error;
        EXPECT_FALSE(tolkara::ParseQuery(bad, q, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Query, LatinLettersAreReadAsCyrillic) {
    struct Case {
        const char* typed;
        const char* reading;  // one of the readings
    } cases[] = {
        {"kniga", "книга"}, {"chovek", "човек"}, {"shtastie", "щастие"}, {"Sofia", "София"}};
    for (const Case& c : cases) {
        tolkara::Query q;
        std::string error;
        ASSERT_TRUE(tolkara::ParseQuery(c.typed, q, error)) << error;
        EXPECT_TRUE(q.Latin);
        const Strings readings = Utf8(q.Readings);
        EXPECT_NE(std::find(readings.begin(), readings.end(), c.reading), readings.end())
            << c.typed << " has " << readings.size() << " readings";
    }
    // Mixed scripts are not a Latin word.
    tolkara::Query q;
    std::string error;
    ASSERT_TRUE(tolkara::ParseQuery("стоl", q, error));
    EXPECT_FALSE(q.Latin);
}

TEST(Pattern, StarAndQuestionMark) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"сто*", "стол", true},     {"сто*", "сто", true},
        {"сто*", "ст", false},      {"*ост", "радост", true},
        {"*ост", "ост", true},      {"*ост", "остро", false},
        {"с?л", "сол", true},       {"с?л", "сл", false},
        {"с?л", "стол", false},     {"*", "", true},
        {"?", "", false},           {"а*б*в", "аxбyв", true},
        {"а*б*в", "аxбyвz", false}, {"**о**", "о", true},
        {"стол", "стол", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tolkara::MatchPattern(Utf8ToCp1251(c.pattern), Utf8ToCp1251(c.text)), c.match)
            << c.pattern << " ~ " << c.text;
    }
}

TEST(EditCost, EditsAndSlips) {
    struct Case {
        const char* typed;
        const char* form;
        int cost;
    } cases[] = {
        {"стол", "стол", 0},         {"стул", "стол", 2},         // a wrong letter
        {"сотл", "стол", 2},                                      // two neighbours swapped
        {"стл", "стол", 2},                                       // a letter missing
        {"столл", "стол", 1},                                     // a doubled letter
        {"стоол", "стол", 1},        {"комисия", "комиссия", 1},  // one of a doubled pair missing
        {"хлеб", "хляб", 1},                                      // е for я
        {"искъм", "искам", 1},                                    // ъ for а
        {"маика", "майка", 1},                                    // и for й
        {"подобре", "по-добре", 1},                               // a missing hyphen
        {"по добре", "по-добре", 1}, {"стулове", "столове", 2},  {"стуловее", "столове", 3},
        {"сткулове", "столове", 4},  {"абвгд", "стол", 5},  // beyond the limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(tolkara::EditCost(Utf8ToCp1251(c.typed), Utf8ToCp1251(c.form)), c.cost)
            << c.typed << " -> " << c.form;
}

class FindForms : public ::testing::Test {
  protected:
    static FormSpec F(const char* ending, bool main = false) {
        FormSpec spec;
        spec.ending = Utf8ToCp1251(ending);
        spec.formDesc = 0;
        spec.main = main;
        return spec;
    }
    void SetUp() override {
        tolkara::test::ResetEngine();
        AddLemma(Utf8ToCp1251("дом"), {F("", true), F("ове"), F("а")}, 0xFF);
        AddLemma(Utf8ToCp1251("дим"), {F("", true)}, 0xFF);
        AddLemma(Utf8ToCp1251("том"), {F("", true)}, 0xFF);
        AddLemma(Utf8ToCp1251("сом"), {F("", true)}, 0xFF);
        AddLemma(Utf8ToCp1251("софи"), {F("я", true)}, 0xFF, true);
        index.Build();
    }
    void TearDown() override { tolkara::test::ResetEngine(); }

    Strings Suggested(const char* typed, std::size_t limit = 10) {
        Strings out;
        for (const tolkara::Suggestion& s : tolkara::Suggest(index, Utf8ToCp1251(typed), limit))
            out.push_back(Cp1251ToUtf8(s.Word) + "/" + std::to_string(s.Cost));
        return out;
    }

    tolkara::FormIndex index;
};

TEST_F(FindForms, CompletionsAndPatternsAreSortedAndBounded) {
    EXPECT_EQ(index.Size(), 7u);
    tolkara::WordMatches m = tolkara::CompleteForms(index, Utf8ToCp1251("до"), 10);
    EXPECT_EQ(Utf8(m.Words), (Strings{"дом", "дома", "домове"}));
    EXPECT_FALSE(m.More);
    m = tolkara::CompleteForms(index, Utf8ToCp1251("д"), 2);
    EXPECT_EQ(Utf8(m.Words), (Strings{"дим", "дом"}));
    EXPECT_TRUE(m.More);
    // A proper name is found by its small letters and written with its capital.
    m = tolkara::CompleteForms(index, Utf8ToCp1251("со"), 10);
    EXPECT_EQ(Utf8(m.Words), (Strings{"сом", "София"}));
    EXPECT_TRUE(tolkara::CompleteForms(index, Utf8ToCp1251("я"), 10).Words.empty());
    m = tolkara::MatchForms(index, Utf8ToCp1251("*ом"), 10);
    EXPECT_EQ(Utf8(m.Words), (Strings{"дом", "сом", "том"}));
    m = tolkara::MatchForms(index, Utf8ToCp1251("*ом*"), 10);
    EXPECT_EQ(Utf8(m.Words), (Strings{"дом", "дома", "домове", "сом", "том"}));
    // The forms lie one after another in the index: letters across two are no match.
    EXPECT_TRUE(tolkara::MatchForms(index, Utf8ToCp1251("*мдо*"), 10).Words.empty());
    m = tolkara::MatchForms(index, Utf8ToCp1251("*ове"), 10);
    EXPECT_EQ(Utf8(m.Words), Strings{"домове"});
    m = tolkara::MatchForms(index, Utf8ToCp1251("д??"), 10);
    EXPECT_EQ(Utf8(m.Words), (Strings{"дим", "дом"}));
    m = tolkara::MatchForms(index, Utf8ToCp1251("*"), 3);
    EXPECT_EQ(m.Words.size(), 3u);
    EXPECT_TRUE(m.More);
    EXPECT_TRUE(index.Contains(Utf8ToCp1251("домове")));
    EXPECT_FALSE(index.Contains(Utf8ToCp1251("домо")));
}

TEST_F(FindForms, SuggestionsByClosenessThenByFrequency) {
    // The frequency list ranks дом before дим, and том before дим before сом.
    ASSERT_LT(tolkara::FrequencyRank(Utf8ToCp1251("дом")),
              tolkara::FrequencyRank(Utf8ToCp1251("дим")));
    EXPECT_EQ(Suggested("дум"), (Strings{"дом/2", "дим/2", "дома/4", "том/4", "сом/4"}));
    EXPECT_EQ(Suggested("дон", 3), (Strings{"дом/2", "дома/4", "том/4"}));
    // The word itself is not suggested; a capital in the typed word does not matter.
    EXPECT_EQ(Suggested("ДОМ"), (Strings{"дома/2", "том/2", "дим/2", "сом/2"}));
    EXPECT_EQ(Suggested("софиа"), (Strings{"София/2"}));
    EXPECT_TRUE(Suggested("жжжжжж").empty());
    EXPECT_EQ(tolkara::FrequencyRank(Utf8ToCp1251("дом")) > 0, true);
    EXPECT_EQ(tolkara::FrequencyRank(Utf8ToCp1251("жжжжжж")), tolkara::kUnrankedForm);
}

}  // namespace
