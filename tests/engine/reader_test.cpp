// Loading dictionaries: the development container, record levels, per-node data, the
// ending table, counts, numbering, progress, re-coding between layouts, damaged input
// and trees far larger than the supplied dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictstore/block_provider.h"
#include "dictstore/container_checksum.h"
#include "dictstore/container_writer.h"
#include "dictstore/dictionary_loader.h"
#include "dictstore/junarc_buf.h"
#include "engine/generate_struct.h"
#include "engine/recurse_info.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "tests/dictstore/lzw_test_util.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

using tolkara::Utf8ToCp1251;
using tolkara::test::Bytes;
using tolkara::test::Header;

using tolkara::test::Dict;

namespace {

class Reader : public ::testing::Test {
  protected:
    void SetUp() override { tolkara::test::ResetEngine(); }
    void TearDown() override { tolkara::test::ResetEngine(); }
};

// A container: header, word-tree record count and records, ending-table record count,
// count and trees; `before` goes between the header and the word tree (tables, accents).
std::string Container(unsigned char flags, const std::string& wordTree,
                      const std::vector<std::string>& endingTrees = {},
                      const std::string& before = "", const std::string& after = "",
                      unsigned char base = 0xC0) {
    std::string endings;
    for (const std::string& tree : endingTrees)
        endings += tree;
    Bytes b;
    b.Raw(Header(flags, base))
        .Raw(before)
        .U32(tolkara::test::CountRecords(wordTree, flags))
        .Raw(wordTree)
        .U32(tolkara::test::CountRecords(endings, flags))
        .U16(static_cast<unsigned>(endingTrees.size()))
        .Raw(endings)
        .Raw(after);
    return b.str();
}

std::string Letter(unsigned level, const char* utf8) {
    return Bytes().U8(level).U8(4).Raw(Utf8ToCp1251(utf8)).str();
}
std::string Root() {
    return Bytes().U8(0).U8(3).str();
}
std::string End() {
    return Bytes().U8(0xFF).str();
}
// A word record without the 4 leading bytes (flag bit 3 clear).
std::string ShortWord(unsigned level, unsigned ending) {
    return Bytes().U8(level).U8(5).U16(ending).str();
}
std::string PlainForm(unsigned level) {
    return Bytes().U8(level).U8(6).str();
}

char LetterOf(const Node* node) {
    return node && node->GetType() == Node::kLetterNode
               ? static_cast<const LetterNode*>(node)->GetLetter()
               : '?';
}

// дума (two forms) and дом, with a description and the vowels.
void AddTwoLemmas() {
    tolkara::test::AddLemma(
        Utf8ToCp1251("дум"),
        {{Utf8ToCp1251("а"), 1, 0, 3, true}, {Utf8ToCp1251("и"), 2, 0, 1, false}}, 2);
    tolkara::test::AddLemma(Utf8ToCp1251("дом"), {{"", 1, 0, 3, true}}, 1);
    Dict().GetWordDescriptions().AddDescription(new Description("a", "b", "c"));
    Dict().SetVowels(Utf8ToCp1251("аеиоуъ").c_str());
}

std::string ReadFixture(const char* name) {
    std::string bytes, error;
    EXPECT_TRUE(
        tolkara::ReadWholeFile(std::string(TOLKARA_FIXTURES_DIR) + "/" + name, bytes, &error))
        << error;
    return bytes;
}

}  // namespace

