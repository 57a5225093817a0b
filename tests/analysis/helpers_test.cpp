// The pieces under the analyses: bounded text, the sorted occurrence list, the
// frequency list's orders, the group counters and their report.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/bounded_text.h"
#include "analysis/freq_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/my_psorted_list.h"
#include "analysis/unknown_words_analyzer.h"
#include "tests/analysis/test_support.h"
#include "textutil/cp1251.h"

namespace tolkara::testing {
namespace {

TEST(BoundedText, CutsWithAMarkAndNeverWritesPastTheBuffer) {
    char buffer[12];
    std::memset(buffer, 'x', sizeof buffer);
    buffer[0] = '\0';
    BoundedText text(buffer, 8);  // 8 characters and a terminator; buffer[9..] must stay
    text.Append("abc");
    text.Append('d');
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_FALSE(text.IsCut());
    text.Append("efghij");
    EXPECT_STREQ(buffer, "abcde...");
    EXPECT_TRUE(text.IsCut());
    text.Append("more");
    EXPECT_STREQ(buffer, "abcde...");
    EXPECT_EQ(buffer[9], 'x');
    EXPECT_EQ(buffer[11], 'x');
    text.Clear();
    text.Append("12345678");  // exactly full is not cut
    EXPECT_STREQ(buffer, "12345678");
    EXPECT_FALSE(text.IsCut());
    text.Truncate(3);
    EXPECT_STREQ(buffer, "123");

    char small[4];
    EXPECT_EQ(CopyBounded(small, 3, "abcdef"), 3u);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(CopyBounded(small, 3, nullptr), 0u);
    EXPECT_STREQ(small, "");
}

std::vector<std::string> Texts(const MyPSortedList<UnknownWord>& list) {
    std::vector<std::string> out;
    for (auto* item = list.GetFirst(); item; item = item->Next)
        out.push_back(std::string(item->Item->Text) + ":" + std::to_string(item->Item->Line));
    return out;
}

TEST(MyPSortedList, InsertKeepsByteOrderAndEqualWordsInOrderOfArrival) {
    MyPSortedList<UnknownWord> list;
    const std::string upper = Cp("Ум"), lower = Cp("ум"), b = Cp("бор");
    list.Insert(new UnknownWord(lower.c_str(), 1));
    list.Insert(new UnknownWord(b.c_str(), 2));
    list.Insert(new UnknownWord(upper.c_str(), 3));
    list.Insert(new UnknownWord(lower.c_str(), 4));
    list.Insert(new UnknownWord("abc", 5));
    list.Insert(new UnknownWord(b.c_str(), 6));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"abc:5", upper + ":3", b + ":2", b + ":6",
                                                     lower + ":1", lower + ":4"}));
    EXPECT_EQ(list.GetCount(), 6u);

    MyPSortedList<UnknownWord> plain;
    plain.Add(new UnknownWord("b", 1));
    plain.Add(new UnknownWord("a", 2));
    EXPECT_EQ(Texts(plain), (std::vector<std::string>{"b:1", "a:2"}));
}

// Lemmas only identify entries here; any distinct addresses do.
const WordNode* Lemma(int i) {
    static char storage[64];
    return reinterpret_cast<const WordNode*>(storage + i);
}

std::vector<int> Order(const FreqInfoArray& infos) {
    std::vector<int> out;
    for (std::size_t i = 0; i < infos.GetCount(); ++i)
        for (int k = 0; k < 64; ++k)
            if (infos[i]->Word == Lemma(k))
                out.push_back(k);
    return out;
}

