// The shared presentation of search results and word-list rows, on a small dictionary
// held in either alphabet layout: what both front ends show must not depend on it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/tree_dictionary.h"
#include "present/dictionary_text.h"
#include "present/result_view.h"
#include "present/word_list.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

using tolkara::Cp1251ToUtf8;
using tolkara::test::AddLemma;
using tolkara::test::Dict;
using tolkara::test::FormSpec;

namespace {

using Strings = std::vector<std::string>;

// Small dictionaries in the Windows layout (alphabet base 0xC0) and in the DOS layout
// (0x80); the caller's layout is Windows in both.
class Present : public ::testing::TestWithParam<unsigned char> {
  protected:
    // Text of the dictionary in its own layout.
    std::string D(const char* utf8) {
        std::string text = tolkara::Utf8ToCp1251(utf8);
        TranslateString(text.data(), GetParam());
        return text;
    }
    FormSpec F(const char* ending, unsigned short desc, bool main, unsigned char accents) {
        FormSpec spec;
        spec.ending = D(ending);
        spec.formDesc = desc;
        spec.main = main;
        spec.accents = accents;
        return spec;
    }
    // A record of word information entries (type, text) in the order given.
    unsigned short AddInfo(std::vector<std::pair<char, const char*>> entries) {
        WordInfoArray& info = Dict().GetWordInfoArray();
        auto* record = new WordInfoData(static_cast<unsigned char>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const char type = entries[i].first;
            if (!info.GetWordInfo(type))
                info.Add(new WordInfo(type, 10));
            record->SetData(static_cast<unsigned char>(i), type,
                            info.GetWordInfo(type)->AddInfo(D(entries[i].second).c_str()));
        }
        info.GetData().Add(record);
        return static_cast<unsigned short>(info.GetData().GetCount() - 1);
    }

    void SetUp() override {
        tolkara::test::ResetEngine();
        Dict().SetAlphabetBase(GetParam());
        Dict().SetVowels(D("аъеиоуяюАЪЕИОУЯЮ").c_str());
        Dict().GetWordDescriptions().AddDescription(
            new Description("N", D("с. собств.").c_str(), D("собствено име").c_str()));
        Dict().GetWordDescriptions().AddDescription(
            new Description("M", D("същ. м.р.").c_str(), D("съществително, мъжки род").c_str()));
        Dict().GetFormDescriptions().AddDescription(
            new Description("S", D("ед.ч.").c_str(), D("единствено число").c_str()));
        Dict().GetFormDescriptions().AddDescription(
            new Description("P", D("мн.ч.").c_str(), D("множествено число").c_str()));
        Dict().GetRarityDescriptions().AddDescription(
            new Description("0", D("рядко").c_str(), D("рядко употребявано").c_str()));
        for (std::vector<unsigned char> vowels : {std::vector<unsigned char>{0}, {1}}) {
            MyArray<Accent> set(10, 5);
            for (unsigned char v : vowels)
                set.Add(Accent(v));
            Dict().GetAccents().Add(new MyArray<Accent>(set));
        }
        const unsigned short predicted = AddInfo({{'I', "предполагаемо ударение"}});
        const unsigned short checked =
            AddInfo({{'I', "ударение проверено"}, {'M', "словоформите проверени"}});
        sofia = AddLemma(D("софи"), {F("я", 0, true, 0)}, 0, true, predicted);
        FormSpec rare = F("ове", 1, false, 1);
        rare.rarity = 0;
        dom = AddLemma(D("дом"), {F("", 0, true, 0), rare}, 1, false, checked);
    }
    void TearDown() override { tolkara::test::ResetEngine(); }

    static std::string U(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }
    static std::vector<tolkara::LemmaResult> Find(const char* utf8, unsigned char flags = 0x1A) {
        tolkara::ResultSettings settings;
        settings.FoundFlags = flags;
        settings.GeneratedFlags = 0x3A;
        return tolkara::LookUpWord(tolkara::Utf8ToCp1251(utf8), settings);
    }