TEST_F(Reader, DevelopmentDictionaryCountsSearchAndParadigm) {
    tolkara::ContainerFileProvider provider(std::string(TOLKARA_FIXTURES_DIR) +
                                            "/dev-dictionary.dict");
    ASSERT_TRUE(provider.IsOpen()) << provider.GetErrorText();
    tolkara::test::RecordingIndicator indicator;
    Dict().SetIndicator(&indicator);
    std::string error;
    auto status = tolkara::LoadDictionary(
        provider, &indicator, [](DictInputBase& in) { Dict().ReadFile(in); }, &error);
    Dict().SetIndicator(nullptr);
    ASSERT_EQ(status, tolkara::LoadStatus::kOk) << error;
    EXPECT_EQ(indicator.calls, (std::vector<std::string>{"Begin(Reading file...)", "End(null)"}));

    EXPECT_TRUE(Dict().HasNodes());
    EXPECT_EQ(Dict().GetNodesCount(), 3);
    EXPECT_EQ(Dict().GetEndNodesCount(), 2);
    EXPECT_EQ(Dict().GetAllNodesCount(), 5);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kWordNode), 1);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), 1);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kLetterNode), 2);
    EXPECT_EQ(Dict().GetNodesCount(static_cast<Node::_NodeType>(8)), 0);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kNode), 0);
    EXPECT_EQ(Dict().GetAlphabetBase(), 0xC0);

    SearchStruct search(Utf8ToCp1251("да").c_str(), SearchFlags{});
    ASSERT_TRUE(Dict().SearchWord(search, true));
    ASSERT_EQ(search.Results.GetCount(), 1);
    const WordNode* word = search.GetWordNode(0);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(search.GetCommonPartLength(0), 1);
    EXPECT_EQ(word->GetWordDescIndex(), 0xFF);
    EXPECT_EQ(word->GetWordInfoIndex(), 0x7FFF);
    EXPECT_EQ(word->GetEndingIndex(), 0);
    EXPECT_EQ(search.GetFormNode(0)->GetFormDescIndex(), 0x3FF);

    GenerateStruct paradigm(false, 128);
    Dict().GenerateForms(*word, paradigm);
    ASSERT_EQ(paradigm.Endings.GetCount(), 1);
    EXPECT_EQ(std::string(paradigm.Endings[0]), Utf8ToCp1251("а"));
    EXPECT_EQ(paradigm.Forms[0], search.GetFormNode(0));

    // No descriptions: the separator still stands, nothing follows it.
    char line[513] = "";
    std::string form = Utf8ToCp1251("д") + paradigm.Endings[0];
    std::snprintf(line, sizeof line, "%s", form.c_str());
    Dict().MakeFormInfo(line, word, paradigm.Forms[0], MakeInfoFlags(0x1A),
                        MakeInfoChars::Default(), true);
    EXPECT_EQ(std::string(line), Utf8ToCp1251("да : "));

    // Numbering of the expanded tree: root 0, letter 1, word 2, ending letter 3, form 4.
    EXPECT_EQ(Dict().GetNodeIndex(Dict().GetRoot(), Node::kNode), 0);
    EXPECT_EQ(Dict().GetNodeIndex(word, Node::kNode), 2);
    EXPECT_EQ(Dict().GetNodeIndex(word, Node::kWordNode), 0);
    EXPECT_EQ(Dict().GetNodeIndex(search.GetFormNode(0), Node::kNode), 4);
    EXPECT_EQ(Dict().GetNode(4, Node::kNode), search.GetFormNode(0));
    EXPECT_EQ(Dict().GetNode(5, Node::kNode), nullptr);
    WordNode stranger;
    EXPECT_EQ(Dict().GetNodeIndex(&stranger, Node::kNode), -1);

    // A second load of the same bytes gives the same counts (the caches are reset).
    ASSERT_TRUE(tolkara::test::LoadContainer(ReadFixture("dev-dictionary.dict")));
    EXPECT_EQ(Dict().GetNodesCount(), 3);
    EXPECT_EQ(Dict().GetEndNodesCount(), 2);
    EXPECT_EQ(Dict().GetAllNodesCount(), 5);
}

TEST_F(Reader, EmptyEngineCounts) {
    EXPECT_FALSE(Dict().HasNodes());
    EXPECT_EQ(Dict().GetNodesCount(), 1);
    EXPECT_EQ(Dict().GetAllNodesCount(), 1);
    EXPECT_EQ(Dict().GetEndNodesCount(), 0);
    EXPECT_EQ(Dict().GetNodesCount(Node::kLetterNode), 0);
    SearchStruct search("x", SearchFlags{});
    EXPECT_FALSE(Dict().SearchWord(search, true));
    EXPECT_TRUE(Dict().IsLetter('-'));
    EXPECT_TRUE(Dict().IsLetter(static_cast<char>(0xE0)));
    EXPECT_FALSE(Dict().IsLetter('A'));
    EXPECT_FALSE(Dict().IsLetter(' '));
}