TEST(FreqInfoArray, HitsCountPerLemmaAndTheExchangeSortOrdersEqualEntries) {
    FreqInfoArray infos;
    EXPECT_EQ(infos.AddWordNode(Lemma(1)), 0u);
    EXPECT_EQ(infos.AddWordNode(Lemma(2)), 1u);
    EXPECT_EQ(infos.AddWordNode(Lemma(3)), 2u);
    EXPECT_EQ(infos.FindWordNode(Lemma(4)), FreqInfoArray::kNotFound);
    // Equal hits: descending reverses them, ascending keeps them.
    infos.SortByHits(false);
    EXPECT_EQ(Order(infos), (std::vector<int>{3, 2, 1}));
    infos.SortByHits(true);
    EXPECT_EQ(Order(infos), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(infos.AddWordNode(Lemma(1)), 2u);  // the index follows the sort
    EXPECT_EQ(infos[2]->Hits, 2);
    infos.SortByHits(false);
    EXPECT_EQ(Order(infos), (std::vector<int>{1, 2, 3}));

    // By word, ascending, of b1, b2, a: a, b2, b1.
    FreqInfoArray words;
    const char* forms[] = {"b", "B", "a"};
    for (int i = 0; i < 3; ++i) {
        words.AddWordNode(Lemma(i + 5));
        words[i]->MainForm = new char[2];
        std::strcpy(words[i]->MainForm, forms[i]);
    }
    words.SortByWord(true);
    EXPECT_EQ(Order(words), (std::vector<int>{7, 6, 5}));
    words[0]->UniqueHits = 1;
    words.SortByUniqueHits(false);
    EXPECT_EQ(Order(words)[0], 7);
}

// The sorts place equal entries exactly where the quadratic exchange procedure puts
// them, on lists full of ties (few distinct values), in both directions.
TEST(FreqInfoArray, SortsMatchTheExchangeProcedureOnTies) {
    std::mt19937 random(15);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(random() % 60);
        const int values = 1 + static_cast<int>(random() % 5);
        std::vector<int> hits(static_cast<std::size_t>(n));
        for (int& h : hits)
            h = static_cast<int>(random() % static_cast<unsigned>(values));
        for (bool ascending : {true, false}) {
            FreqInfoArray infos;
            for (int i = 0; i < n; ++i) {
                infos.AddWordNode(Lemma(i + 1));
                infos[static_cast<std::size_t>(i)]->Hits = hits[static_cast<std::size_t>(i)];
            }
            std::vector<int> expected(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                expected[static_cast<std::size_t>(i)] = i + 1;
            for (int i = 1; i < n; ++i)
                for (int j = 0; j < i; ++j) {
                    auto& x = expected[static_cast<std::size_t>(i)];
                    auto& y = expected[static_cast<std::size_t>(j)];
                    const bool before = hits[static_cast<std::size_t>(x - 1)] <
                                        hits[static_cast<std::size_t>(y - 1)];
                    if (ascending ? before : !before)
                        std::swap(x, y);
                }
            infos.SortByHits(ascending);
            ASSERT_EQ(Order(infos), expected) << "round " << round << " ascending " << ascending;
        }
    }
}

TEST(FreqInfo, ComparesMainFormsIgnoringAsciiCaseOnly) {
    FreqInfo a(Lemma(1)), b(Lemma(2));
    a.MainForm = new char[4];
    b.MainForm = new char[4];
    std::strcpy(a.MainForm, "abc");
    std::strcpy(b.MainForm, "ABD");
    EXPECT_TRUE(a.IsBefore(b));
    EXPECT_FALSE(b.IsBefore(a));
    std::string capital = Cp("Б"), small = Cp("а");  // Cyrillic case is not folded
    std::strcpy(a.MainForm, small.c_str());
    std::strcpy(b.MainForm, capital.c_str());
    EXPECT_TRUE(b.IsBefore(a));
    delete[] a.MainForm;
    a.MainForm = nullptr;  // without a main form: a fixed order of lemmas
    EXPECT_NE(a.IsBefore(b), b.IsBefore(a));
}

TEST(GroupsCount, ClassifiesByTheCharactersOfTheCodes) {
    struct Case {
        const char* word;
        const char* form;
        std::vector<std::int32_t GroupsCount::*> counted;
    } cases[] = {
        {"Гнп",
         "Гдс1е",
         {&GroupsCount::Verbs, &GroupsCount::Present, &GroupsCount::FirstPerson,
          &GroupsCount::VerbSingular}},
        {"Гсв",
         "Гда3м",
         {&GroupsCount::Verbs, &GroupsCount::PastPerfective, &GroupsCount::ThirdPerson,
          &GroupsCount::VerbPlural}},
        {"Гнп",
         "Гбн2е",
         {&GroupsCount::Verbs, &GroupsCount::PastImperfective, &GroupsCount::SecondPerson,
          &GroupsCount::VerbSingular}},
        {"Гнп",
         "Гпов2е",
         {&GroupsCount::Verbs, &GroupsCount::SecondPerson, &GroupsCount::VerbSingular}},
        {"Гнп",
         "Гпов2м",
         {&GroupsCount::Verbs, &GroupsCount::SecondPerson, &GroupsCount::VerbPlural}},
        {"Гнп", "Гдееп", {&GroupsCount::Participles}},
        {"Гнп", "Гпмин", {&GroupsCount::Participles}},
        {"Гнп", "Гx", {&GroupsCount::Others}},  // a verb code too short for any test
        {"Снм",
         "Снмен",
         {&GroupsCount::Nouns, &GroupsCount::NounSingular, &GroupsCount::Masculine}},
        {"Снж", "Снжмч", {&GroupsCount::Nouns, &GroupsCount::NounPlural, &GroupsCount::Feminine}},
        {"Снс", "Снсз", {&GroupsCount::Nouns, &GroupsCount::NounSingular, &GroupsCount::Neuter}},
        {"Снм", "Снмб", {&GroupsCount::Nouns, &GroupsCount::NounPlural, &GroupsCount::Masculine}},
        {"С_ж", "С_е", {&GroupsCount::Nouns, &GroupsCount::NounSingular, &GroupsCount::Feminine}},
        {"С_с", "С_м", {&GroupsCount::Nouns, &GroupsCount::NounPlural, &GroupsCount::Neuter}},
        {"С", "С", {&GroupsCount::Others}},
        {"М", "Мим", {&GroupsCount::Pronouns}},
        {"П", "Пме", {&GroupsCount::Adjectives}},
        {"Съюз", "Неизм", {&GroupsCount::Others}},
        {"", "", {&GroupsCount::Others}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.form);
        GroupsCount groups, expected;
        groups.AddCodes(Cp(c.word).c_str(), Cp(c.form).c_str());
        expected.Words = 1;
        for (auto member : c.counted)
            expected.*member += 1;
        std::ostringstream a, b;
        groups.Output(a);
        expected.Output(b);
        EXPECT_EQ(a.str(), b.str());
    }
    GroupsCount unknown;
    unknown.AddCodes(nullptr, Cp("Снмен").c_str());
    unknown.AddWord(nullptr, nullptr);
    EXPECT_EQ(unknown.Words, 2);
    EXPECT_EQ(unknown.Unknown, 2);
}

TEST(GroupsCount, ReportGivesEveryLineWithFourDigitPercentages) {
    GroupsCount groups;
    groups.Words = 7;
    groups.Verbs = 3;
    groups.Present = 1;
    groups.Nouns = 1;
    groups.NounSingular = 1;
    groups.Ambiguous = 1;
    std::ostringstream out;
    groups.Output(out);
    const std::string expected =
        Cp("Думи: 7\r\n\r\n"
           "Глаголи: 3 (42.86%)\r\n"
           "  Сег. време: 1 (33.33%)\r\n"
           "  Мин. св. време: 0 (0%)\r\n"
           "  Мин. несв. време: 0 (0%)\r\n"
           "  Ед. число: 0 (0%)\r\n"
           "  Мн. число: 0 (0%)\r\n"
           "  1-во лице: 0 (0%)\r\n"
           "  2-во лице: 0 (0%)\r\n"
           "  3-во лице: 0 (0%)\r\n\r\n"
           "Причастия: 0 (0%)\r\n\r\n"
           "Съществителни: 1 (14.29%)\r\n"
           "  Ед. число: 1 (100%)\r\n"
           "  Мн. число: 0 (0%)\r\n"
           "  М. род: 0 (0%)\r\n"
           "  Ж. род: 0 (0%)\r\n"
           "  Ср. род: 0 (0%)\r\n\r\n"
           "Местоимения: 0 (0%)\r\n\r\n"
           "Прилагателни: 0 (0%)\r\n\r\n"
           "Други: 0 (0%)\r\n\r\n"
           "Непознати: 0 (0%)\r\n"
           "Многозначни: 1 (14.29%)\r\n\r\n");
    EXPECT_EQ(out.str(), expected);

    std::ostringstream empty;
    GroupsCount().Output(empty);
    EXPECT_EQ(empty.str().find("nan"), std::string::npos);
    EXPECT_NE(empty.str().find(Cp("Думи: 0\r\n")), std::string::npos);
}

}  // namespace
}  // namespace tolkara::testing
