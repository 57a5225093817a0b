// Word search over dictionaries built with the tree-building operations: flags, lemma
// restriction, homonyms, stems that are prefixes of others, empty endings, forms
// spelled alike, case and layout of the search word.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/recurse_info.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

using tolkara::Utf8ToCp1251;
using tolkara::test::AddLemma;
using tolkara::test::FormSpec;

using tolkara::test::Dict;
using tolkara::test::Form;

namespace {

class Search : public ::testing::Test {
  protected:
    void SetUp() override {
        tolkara::test::ResetEngine();
        Dict().GetWordDescriptions().AddDescription(new Description("N", "n", "noun"));
        Dict().GetWordDescriptions().AddDescription(new Description("V", "v", "verb"));
        // дом, дома (stem до); дома (stem дом); дома, дом (stem дом, a homonym).
        a = AddLemma(Utf8ToCp1251("до"), {Form("м", 1, true), Form("ма", 2)}, 0);
        b = AddLemma(Utf8ToCp1251("дом"), {Form("а", 3, true)}, 0);
        c = AddLemma(Utf8ToCp1251("дом"), {Form("а", 3), Form("", 1, true)}, 1);
        // кол, two forms кола with one description.
        d = AddLemma(Utf8ToCp1251("кол"), {Form("а", 5), Form("а", 5), Form("", 1, true)}, 0);
        // пея with descriptions 7, 8, 7.
        e = AddLemma(Utf8ToCp1251("пе"),
                     {Form("я", 7), Form("я", 8), Form("я", 7), Form("", 1, true)}, 1);
        // сол with two main forms at the top of its ending tree.
        f = AddLemma(Utf8ToCp1251("сол"), {Form("", 1, true), Form("", 2, true)}, 0);
        // добър, the first word of a multi-word lemma.
        WordInfoArray& info = Dict().GetWordInfoArray();
        info.Add(new WordInfo('+', 10));
        unsigned short text = info.GetWordInfo('+')->AddInfo(Utf8ToCp1251("вечер").c_str());
        WordInfoData* record = new WordInfoData(1);
        record->SetData(0, '+', text);
        info.GetData().Add(record);
        g = AddLemma(Utf8ToCp1251("добър"), {Form("", 1, true)}, 1, false, 0);
        h = AddLemma(Utf8ToCp1251("добър"), {Form("", 1, true)}, 1);
    }
    void TearDown() override { tolkara::test::ResetEngine(); }

    // The results as "lemma/form description/common length" items.
    std::string Results(const char* utf8, SearchFlags flags = {}, const WordNode* only = nullptr,
                        bool translate = true) {
        SearchStruct search(Utf8ToCp1251(utf8).c_str(), flags, only);
        bool found = Dict().SearchWord(search, translate);
        EXPECT_EQ(found, search.Results.GetCount() > 0);
        EXPECT_EQ(search.Pos, 0);
        return Describe(search);
    }
    std::string Describe(const SearchStruct& search) const {
        std::string out;
        for (unsigned short i = 0; i < search.Results.GetCount(); ++i) {
            if (!out.empty())
                out += " ";
            out += Name(search.GetWordNode(i)) + "/" +
                   std::to_string(search.GetFormNode(i)->GetFormDescIndex()) + "/" +
                   std::to_string(search.GetCommonPartLength(i));
        }
        return out;
    }
    std::string Name(const WordNode* w) const {
        const WordNode* lemmas[] = {a, b, c, d, e, f, g, h};
        for (int i = 0; i < 8; ++i) {
            if (w == lemmas[i])
                return std::string(1, static_cast<char>('A' + i));
        }
        return "?";
    }

    WordNode *a, *b, *c, *d, *e, *f, *g, *h;
};

}  // namespace

TEST_F(Search, ResultsComeInTreeOrder) {
    // A stem that is a prefix of another stem, and two homonyms sharing a stem.
    EXPECT_EQ(Results("дома"), "A/2/2 B/3/3 C/3/3");
    // A form at the top of an ending tree is the stem itself.
    EXPECT_EQ(Results("дом"), "A/1/2 C/1/3");
    // Only a prefix of dictionary words, a longer word, a Latin word: nothing.
    EXPECT_EQ(Results("д"), "");
    EXPECT_EQ(Results("до"), "");
    EXPECT_EQ(Results("домат"), "");
    EXPECT_EQ(Results("dom"), "");
    EXPECT_EQ(Results(""), "");
}