TEST_F(Reader, RecordLevelsBuildTheTree) {
    // a(1) b(2) c(3) g(1): g is a's sibling.
    // a(1) b(2) c(3) d(4) e(2): e is the last child of a, after b.
    std::string tree = Root() + Letter(1, "а") + Letter(2, "б") + Letter(3, "в") + Letter(1, "г") +
                       Letter(2, "д") + Letter(3, "е") + Letter(4, "ж") + Letter(2, "з") + End();
    ASSERT_TRUE(tolkara::test::LoadContainer(Container(0x00, tree)));
    Node* a = Dict().GetRoot()->GetSubNode(nullptr);
    ASSERT_EQ(LetterOf(a), Utf8ToCp1251("а")[0]);
    EXPECT_EQ(LetterOf(a->GetSubNode(nullptr)), Utf8ToCp1251("б")[0]);
    EXPECT_EQ(LetterOf(a->GetSubNode(nullptr)->GetSubNode(nullptr)), Utf8ToCp1251("в")[0]);
    Node* g = a->GetNextNode(nullptr);
    ASSERT_EQ(LetterOf(g), Utf8ToCp1251("г")[0]);
    EXPECT_EQ(g->GetNextNode(nullptr), nullptr);
    Node* d = g->GetSubNode(nullptr);
    ASSERT_EQ(LetterOf(d), Utf8ToCp1251("д")[0]);
    EXPECT_EQ(LetterOf(d->GetNextNode(nullptr)), Utf8ToCp1251("з")[0]);
    EXPECT_EQ(LetterOf(d->GetSubNode(nullptr)->GetSubNode(nullptr)), Utf8ToCp1251("ж")[0]);
    EXPECT_EQ(d->GetSubNode(nullptr)->GetSubNode(nullptr)->GetSubNode(nullptr), nullptr);
    EXPECT_EQ(Dict().GetNodesCount(), 9);
}

TEST_F(Reader, NodeDataFollowsTheHeaderFlags) {
    // No word bytes, no form bytes (flags 0): word records are 2 bytes long.
    std::string words = Root() + Letter(1, "а") + ShortWord(2, 1) + End();
    std::vector<std::string> endings = {Root() + PlainForm(1) + End(),
                                        Root() + Letter(1, "х") + PlainForm(2) + End()};
    ASSERT_TRUE(tolkara::test::LoadContainer(Container(0x00, words, endings)));
    auto* word = static_cast<WordNode*>(Dict().GetRoot()->GetSubNode(nullptr)->GetSubNode(nullptr));
    ASSERT_EQ(word->GetType(), Node::kWordNode);
    EXPECT_EQ(word->GetWordDescIndex(), 0xFF);
    EXPECT_FALSE(word->IsCapital());
    EXPECT_EQ(word->GetWordInfoIndex(), 0x7FFF);
    EXPECT_EQ(word->GetEndingIndex(), 1);
    ASSERT_EQ(Dict().GetEndingTable().GetCount(), 2);
    auto* form = static_cast<FormNode*>(Dict().GetEndingTable().Get(0));
    ASSERT_EQ(form->GetType(), Node::kFormNode);
    EXPECT_EQ(form->GetFormDescIndex(), 0x3FF);
    EXPECT_EQ(form->GetAccentsIndex(), 0x7F);
    EXPECT_EQ(form->GetRarityIndex(), 3);
    EXPECT_FALSE(form->IsMainForm());
    // The second tree was read after the first ended: its letter is entry 1.
    EXPECT_EQ(LetterOf(Dict().GetEndingTable().Get(1)), Utf8ToCp1251("х")[0]);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), 1);

    // Word bytes without the word-information flag: the index becomes none. Form bytes
    // with not-interpreted bits set.
    std::string words2 =
        Root() + Letter(1, "а") + Bytes().U8(2).U8(5).U8(7).U8(0xFF).U16(5).U16(0).str() + End();
    std::string form2 =
        Root() + Bytes().U8(1).U8(6).U8(0x05).U8(0xFE).U8(0x83).U8(0x99).U8(0xFD).str() + End();
    ASSERT_TRUE(tolkara::test::LoadContainer(Container(0x08 | 0x04, words2, {form2})));
    word = static_cast<WordNode*>(Dict().GetRoot()->GetSubNode(nullptr)->GetSubNode(nullptr));
    EXPECT_EQ(word->GetWordDescIndex(), 7);
    EXPECT_TRUE(word->IsCapital());
    EXPECT_EQ(word->GetWordInfoIndex(), 0x7FFF);
    form = static_cast<FormNode*>(Dict().GetEndingTable().Get(0));
    EXPECT_EQ(form->GetFormDescIndex(), 0x205);
    EXPECT_EQ(form->GetAccentsIndex(), 3);
    EXPECT_EQ(form->GetRarityIndex(), 1);
    EXPECT_TRUE(form->IsMainForm());
    unsigned char raw[5];
    form->GetRecordData(raw);
    EXPECT_EQ(raw[3], 0x99);  // kept for writing back
}

