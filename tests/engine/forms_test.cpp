// Form generation and form information: the order of generated forms, stress marks,
// every separator rule of a form line, capitals, layouts, "+" information and the
// description accessors.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

using tolkara::Utf8ToCp1251;
using tolkara::test::AddLemma;
using tolkara::test::FormSpec;

using tolkara::test::Dict;

namespace {

FormSpec F(const char* ending, unsigned short desc, bool main = false, unsigned char accents = 0x7F,
           unsigned char rarity = 3) {
    FormSpec spec;
    spec.ending = Utf8ToCp1251(ending);
    spec.formDesc = desc;
    spec.main = main;
    spec.accents = accents;
    spec.rarity = rarity;
    return spec;
}

std::string W(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

void AddAccentSet(std::vector<unsigned char> vowels) {
    MyArray<Accent> set(10, 5);
    for (unsigned char v : vowels)
        set.Add(Accent(v));
    Dict().GetAccents().Add(new MyArray<Accent>(set));
}

void AddPlusInfo(const char* utf8) {
    WordInfoArray& info = Dict().GetWordInfoArray();
    if (!info.GetWordInfo('+'))
        info.Add(new WordInfo('+', 10));
    unsigned short text = info.GetWordInfo('+')->AddInfo(W(utf8).c_str());
    WordInfoData* record = new WordInfoData(1);
    record->SetData(0, '+', text);
    info.GetData().Add(record);
}

class Forms : public ::testing::Test {
  protected:
    void SetUp() override {
        tolkara::test::ResetEngine();
        Dict().SetVowels(W("аъеиоуяюэыАЪЕИОУЯЮЭЫ").c_str());
        DescriptionArray& words = Dict().GetWordDescriptions();
        words.AddDescription(new Description("N", W("същ.").c_str(), W("съществително").c_str()));
        words.AddDescription(new Description("P", W("с.и.").c_str(), nullptr));
        DescriptionArray& forms = Dict().GetFormDescriptions();
        forms.AddDescription(
            new Description(W("ЕЧ").c_str(), W("ед.ч.").c_str(), W("единствено число").c_str()));
        forms.AddDescription(
            new Description(W("МЧ").c_str(), W("мн.ч.").c_str(), W("множествено число").c_str()));
        DescriptionArray& rarity = Dict().GetRarityDescriptions();
        rarity.AddDescription(
            new Description("0", W("рядко").c_str(), W("рядко употребявано").c_str()));
        rarity.AddDescription(new Description("1", W("остар.").c_str(), W("остаряло").c_str()));
        AddAccentSet({0});       // 0: first vowel
        AddAccentSet({1, 3});    // 1: second and fourth vowels
        AddAccentSet({});        // 2: none
        AddAccentSet({5});       // 3: beyond the vowels of short words
        AddPlusInfo("1 вечер");  // record 0
        AddPlusInfo("2");        // record 1
        AddPlusInfo("нощ");      // record 2

        duma = AddLemma(W("дум"), {F("а", 0, true, 0), F("и", 1, false, 0, 0)}, 0);
        karavana = AddLemma(W("карава"),
                            {F("на", 0, true, 1), F("ни", 1, false, 2), F("нит", 1, false, 3)}, 0);
        sofia = AddLemma(W("софи"), {F("я", 0, true)}, 1, true);
        // Walk order а(2) о(1) е(2) и(1) ""(0).
        variants = AddLemma(W("вар"), {F("а", 2), F("о", 1), F("е", 2), F("и", 1), F("", 0, true)});
        noMain = AddLemma(W("без"), {F("а", 0), F("и", 1)}, 0);
        twoMain = AddLemma(W("два"), {F("", 0, true), F("та", 1, true)}, 0);
        plusNumber = AddLemma(W("добър"), {F("", 0, true)}, 1, false, 0);
        plusOnlyNumber = AddLemma(W("лош"), {F("", 0, true)}, 1, false, 1);
        plusText = AddLemma(W("тъмна"), {F("", 0, true)}, 1, false, 2);
    }
    void TearDown() override { tolkara::test::ResetEngine(); }

    std::vector<std::string> Endings(const WordNode* word, bool mainOnly = false,
                                     short maxLength = 128) {
        GenerateStruct g(mainOnly, maxLength);
        Dict().GenerateForms(*word, g);
        std::vector<std::string> out;
        for (unsigned short i = 0; i < g.Endings.GetCount(); ++i)
            out.push_back(g.Endings[i]);
        return out;
    }
    const FormNode* FormOf(const WordNode* word, unsigned short i) {
        // The form nodes live in the ending tree, not in the generation result.
        GenerateStruct g(false, 128);
        Dict().GenerateForms(*word, g);
        return i < g.Forms.GetCount() ? g.Forms[i] : nullptr;
    }
    std::string Info(const char* utf8Word, const WordNode* word, const FormNode* form,
                     unsigned char flags, MakeInfoChars chars = MakeInfoChars::Default(),
                     std::size_t size = 513) {
        std::vector<char> text(std::max<std::size_t>(size, 64), 0);
        std::strncpy(text.data(), W(utf8Word).c_str(), size - 1);
        Dict().MakeFormInfo(text.data(), word, form, MakeInfoFlags(flags), chars, false, size);
        return text.data();
    }

    WordNode *duma, *karavana, *sofia, *variants, *noMain, *twoMain, *plusNumber, *plusOnlyNumber,
        *plusText;
};

}  // namespace

TEST_F(Forms, GeneratedFormsAreSortedByDescriptionWithVariantsReversed) {
    EXPECT_EQ(Endings(variants), (std::vector<std::string>{"", W("и"), W("о"), W("е"), W("а")}));
    EXPECT_EQ(Endings(duma), (std::vector<std::string>{W("а"), W("и")}));
    EXPECT_EQ(Endings(duma, true), (std::vector<std::string>{W("а")}));
    EXPECT_EQ(Endings(noMain, true), std::vector<std::string>{});
    // An ending longer than the buffer is left out and reported, never written past it.
    GenerateStruct small(false, 2);
    Dict().GenerateForms(*karavana, small);
    ASSERT_EQ(small.Endings.GetCount(), 2);
    EXPECT_EQ(std::string(small.Endings[0]), W("на"));
    EXPECT_TRUE(small.IsTruncated());
    // A lemma without an ending tree leaves the result untouched.
    WordNode orphan;
    GenerateStruct none(false, 128);
    Dict().GenerateForms(orphan, none);
    EXPECT_EQ(none.Endings.GetCount(), 0);
    EXPECT_EQ(none.Base, 0);
}

TEST_F(Forms, LargeSortMatchesTheExchangeSort) {
    // Beyond a few hundred forms the sort takes a faster path with the same outcome.
    for (unsigned short count : {40, 600, 3000}) {
        std::mt19937 random(count);
        std::vector<FormNode> nodes(count);
        GenerateStruct g(false, 128);
        std::vector<std::pair<unsigned short, const FormNode*>> expected;
        for (unsigned short i = 0; i < count; ++i) {
            nodes[i].SetFormDescIndex(static_cast<unsigned short>(random() % 7));
            g.Add(&nodes[i], 0);
            expected.emplace_back(nodes[i].GetFormDescIndex(), &nodes[i]);
        }
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (std::size_t j = i + 1; j < expected.size(); ++j)
                if (expected[j].first <= expected[i].first)
                    std::swap(expected[i], expected[j]);
        g.Sort();
        ASSERT_EQ(g.Forms.GetCount(), count);
        for (unsigned short i = 0; i < count; ++i)
            ASSERT_EQ(g.Forms[i], expected[i].second) << count << " " << i;
    }
}

TEST_F(Forms, FormInformationSeparators) {
    const FormNode* dumaForm = FormOf(duma, 0);  // ед.ч., stress on у, not rare
    const FormNode* dumiForm = FormOf(duma, 1);  // мн.ч., stress on у, rare
    MakeInfoChars bare = MakeInfoChars::Default();
    bare.InfoSeparator = 0;
    bare.DescSeparator = 0;
    MakeInfoChars noAccent = MakeInfoChars::Default();
    noAccent.AccentChar = 0;
    MakeInfoChars noSpace = MakeInfoChars::Default();
    noSpace.SpaceChar = 0;
    struct Case {
        const char* word;
        const WordNode* lemma;
        const FormNode* form;
        unsigned char flags;
        MakeInfoChars chars;
        const char* expected;
    } cases[] = {
        {"дума", duma, dumaForm, 0x1A, MakeInfoChars::Default(), "д|ума : единствено число"},
        {"думи", duma, dumiForm, 0x1A, MakeInfoChars::Default(),
         "д|уми : множествено число; рядко употребявано"},
        {"думи", duma, dumiForm, 0x3A, MakeInfoChars::Default(), "д|уми : мн.ч.; рядко"},
        {"думи", duma, dumiForm, 0x10, MakeInfoChars::Default(), "думи; рядко употребявано"},
        {"дума", duma, dumaForm, 0x10, MakeInfoChars::Default(), "дума"},
        {"дума", duma, dumaForm, 0x03, MakeInfoChars::Default(),
         "дума : съществително, единствено число"},
        {"дума", duma, dumaForm, 0x23, MakeInfoChars::Default(), "дума : същ., ед.ч."},
        {"дума", duma, dumaForm, 0x43, MakeInfoChars::Default(), "дума : ЕЧ"},
        {"дума", duma, dumaForm, 0x41, MakeInfoChars::Default(), "дума : "},
        {"дума", duma, dumaForm, 0x05, MakeInfoChars::Default(), "дума : съществително; "},
        {"дума", duma, dumaForm, 0x46, MakeInfoChars::Default(), "дума : ЕЧ"},
        {"дума", duma, dumaForm, 0x07, MakeInfoChars::Default(),
         "дума : съществително, единствено число; "},
        {"дума", duma, dumaForm, 0x08, noAccent, "дума"},
        {"дума", duma, dumaForm, 0x03, bare, "думасъществителноединствено число"},
        {"думи", duma, dumiForm, 0x13, noSpace,
         "думи:съществително,множествено число;рядко употребявано"},
        // A word description without a long text still takes its separator.
        {"софия", sofia, FormOf(sofia, 0), 0x03, MakeInfoChars::Default(),
         "София : , единствено число"},
        // A form without description (index beyond the table).
        {"дума", duma, nullptr, 0x02, MakeInfoChars::Default(), "дума : "},
        // Several accents, none, and one beyond the vowels of the word.
        {"каравана", karavana, FormOf(karavana, 0), 0x08, MakeInfoChars::Default(), "кар|аван|а"},
        {"каравани", karavana, FormOf(karavana, 2), 0x08, MakeInfoChars::Default(), "каравани"},
        {"караванит", karavana, FormOf(karavana, 1), 0x08, MakeInfoChars::Default(), "караванит"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Info(c.word, c.lemma, c.form, c.flags, c.chars), W(c.expected)) << c.expected;
    }
}

TEST_F(Forms, FormInformationStaysInsideTheBuffer) {
    const FormNode* dumiForm = FormOf(duma, 1);
    std::string full = W("д|уми : множествено число; рядко употребявано");
    for (std::size_t size : {1, 2, 12, 30}) {
        std::string got = Info("думи", duma, dumiForm, 0x1A, MakeInfoChars::Default(), size);
        EXPECT_EQ(got, full.substr(0, size - 1)) << size;
    }
    // No room for the stress mark: the word stays as it is.
    EXPECT_EQ(Info("думи", duma, dumiForm, 0x1A, MakeInfoChars::Default(), 5), W("думи"));
}

TEST_F(Forms, FormInformationInTheCallersLayout) {
    std::string dos = W("думи");
    for (char& c : dos)
        c = static_cast<char>(c - 0x40);
    SearchStruct search(dos.c_str(), SearchFlags{});
    ASSERT_TRUE(Dict().SearchWord(search, true));
    const WordNode* lemma = search.GetUniqueWordNode(0);
    GenerateStruct g(false, 128);
    Dict().GenerateForms(*lemma, g);
    ASSERT_EQ(g.Endings.GetCount(), 2);
    EXPECT_EQ(static_cast<unsigned char>(g.Endings[1][0]), 0xA8);  // и in the DOS layout
    char text[513];
    std::snprintf(text, sizeof text, "%s", dos.c_str());
    Dict().MakeFormInfo(text, lemma, search.GetFormNode(0), MakeInfoFlags(0x3A),
                        MakeInfoChars::Default(), true);
    std::string expected = W("д|уми : мн.ч.; рядко");
    for (char& c : expected)
        if (static_cast<unsigned char>(c) >= 0xC0)
            c = static_cast<char>(c - 0x40);
    EXPECT_EQ(std::string(text), expected);
}

TEST_F(Forms, MainFormInformation) {
    char text[513];
    std::snprintf(text, sizeof text, "%s", W("дум").c_str());
    Dict().MakeMainFormInfo(text, duma, MakeInfoFlags(0x01), MakeInfoChars::Default(), false);
    EXPECT_EQ(std::string(text), W("дума : съществително"));
    for (const WordNode* lemma : {noMain, twoMain}) {
        std::snprintf(text, sizeof text, "%s", "stem");
        Dict().MakeMainFormInfo(text, lemma, MakeInfoFlags(0x01), MakeInfoChars::Default(), false);
        EXPECT_EQ(std::string(text), "stem");
    }
}

TEST_F(Forms, PlusInformation) {
    struct Case {
        std::string info, text, number;
    } cases[] = {
        {W("1 вечер"), W("вечер"), "1"},
        {"12", "", "12"},
        {W("нощ"), W("нощ"), ""},
        {"3\t\r\n\v\f x", "x", "3"},
        {"x 1", "x 1", ""},
        {"1\xA0x", "\xA0x", "1"},  // no byte of the upper half is white space
        {"", "", ""},
    };
    for (const Case& c : cases) {
        char* text = nullptr;
        char* number = nullptr;
        TreeDictionary::AnalyzePlusWordInfo(c.info.c_str(), text, number);
        EXPECT_EQ(text ? std::string(text) : std::string(), c.text) << c.info;
        EXPECT_EQ(number ? std::string(number) : std::string(), c.number) << c.info;
        delete[] text;
        delete[] number;
    }

    struct Append {
        const WordNode* lemma;
        const char* stem;
        bool withNumber;
        const char* expected;
    } appends[] = {
        {plusNumber, "добър", true, "добър вечер (1)"}, {plusNumber, "добър", false, "добър вечер"},
        {plusOnlyNumber, "лош", true, "лош (2)"},       {plusOnlyNumber, "лош", false, "лош"},
        {plusText, "тъмна", true, "тъмна нощ"},         {duma, "дума", true, "дума"},
    };
    for (const Append& a : appends) {
        char text[513];
        std::snprintf(text, sizeof text, "%s", W(a.stem).c_str());
        Dict().AddPlusWordInfo(text, a.lemma, a.withNumber);
        EXPECT_EQ(std::string(text), W(a.expected));
    }
    char small[8];
    std::snprintf(small, sizeof small, "%s", W("добър").c_str());
    Dict().AddPlusWordInfo(small, plusNumber, true, sizeof small);
    EXPECT_EQ(std::string(small), W("добър в"));
    EXPECT_EQ(Dict().GetWordInfo('+', plusText), W("нощ"));
    EXPECT_EQ(Dict().GetWordInfo('+', duma), nullptr);
    EXPECT_EQ(Dict().GetWordInfo('+', nullptr), nullptr);
    EXPECT_EQ(Dict().GetWordInfoIndex('+', plusOnlyNumber), 1);
    EXPECT_EQ(Dict().GetWordInfoIndex('G', plusText), 0xFFFF);
    EXPECT_EQ(Dict().GetWordInfoIndex('+', duma), 0xFFFF);
}

TEST_F(Forms, DescriptionAccessors) {
    const FormNode* dumiForm = FormOf(duma, 1);
    EXPECT_EQ(Dict().GetWordDesc(duma), Dict().GetWordDescriptions().GetDescription(0));
    EXPECT_EQ(Dict().GetWordDesc(nullptr), nullptr);
    EXPECT_EQ(Dict().GetWordDesc(variants), nullptr);  // index 0xFF
    EXPECT_EQ(Dict().GetFormDesc(dumiForm), Dict().GetFormDescriptions().GetDescription(1));
    EXPECT_EQ(Dict().GetRarityDesc(dumiForm), Dict().GetRarityDescriptions().GetDescription(0));
    EXPECT_EQ(Dict().GetRarityDesc(FormOf(duma, 0)), nullptr);  // rarity 3: not rare

    char out[64];
    Dict().GetWordShortDesc(duma, out, sizeof out);
    EXPECT_EQ(std::string(out), W("същ."));
    Dict().GetWordLongDesc(duma, out, 4);
    EXPECT_EQ(std::string(out), W("същ"));
    Dict().GetWordLongDesc(variants, out, sizeof out);
    EXPECT_EQ(std::string(out), "?");
    Dict().GetWordLongDesc(sofia, out, sizeof out);
    EXPECT_EQ(std::string(out), "");
    Dict().GetFormShortDesc(FormOf(duma, 1), out, sizeof out);
    EXPECT_EQ(std::string(out), W("мн.ч."));
    Dict().GetFormLongDesc(nullptr, out, sizeof out);
    EXPECT_EQ(std::string(out), "?");
}