    WordNode* sofia = nullptr;
    WordNode* dom = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Layouts, Present, ::testing::Values(0xC0, 0x80));

TEST_P(Present, TitleKeepsTheCapitalOfAProperNameInTheCallersLayout) {
    for (const char* typed : {"софия", "СОФИЯ", "София"}) {
        const auto results = Find(typed);
        ASSERT_EQ(results.size(), 1u) << typed;
        const tolkara::LemmaResult& r = results[0];
        EXPECT_EQ(U(r.Title), "Paradigm - София : собствено име") << typed;
        EXPECT_EQ(U(r.MainForm), "София");
        EXPECT_EQ(U(r.DisplayTitle()), "Paradigm - София : собствено име; предполагаемо ударение");
        EXPECT_EQ(r.Stress.Source, tolkara::StressSource::kPredicted);
        EXPECT_EQ(r.Lemma, sofia);
        ASSERT_EQ(r.Found.size(), 1u);
        EXPECT_EQ(U(r.Found[0].Line), "С|офия : единствено число");
        // A lemma of one form has no paradigm rows.
        EXPECT_TRUE(r.Generated.empty());
    }
}

TEST_P(Present, RowsCarryFormStressDescriptionAndRarity) {
    const auto results = Find("домове");
    ASSERT_EQ(results.size(), 1u);
    const tolkara::LemmaResult& r = results[0];
    EXPECT_EQ(U(r.Title), "Paradigm - дом : съществително, мъжки род");
    EXPECT_EQ(U(r.ShortDescription), "същ. м.р.");
    // The forms note follows the stress note; София above has none and shows none.
    EXPECT_EQ(U(r.DisplayTitle()),
              "Paradigm - дом : съществително, мъжки род; ударение проверено; словоформите "
              "проверени");
    EXPECT_EQ(r.Stress.Source, tolkara::StressSource::kChecked);
    EXPECT_EQ(r.Forms.Source, tolkara::FormsSource::kChecked);
    ASSERT_EQ(r.Found.size(), 1u);
    const tolkara::FormRow& found = r.Found[0];
    EXPECT_EQ(U(found.Line), "дом|ове : множествено число; рядко употребявано");
    EXPECT_EQ(U(found.WordColumn()), "дом|ове");
    EXPECT_EQ(U(found.InfoColumn()), "множествено число; рядко употребявано");
    EXPECT_EQ(U(found.Form), "домове");
    EXPECT_EQ(found.Stress, std::vector<int>{3});
    EXPECT_EQ(U(found.Description), "множествено число");
    EXPECT_EQ(U(found.Rarity), "рядко употребявано");
    Strings generated;
    for (const tolkara::FormRow& row : r.Generated)
        generated.push_back(U(row.Line));
    EXPECT_EQ(generated, (Strings{"д|ом : ед.ч.", "дом|ове : мн.ч.; рядко"}));
    // Stress is known even where the flags leave the marks out of the line.
    const auto plain = Find("домове", 0x02);
    EXPECT_EQ(U(plain[0].Found[0].Line), "домове : множествено число");  // flags: form only
    EXPECT_EQ(plain[0].Found[0].Stress, std::vector<int>{3});
    EXPECT_TRUE(Find("домът").empty());
}

TEST_P(Present, WordListRowsAndLettersInTheCallersLayout) {
    const std::string letters = tolkara::WordListLetters();
    std::string shown;
    for (char c : letters)
        shown.push_back(tolkara::DictionaryLetterToCaller(c));
    EXPECT_EQ(U(shown), "сд");  // the order of the word tree

    std::vector<tolkara::WordListRow> rows;
    tolkara::WordListSettings settings;
    settings.Accents = true;
    const char s = tolkara::CallerLetterToDictionary(tolkara::Utf8ToCp1251("С")[0]);
    ASSERT_TRUE(tolkara::FillWordList(s, settings, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(U(rows[0].Word), "С|офия");
    EXPECT_EQ(U(rows[0].Grammar), "с. собств.");
    // The comments say where the stress comes from.
    EXPECT_EQ(U(rows[0].Comments), "предполагаемо ударение");
    EXPECT_EQ(rows[0].Lemma, sofia);
    const char d = tolkara::CallerLetterToDictionary(tolkara::Utf8ToCp1251("д")[0]);
    ASSERT_TRUE(tolkara::FillWordList(d, settings, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(U(rows[0].Comments), "ударение проверено; словоформите проверени");
    EXPECT_FALSE(tolkara::FillWordList(tolkara::CallerLetterToDictionary('x'), settings, rows));
}

TEST(StressSource, ClassifiesTheDictionaryWording) {
    struct Case {
        const char* text;
        tolkara::StressSource source;
        const char* name;
    } cases[] = {
        {"ударение проверено", tolkara::StressSource::kChecked, "checked"},
        {"ударение по речник", tolkara::StressSource::kList, "list"},
        {"речник", tolkara::StressSource::kList, "list"},
        {"предполагаемо ударение", tolkara::StressSource::kPredicted, "predicted"},
        {"", tolkara::StressSource::kUnknown, "unknown"},
        {"друго", tolkara::StressSource::kUnknown, "unknown"},
    };
    for (const Case& c : cases) {
        const auto source = tolkara::ClassifyStressText(tolkara::Utf8ToCp1251(c.text));
        EXPECT_EQ(source, c.source) << c.text;
        EXPECT_STREQ(tolkara::StressSourceName(source), c.name);
    }
}

// "проверения основен глагол" holds the word of a checked row: the verb notes must win.
TEST(FormsSource, ClassifiesTheDictionaryWording) {
    struct Case {
        const char* text;
        tolkara::FormsSource source;
        const char* name;
    } cases[] = {
        {"словоформите проверени", tolkara::FormsSource::kChecked, "checked"},
        {"словоформите по проверения основен глагол", tolkara::FormsSource::kBase, "base"},
        {"словоформите по проверения основен глагол, глаголът по правило",
         tolkara::FormsSource::kRule, "rule"},
        {"словоформите по правописен речник", tolkara::FormsSource::kSpelling, "spelling"},
        {"", tolkara::FormsSource::kUnknown, "unknown"},
        {"друго", tolkara::FormsSource::kUnknown, "unknown"},
    };
    for (const Case& c : cases) {
        const auto source = tolkara::ClassifyFormsText(tolkara::Utf8ToCp1251(c.text));
        EXPECT_EQ(source, c.source) << c.text;
        EXPECT_STREQ(tolkara::FormsSourceName(source), c.name);
    }
    // The notes side by side, each only when there.
    tolkara::StressNote stress{tolkara::StressSource::kChecked, "a"};
    tolkara::FormsNote forms{tolkara::FormsSource::kChecked, "b"};
    EXPECT_EQ(tolkara::NotesText(stress, forms), "a; b");
    EXPECT_EQ(tolkara::NotesText(stress, {}), "a");
    EXPECT_EQ(tolkara::NotesText({}, forms), "b");
}

}  // namespace