TEST_F(Reader, WordWithoutEndingTree) {
    std::string words = Root() + Letter(1, "а") + ShortWord(2, 5) + End();
    ASSERT_TRUE(
        tolkara::test::LoadContainer(Container(0x00, words, {Root() + PlainForm(1) + End()})));
    Node* word = Dict().GetRoot()->GetSubNode(nullptr)->GetSubNode(nullptr);
    RecurseInfo expand(true), flat(false);
    EXPECT_EQ(word->GetSubNode(&expand), nullptr);  // index 5 is beyond the table
    EXPECT_EQ(word->GetSubNode(&flat), nullptr);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), 0);
}

TEST_F(Reader, DamagedRecordsAreDroppedNotFollowed) {
    // A letter below a word node, a word node inside an ending tree (which would make
    // the ending tree contain itself), and an unknown record type. The unknown record
    // makes the records read fall short of the stored count: the load is refused, and
    // what was read is still safe to walk.
    std::string words = Root() + Letter(1, "а") + ShortWord(2, 0) + Letter(3, "б") +
                        Letter(4, "в") + Bytes().U8(1).U8(9).str() + Letter(1, "г") +
                        ShortWord(2, 0) + End();
    std::string ending =
        Root() + Letter(1, "а") + ShortWord(2, 0) + Letter(3, "б") + PlainForm(2) + End();
    EXPECT_FALSE(tolkara::test::LoadContainer(Container(0x00, words, {ending})));
    // root, а, word, г, word
    EXPECT_EQ(Dict().GetNodesCount(), 5);
    // а, form
    EXPECT_EQ(Dict().GetEndNodesCount(), 2);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), 2);
    SearchStruct search(Utf8ToCp1251("аа").c_str(), SearchFlags{});
    EXPECT_TRUE(Dict().SearchWord(search, true));
    EXPECT_EQ(search.Results.GetCount(), 1);

    // Word records at the top of an ending tree, one with a letter below it: nothing of
    // them reaches the table, and the trees read before them stay as they were.
    std::string second =
        Root() + ShortWord(0, 0) + ShortWord(0, 0) + Letter(1, "я") + PlainForm(2) + End();
    EXPECT_FALSE(tolkara::test::LoadContainer(Container(0x00, words, {ending, second})));
    EXPECT_EQ(Dict().GetEndNodesCount(), 2);
    EXPECT_EQ(Dict().GetEndingTable().Get(1), nullptr);

    // Form records in the word tree itself belong to no lemma: they are never results.
    std::string stray = Root() + PlainForm(1) + Letter(1, "а") + PlainForm(2) + ShortWord(2, 0) +
                        Letter(2, "б") + PlainForm(3) + End();
    ASSERT_TRUE(
        tolkara::test::LoadContainer(Container(0x00, stray, {Root() + PlainForm(1) + End()})));
    for (const char* word : {"", "а", "аб"}) {
        SearchStruct s(Utf8ToCp1251(word).c_str(), SearchFlags{});
        Dict().SearchWord(s, false);
        for (unsigned short i = 0; i < s.Results.GetCount(); ++i)
            EXPECT_NE(s.GetWordNode(i), nullptr) << word;
        EXPECT_EQ(s.Results.GetCount(), std::string(word) == "а" ? 1 : 0) << word;
    }
}