TEST_F(Search, GroupsAndAccessors) {
    SearchStruct search(Utf8ToCp1251("кола").c_str(), SearchFlags{});
    ASSERT_TRUE(Dict().SearchWord(search, true));
    EXPECT_EQ(Describe(search), "D/5/3 D/5/3");
    EXPECT_NE(search.GetFormNode(0), search.GetFormNode(1));
    EXPECT_EQ(search.GetUniqueWordNodesCount(), 1);
    EXPECT_EQ(search.GetUniqueWordNode(0), d);
    EXPECT_EQ(search.GetUniqueWordNode(1), nullptr);
    EXPECT_EQ(search.GetUniqueFormNodesCount(d), 2);
    EXPECT_EQ(search.GetUniqueFormNode(d, 1), search.GetFormNode(1));
    EXPECT_EQ(search.GetUniqueFormNode(d, 2), nullptr);
    EXPECT_EQ(search.GetUniqueFormNodesCount(a), 0);
    EXPECT_EQ(search.GetUniqueCommonPartLength(d), 3);
    EXPECT_EQ(search.GetUniqueCommonPartLength(a), 0);
    EXPECT_EQ(search.GetWordNode(2), nullptr);
    EXPECT_EQ(search.GetFormNode(2), nullptr);
    EXPECT_EQ(search.GetCommonPartLength(2), 0);

    SearchStruct groups(Utf8ToCp1251("дома").c_str(), SearchFlags{});
    Dict().SearchWord(groups, true);
    EXPECT_EQ(groups.GetUniqueWordNodesCount(), 3);
    EXPECT_EQ(groups.GetUniqueWordNode(2), c);
    EXPECT_EQ(groups.GetUniqueCommonPartLength(a), 2);
}

TEST_F(Search, Flags) {
    SearchFlags mainOnly{true, false, false};
    SearchFlags skipRepeated{false, true, false};
    SearchFlags skipPlus{false, false, true};
    // Main forms only: the inflected кола finds nothing; дома finds B's headword.
    EXPECT_EQ(Results("кола", mainOnly), "");
    EXPECT_EQ(Results("кол", mainOnly), "D/1/3");
    EXPECT_EQ(Results("дома", mainOnly), "B/3/3");
    // The first main form ends the walk of its ending tree.
    EXPECT_EQ(Results("сол"), "F/1/3 F/2/3");
    EXPECT_EQ(Results("сол", mainOnly), "F/1/3");
    // Repeated description pairs: adjacent ones collapse, separated ones do not.
    EXPECT_EQ(Results("кола", skipRepeated), "D/5/3");
    EXPECT_EQ(Results("пея"), "E/7/2 E/8/2 E/7/2");
    EXPECT_EQ(Results("пея", skipRepeated), "E/7/2 E/8/2 E/7/2");
    // Lemmas with "+" information are skipped on request.
    EXPECT_EQ(Results("добър"), "G/1/5 H/1/5");
    EXPECT_EQ(Results("добър", skipPlus), "H/1/5");
}

TEST_F(Search, LemmaRestriction) {
    EXPECT_EQ(Results("дома", {}, b), "B/3/3");
    EXPECT_EQ(Results("дома", {}, c), "C/3/3");
    EXPECT_EQ(Results("дом", {}, b), "");
}

TEST_F(Search, CaseAndLayoutOfTheSearchWord) {
    SearchStruct capital(Utf8ToCp1251("ДоМа").c_str(), SearchFlags{});
    Dict().SearchWord(capital, true);
    EXPECT_EQ(Describe(capital), "A/2/2 B/3/3 C/3/3");
    EXPECT_EQ(std::string(capital.Word), Utf8ToCp1251("дома"));
    EXPECT_EQ(Dict().GetCallerAlphabetBase(), 0xC0);

    std::string dos = Utf8ToCp1251("Дома");
    for (char& ch : dos)
        ch = static_cast<char>(ch - 0x40);
    SearchStruct translated(dos.c_str(), SearchFlags{});
    Dict().SearchWord(translated, true);
    EXPECT_EQ(Describe(translated), "A/2/2 B/3/3 C/3/3");
    EXPECT_EQ(Dict().GetCallerAlphabetBase(), 0x80);
    SearchStruct untranslated(dos.c_str(), SearchFlags{});
    EXPECT_FALSE(Dict().SearchWord(untranslated, false));
    EXPECT_EQ(Dict().GetCallerAlphabetBase(), 0x80);  // kept by a search without translation

    SearchStruct nullWord(nullptr, SearchFlags{});
    EXPECT_FALSE(Dict().SearchWord(nullWord, true));
}