TEST_F(Reader, EndingTableCountBeyondTheData) {
    // The count promises 65,535 trees; the stream ends after the first.
    Bytes b;
    b.Raw(Header(0x00)).U32(3).Raw(Root() + Letter(1, "а") + ShortWord(2, 0) + End());
    b.U32(3).U16(0xFFFF).Raw(Root() + PlainForm(1) + End());
    tolkara::test::LoadContainer(b.str());
    EXPECT_EQ(Dict().GetEndingTable().GetCount(), 1);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), 1);
}

TEST_F(Reader, FuzzFindingsLoadAndServe) {
    // Inputs the fuzzer once broke the reader with: a form record in the word tree,
    // records at level 0 and type 0 between trees.
    const std::string inputs[] = {
        std::string("\x44\x49\x43\x54\x02\x07\xC0\x00\x00\x00\x00\x00\x00\x3F\x00\x00"
                    "\x00\x00\x00\x00\xBF\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xBC"
                    "\x00\x03\x01\x04\xE0\x02\x06\x00\x00\x00\x00\x07\x01\x04\xE8\x02"
                    "\x06\x01\x00\x00\x00\x00\x6E\x02\x00\x01\x00\x53\x01\x01\x00\x04"
                    "\x44\x00\x49",
                    83),
    };
    for (const std::string& input : inputs) {
        tolkara::test::LoadContainer(input);
        for (int round = 0; round < 20; ++round) {
            char word[129];
            if (!Dict().GenerateRandomWord(word, sizeof word))
                continue;
            for (const char* w : {static_cast<const char*>(word), "\xE0", "\xE8", ""}) {
                SearchStruct search(w, SearchFlags{});
                Dict().SearchWord(search, false);
                for (unsigned short g = 0; g < search.GetUniqueWordNodesCount(); ++g) {
                    const WordNode* lemma = search.GetUniqueWordNode(g);
                    ASSERT_NE(lemma, nullptr);
                    GenerateStruct forms(false, 128);
                    Dict().GenerateForms(*lemma, forms);
                }
            }
        }
    }
}

TEST_F(Reader, TruncatedContainersNeverCrash) {
    AddTwoLemmas();
    std::string full = tolkara::test::WriteContainer(Dict(), 0xFF);
    ASSERT_TRUE(tolkara::test::LoadContainer(full));
    const long all = Dict().GetAllNodesCount();
    for (std::size_t cut = 32; cut < full.size(); ++cut) {
        EXPECT_FALSE(tolkara::test::LoadContainer(full.substr(0, cut))) << cut;
        EXPECT_LE(Dict().GetAllNodesCount(), all) << cut;
    }
    ASSERT_TRUE(tolkara::test::LoadContainer(full));
    EXPECT_EQ(Dict().GetAllNodesCount(), all);
}

TEST_F(Reader, ProgressIsReportedEveryHundredNodes) {
    // 249 letters under the root: 250 word-tree records; one ending tree of 149 records
    // plus its root record.
    std::string words = Root();
    for (int i = 0; i < 249; ++i)
        words += Bytes().U8(1).U8(4).U8(0x80 + i % 64).str();
    words += End();
    std::string ending = Root();
    for (int i = 0; i < 149; ++i)
        ending += PlainForm(1);
    ending += End();
    Bytes b;
    b.Raw(Header(0x00)).U32(250).Raw(words).U32(150).U16(1).Raw(ending);
    tolkara::test::RecordingIndicator indicator;
    ASSERT_TRUE(tolkara::test::LoadContainer(b.str(), &indicator));
    EXPECT_EQ(indicator.calls, (std::vector<std::string>{
                                   "Begin(Reading file...)",
                                   "DisplayText(Node 100 of 250)",
                                   "DisplayPercent(40.0)",
                                   "DisplayText(Node 200 of 250)",
                                   "DisplayPercent(80.0)",
                                   "DisplayText(Node 100 of 150)",
                                   "DisplayPercent(66.7)",
                                   "End(null)",
                               }));
}

namespace {

std::string TablesSection(const char* word, const char* vowels, bool obsolete = false) {
    Bytes b;
    b.U16(1).Str(Utf8ToCp1251("С").c_str()).Str(Utf8ToCp1251(word).c_str()).Str(nullptr);
    b.U16(1).Str("F").Str(Utf8ToCp1251("ед.ч.").c_str()).Str(Utf8ToCp1251("единствено").c_str());
    b.U16(1).Str("R").Str(Utf8ToCp1251("рядко").c_str()).Str(nullptr);
    if (obsolete)
        b.U16(2).Str("x").Str("y").Str("z").Str("1").Str("2").Str("3");
    b.U16(1).Str(Utf8ToCp1251("съществително").c_str()).U16(1).Str(Utf8ToCp1251("мъжки").c_str());
    b.Str(Utf8ToCp1251(vowels).c_str());
    return b.str();
}

}  // namespace

TEST_F(Reader, TablesAreKeptAndRecodedBetweenLayouts) {
    // First load: tables in the 0xC0 layout, word да.
    std::string words = Root() + Letter(1, "д") + ShortWord(2, 0) + End();
    std::string ending = Root() + Letter(1, "а") + PlainForm(2) + End();
    ASSERT_TRUE(tolkara::test::LoadContainer(
        Container(0x01, words, {ending}, TablesSection("същ.", "аеи"))));
    EXPECT_EQ(std::string(Dict().GetVowels()), Utf8ToCp1251("аеи"));
    ASSERT_EQ(Dict().GetWordDescriptions().GetCount(), 1);
    EXPECT_EQ(Dict().GetWordDescriptions().GetDescription(0)->GetLongDesc(), nullptr);

    // Second load: no tables, DOS layout. The kept tables move to 0x80.
    std::string dosWords =
        Root() + Bytes().U8(1).U8(4).U8(0xE4 - 0x40).str() + ShortWord(2, 0) + End();
    std::string dosEnding =
        Root() + Bytes().U8(1).U8(4).U8(0xE0 - 0x40).str() + PlainForm(2) + End();
    ASSERT_TRUE(tolkara::test::LoadContainer(Container(0x00, dosWords, {dosEnding}, "", "", 0x80)));
    EXPECT_EQ(Dict().GetAlphabetBase(), 0x80);
    std::string dosVowels = Utf8ToCp1251("аеи");
    for (char& c : dosVowels)
        c = static_cast<char>(c - 0x40);
    EXPECT_EQ(std::string(Dict().GetVowels()), dosVowels);
    std::string code = Dict().GetWordDescriptions().GetDescription(0)->GetCode();
    EXPECT_EQ(static_cast<unsigned char>(code[0]), 0x91);  // С in the DOS layout
    EXPECT_EQ(static_cast<unsigned char>(Dict().GetIndexGroups().Get(0)->GetMember(0)[0]),
              0xAC);  // м

    // A Windows-layout word is translated into the dictionary's layout and found; the
    // forms come back in the caller's layout.
    SearchStruct search(Utf8ToCp1251("Да").c_str(), SearchFlags{});
    ASSERT_TRUE(Dict().SearchWord(search, true));
    EXPECT_EQ(static_cast<unsigned char>(search.Word[0]), 0xA4);  // д, DOS, lower case
    GenerateStruct forms(false, 128);
    Dict().GenerateForms(*search.GetWordNode(0), forms);
    ASSERT_EQ(forms.Endings.GetCount(), 1);
    EXPECT_EQ(std::string(forms.Endings[0]), Utf8ToCp1251("а"));
    SearchStruct untranslated(Utf8ToCp1251("да").c_str(), SearchFlags{});
    EXPECT_FALSE(Dict().SearchWord(untranslated, false));
    SearchStruct dosWord("\xA4\xA0", SearchFlags{});
    EXPECT_TRUE(Dict().SearchWord(dosWord, false));

    // Third load: tables again (version 2.5 carries a fourth description table).
    Bytes v25;
    v25.Raw(Header(0x01, 0xC0, 2, 5))
        .Raw(TablesSection("прил.", "ую", true))
        .U32(3)
        .Raw(words)
        .U32(3)
        .U16(1)
        .Raw(ending);
    ASSERT_TRUE(tolkara::test::LoadContainer(v25.str()));
    EXPECT_EQ(std::string(Dict().GetVowels()), Utf8ToCp1251("ую"));
    EXPECT_EQ(Dict().GetIndexGroups().GetCount(), 1);
    EXPECT_TRUE(Dict().HasNodes());

    // Clear alone empties the trees but keeps the tables; the counts start afresh.
    EXPECT_EQ(Dict().GetAllNodesCount(), 5);
    Dict().Clear();
    EXPECT_FALSE(Dict().HasNodes());
    EXPECT_EQ(Dict().GetWordDescriptions().GetCount(), 1);
    EXPECT_EQ(Dict().GetAllNodesCount(), 1);
}