TEST_F(Search, MainFormOfALemma) {
    RecurseInfo expand(true);
    const FormNode* main = a->GetMainForm(&expand);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetFormDescIndex(), 1);
    // A word node looks only into its own ending tree.
    EXPECT_EQ(b->GetMainForm(&expand)->GetFormDescIndex(), 3);
    RecurseInfo flat(false);
    EXPECT_EQ(a->GetMainForm(&flat), nullptr);
    EXPECT_EQ(WordNode::GetAccentsIndex(nullptr), 0xFF);
    EXPECT_EQ(WordNode::GetAccentsIndex(main), 0x7F);
}

TEST(SearchIndex, PackedChildListsGiveTheSameResults) {
    // A dictionary with wide letter lists, homonyms, word nodes among letters and chains
    // that share a first letter with a sibling letter.
    tolkara::test::ResetEngine();
    std::mt19937 random(7);
    const std::string letters = Utf8ToCp1251("абвгдек");
    std::vector<std::vector<FormSpec>> classes = {
        {Form("а", 1, true), Form("и", 2)},
        {Form("", 1, true), Form("ът", 2), Form("а", 3), Form("ове", 4)},
        {Form("я", 1, true), Form("я", 2), Form("ят", 3)},
    };
    std::vector<std::string> words;
    for (int i = 0; i < 400; ++i) {
        std::string stem;
        for (int k = 0, n = 1 + static_cast<int>(random() % 4); k < n; ++k)
            stem += letters[random() % letters.size()];
        const auto& forms = classes[random() % classes.size()];
        AddLemma(stem, forms, static_cast<unsigned char>(random() % 3));
        for (const FormSpec& form : forms)
            words.push_back(stem + form.ending);
        words.push_back(stem + letters[random() % letters.size()]);
    }
    RecurseInfo flat(false);
    for (const char* chained : {"ба", "бв", "кк"}) {
        std::string text = Utf8ToCp1251(chained);
        Node* parent = Dict().GetRoot()->AddWord(text.substr(0, 1).c_str(), &flat);
        ChainNode* chain = new ChainNode(text.substr(1).c_str());
        parent->AddSubNode(chain, &flat);
        WordNode* word = new WordNode();
        word->SetEndingIndex(0);
        chain->AddSubNode(word, &flat);
        words.push_back(text + Utf8ToCp1251("а"));
    }
    auto runAll = [&](SearchFlags flags) {
        std::string all;
        for (const std::string& word : words) {
            SearchStruct search(word.c_str(), flags);
            Dict().SearchWord(search, false);
            for (unsigned short i = 0; i < search.Results.GetCount(); ++i)
                all += std::to_string(reinterpret_cast<std::uintptr_t>(search.GetFormNode(i))) +
                       "/" + std::to_string(search.GetCommonPartLength(i)) + " ";
            all += "|";
        }
        return all;
    };
    const SearchFlags flagSets[] = {{}, {true, false, false}, {false, true, false}};
    std::vector<std::string> plain;
    for (const SearchFlags& flags : flagSets)
        plain.push_back(runAll(flags));
    Dict().BuildSearchIndex();
    for (std::size_t k = 0; k < plain.size(); ++k)
        EXPECT_EQ(runAll(flagSets[k]), plain[k]) << k;
    // A change of the tree makes searches ignore the index; they stay right.
    Dict().GetRoot()->AddWord(Utf8ToCp1251("ааааа").c_str(), &flat);
    EXPECT_EQ(runAll(flagSets[0]), plain[0]);
    tolkara::test::ResetEngine();
}

TEST(SearchIndex, AnEndingTreeReplacedAfterPackingIsSearchedAsItIsNow) {
    tolkara::test::ResetEngine();
    AddLemma(Utf8ToCp1251("д"), {Form("а", 1, true), Form("и", 2)}, 0);
    Dict().BuildSearchIndex();
    auto found = [](const char* word) {
        SearchStruct search(Utf8ToCp1251(word).c_str(), SearchFlags{});
        return Dict().SearchWord(search, false);
    };
    EXPECT_TRUE(found("да"));
    // The old tree stays alive and no link changes: only the table entry is new.
    std::unique_ptr<Node> old(Dict().GetEndingTable().DetachLast());
    FormNode* bare = new FormNode();
    bare->SetMainForm(true);
    Dict().GetEndingTable().Add(bare);
    EXPECT_TRUE(found("д"));
    EXPECT_FALSE(found("да"));
    tolkara::test::ResetEngine();
}