TEST_F(Reader, WideAndDeepTreesAreReadWithoutRecursion) {
    // 200,000 homonyms under one letter: a sibling chain far longer than any stack.
    // Their ending index names no tree, so searching walks them all and finds nothing.
    const unsigned kWords = 200000;
    std::string words = Root() + Letter(1, "а");
    for (unsigned i = 0; i < kWords; ++i)
        words += ShortWord(2, 7);
    // One path 250 letters deep.
    words += Letter(1, "б");
    for (unsigned level = 2; level <= 250; ++level)
        words += Letter(level, "б");
    words += ShortWord(251, 0) + End();
    std::string ending = Root() + PlainForm(1) + End();
    ASSERT_TRUE(tolkara::test::LoadContainer(Container(0x00, words, {ending})));
    EXPECT_EQ(Dict().GetNodesCount(Node::kWordNode), kWords + 1);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), 1);

    SearchStruct search(Utf8ToCp1251("а").c_str(), SearchFlags{});
    EXPECT_FALSE(Dict().SearchWord(search, true));

    std::string deep(250, Utf8ToCp1251("б")[0]);
    SearchStruct deepSearch(deep.c_str(), SearchFlags{});
    EXPECT_TRUE(Dict().SearchWord(deepSearch, true));
    EXPECT_EQ(deepSearch.GetCommonPartLength(0), 250);
    EXPECT_FALSE(deepSearch.IsTruncated());

    // Numbering goes past 16 bits without wrapping, both ways.
    const WordNode* deepWord = deepSearch.GetWordNode(0);
    EXPECT_EQ(Dict().GetNodeIndex(deepWord, Node::kWordNode), static_cast<long>(kWords));
    EXPECT_EQ(Dict().GetNode(kWords, Node::kWordNode), deepWord);
    long all = Dict().GetNodeIndex(deepWord, Node::kNode);
    EXPECT_EQ(all, 2 + kWords + 250);
    EXPECT_EQ(Dict().GetNode(static_cast<unsigned long>(all), Node::kNode), deepWord);

    // A word longer than the walk position can count is refused, not walked.
    std::string huge(40000, Utf8ToCp1251("а")[0]);
    SearchStruct hugeSearch(huge.c_str(), SearchFlags{});
    EXPECT_FALSE(Dict().SearchWord(hugeSearch, true));
}

TEST_F(Reader, RecordsAcrossTheDecodersChunkEndsReadAsWithinOne) {
    // Chain records of every length with a word below each, over several of the
    // decoder's 64 KiB chunks: the chunk ends fall inside records at many offsets, where
    // the reader takes bytes through the stream instead of in place. One chain holds a
    // zero byte, which cuts its letters short.
    std::string words = Root() + Letter(1, "а");
    std::vector<std::string> letters;
    for (unsigned i = 0; i < 1500; ++i) {
        std::string chain(1 + i % 255, static_cast<char>(0xE0 + i % 32));
        if (i == 700)
            chain[3] = 0;
        words += Bytes().U8(2).U8(7).U8(static_cast<unsigned>(chain.size())).Raw(chain).str() +
                 ShortWord(3, 0);
        letters.push_back(chain.c_str());
    }
    words += End();
    const std::string ending = Root() + PlainForm(1) + End();
    const std::string plain = Container(0x00, words, {ending});
    const std::string stream = plain.substr(32);
    ASSERT_GT(stream.size(), 3 * JUnarcBuf::kChunkBytes);
    const std::string compressed =
        Header(0x40) + testutil::Le32(stream.size()) + testutil::LiteralLzw(stream);
    for (const std::string* container : {&plain, &compressed}) {
        ASSERT_TRUE(tolkara::test::LoadContainer(*container));
        RecurseInfo flat(false);
        std::vector<std::string> read;
        const Node* top = Dict().GetRoot()->GetSubNode(&flat);
        for (const Node* chain = top->GetSubNode(&flat); chain; chain = chain->GetNextNode(&flat)) {
            ASSERT_EQ(chain->GetType(), Node::kChainNode);
            read.push_back(static_cast<const ChainNode*>(chain)->GetLetters());
            ASSERT_NE(chain->GetSubNode(&flat), nullptr);
        }
        EXPECT_EQ(read, letters);
        const std::string& last = letters.back();
        SearchStruct search(last.c_str(), SearchFlags{});
        EXPECT_FALSE(Dict().SearchWord(search, false));
        SearchStruct found((Utf8ToCp1251("а") + last).c_str(), SearchFlags{});
        EXPECT_TRUE(Dict().SearchWord(found, false));
    }
}

namespace {

// Loads a container through the loader, as the front ends do; false when refused.
bool LoadThroughLoader(const std::string& container, std::string* error = nullptr) {
    auto provider = tolkara::MemoryBlockProvider::FromContainer(container);
    const auto status = tolkara::LoadDictionary(
        *provider, nullptr, [](DictInputBase& in) { Dict().ReadFile(in); }, error);
    return status == tolkara::LoadStatus::kOk;
}

}  // namespace

TEST_F(Reader, StoredRecordCountsMustMatchTheRecordsRead) {
    std::string words = Root() + Letter(1, "а") + ShortWord(2, 0) + End();
    std::string ending = Root() + Letter(1, "а") + PlainForm(2) + End();
    struct Case {
        const char* name;
        unsigned long wordRecords, endingRecords;
        bool loads;
    } cases[] = {
        {"both right", 3, 3, true},           {"word tree one more", 4, 3, false},
        {"word tree one fewer", 2, 3, false}, {"ending table one more", 3, 4, false},
        {"ending table zero", 3, 0, false},
    };
    for (const Case& c : cases) {
        Bytes b;
        b.Raw(Header(0x00)).U32(c.wordRecords).Raw(words).U32(c.endingRecords).U16(1).Raw(ending);
        std::string error;
        EXPECT_EQ(LoadThroughLoader(b.str(), &error), c.loads) << c.name << ": " << error;
        if (!c.loads) {
            EXPECT_NE(error.find("records, not the"), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST_F(Reader, EveryChangedByteOfASealedContainerIsRefused) {
    AddTwoLemmas();
    // Compressed and sealed, as the dictionary builder writes it.
    const std::string plain = tolkara::test::WriteContainer(Dict(), 0x3F);
    unsigned char header[32];
    std::copy(plain.begin(), plain.begin() + 32, header);
    header[7] |= tolkara::kCompressedFlag;
    std::vector<unsigned char> sealed =
        tolkara::MakeContainer(header, std::vector<unsigned char>(plain.begin() + 32, plain.end()));
    tolkara::SealContainer(sealed);
    const std::string good(sealed.begin(), sealed.end());
    ASSERT_TRUE(LoadThroughLoader(good));
    // Everything the engine answers from: the whole dictionary written back.
    const std::string answers = tolkara::test::WriteContainer(Dict(), 0x3F);

    int loaded = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (unsigned char flip : {0x01, 0x4A, 0xFF}) {
            std::string damaged = good;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            if (!LoadThroughLoader(damaged))
                continue;
            ++loaded;
            // Only a change that leaves the contents alone may load: then every answer
            // must be the same.
            EXPECT_EQ(tolkara::test::WriteContainer(Dict(), 0x3F), answers)
                << "byte " << at << " ^ " << int(flip);
        }
    }
    // The seal's own tag: changed, the container reads as unsealed and is still whole.
    EXPECT_EQ(loaded, 4 * 3);
}
