// Building trees in memory: letter paths, structural equality, the ending table's
// deduplication, numbering, sorting, random descent, and a round trip through the
// container format.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/index_array.h"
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

// Counts the nodes a Walk visits from start. The callback increments the long passed through the
// data pointer, and expand only sets up the RecurseInfo.
long CountNodes(Node* start, bool expand) {
    RecurseInfo info(expand);
    long count = 0;
    start->Walk([](Node*, void* data, unsigned char) { ++*static_cast<long*>(data); }, &info,
                &count, 0);
    return count;
}

// The engine is a single shared dictionary, so it is reset both before and after each test to keep
// trees and tables from leaking into other tests.
class Building : public ::testing::Test {
  protected:
    void SetUp() override { tolkara::test::ResetEngine(); }
    void TearDown() override { tolkara::test::ResetEngine(); }
};

}  // namespace

TEST_F(Building, AddWordBuildsLetterPaths) {
    RootNode root;
    RecurseInfo info(false);
    // An empty word ends at the node it starts from, while a null word yields null.
    EXPECT_EQ(root.AddWord("", &info), &root);
    EXPECT_EQ(root.AddWord(nullptr, &info), nullptr);
    Node* cat = root.AddWord("cat", &info);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(static_cast<LetterNode*>(cat)->GetLetter(), 't');
    // The root plus the letters c, a and t.
    EXPECT_EQ(CountNodes(&root, false), 4);
    // The same word again: the same node, nothing added.
    EXPECT_EQ(root.AddWord("cat", &info), cat);
    EXPECT_EQ(CountNodes(&root, false), 4);
    // A word that continues it adds only the missing letters.
    Node* cats = root.AddWord("cats", &info);
    EXPECT_EQ(static_cast<LetterNode*>(cats)->GetLetter(), 's');
    EXPECT_EQ(cat->GetSubNode(&info), cats);
    EXPECT_EQ(CountNodes(&root, false), 5);
    // A word node among the children is passed over; a new sibling letter follows it.
    WordNode* word = new WordNode();
    cat->AddSubNode(word, &info);
    EXPECT_EQ(word->AddWord("", &info), word);
    Node* catx = root.AddWord("catx", &info);
    EXPECT_EQ(static_cast<LetterNode*>(catx)->GetLetter(), 'x');
    // t now has three children: s, the word node, and x. The new letter is appended after the word
    // node, so catx is child 2.
    EXPECT_EQ(cat->GetSubNodesCount(&info), 3);
    EXPECT_EQ(cat->GetSubNode(2, &info), catx);
    EXPECT_EQ(cat->GetSubNode(3, &info), nullptr);
    // Chains are not extended.
    ChainNode chain("abc");
    // A chain node never grows through AddWord; it returns null.
    EXPECT_EQ(chain.AddWord("abcd", &info), nullptr);
    char letters[16] = "x";
    // Each call appends only the receiving node's own letters, so the chain adds "abc" and the
    // letter node adds "t", giving "xabct".
    chain.AddLetters(letters);
    cat->AddLetters(letters);
    EXPECT_EQ(std::string(letters), "xabct");
}

TEST_F(Building, StructuralEqualityIgnoresUninterpretedData) {
    // The word record is the bytes 3, wordByte1, and the info index in little-endian order. The
    // form record starts with the description index, and formByte3 is its fourth byte.
    auto makeTree = [](unsigned char wordByte1, unsigned short info, unsigned char formByte3,
                       unsigned short desc) {
        RootNode* root = new RootNode();
        RecurseInfo flat(false);
        WordNode* word = new WordNode();
        unsigned char data[4] = {3, wordByte1, static_cast<unsigned char>(info & 0xFF),
                                 static_cast<unsigned char>(info >> 8)};
        word->SetRecordData(data);
        root->AddWord("ab", &flat)->AddSubNode(word, &flat);
        FormNode* form = new FormNode();
        unsigned char formData[5] = {static_cast<unsigned char>(desc), 0xFC, 0x85, formByte3, 0xF9};
        form->SetRecordData(formData);
        root->AddWord("ac", &flat)->AddSubNode(form, &flat);
        return root;
    };
    RootNode* a = makeTree(0x01, 5, 0, 7);
    RootNode* same = makeTree(0xFF, 0x8123, 0x77, 7);  // other bits, other information
    RootNode* other = makeTree(0x00, 5, 0, 7);         // capital flag differs
    RootNode* otherForm = makeTree(0x01, 5, 0, 8);     // form description differs
    // a and same differ in every bit of wordByte1 except bit 0, in the info index, and in form
    // byte 3, yet compare equal. Only bit 0 and the form description change the result.
    EXPECT_TRUE(a->IsSame(*same, nullptr));
    EXPECT_FALSE(a->IsSame(*other, nullptr));
    EXPECT_FALSE(a->IsSame(*otherForm, nullptr));
    RecurseInfo flat(false);
    a->AddWord("ad", &flat);
    // Comparing in both directions shows that an extra sibling on either side breaks equality.
    EXPECT_FALSE(a->IsSame(*same, nullptr));  // one more sibling
    EXPECT_FALSE(same->IsSame(*a, nullptr));
    delete a;
    delete same;
    delete other;
    delete otherForm;

    ChainNode x("абв"), y("абв"), z("аб");
    EXPECT_TRUE(x.IsSame(y, nullptr));
    EXPECT_FALSE(x.IsSame(z, nullptr));
}

TEST_F(Building, EndingTableStoresEachTreeOnce) {
    NodeArray& table = Dict().GetEndingTable();
    Node* first = tolkara::test::BuildEndingTree({Form("а", 1), Form("и", 2)});
    // AddNode returns the number of an equal tree already in the table. A second equal tree also
    // gets 0, and a tree that differs only in one form description gets the next number, 1.
    EXPECT_EQ(table.AddNode(first), 0);
    EXPECT_EQ(table.AddNode(tolkara::test::BuildEndingTree({Form("а", 1), Form("и", 2)})), 0);
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.AddNode(tolkara::test::BuildEndingTree({Form("а", 1), Form("и", 3)})), 1);
    EXPECT_EQ(table.AddNode(nullptr), 0);
    Node* probe = tolkara::test::BuildEndingTree({Form("а", 1), Form("и", 3)});
    EXPECT_EQ(table.FindNode(probe, nullptr), 1);
    EXPECT_EQ(table.FindNode(nullptr, nullptr), 0xFFFF);
    // FindEntry matches by pointer: first is entry 0, while probe, equal in shape to entry 1 but a
    // different object, is not found.
    EXPECT_EQ(table.FindEntry(first), 0);
    EXPECT_EQ(table.FindEntry(probe), 0xFFFF);
    Node::DeleteChain(probe);

    // Word nodes take an entry of the table as their sub-node by its number.
    WordNode word;
    RecurseInfo expand(true);
    // Setting a table entry as a word's sub-node records that entry's number; a node that is not
    // in the table leaves the number as it was.
    word.SetSubNode(table.Get(1), &expand);
    EXPECT_EQ(word.GetEndingIndex(), 1);
    EXPECT_EQ(word.GetSubNode(&expand), table.Get(1));
    FormNode stranger;
    word.SetSubNode(&stranger, &expand);
    EXPECT_EQ(word.GetEndingIndex(), 1);

    // The table's own changes keep its deduplication right.
    table.Flush();
    // After Flush the numbering starts again at 0, and a repeated tree still maps to the same
    // number.
    EXPECT_EQ(table.AddNode(tolkara::test::BuildEndingTree({Form("и", 2)})), 0);
    EXPECT_EQ(table.AddNode(tolkara::test::BuildEndingTree({Form("и", 2)})), 0);
    // Replacing entry 0 makes the new tree findable at 0, so the old и tree no longer matches and
    // is added as 1.
    table.Set(0, tolkara::test::BuildEndingTree({Form("е", 4)}));
    EXPECT_EQ(table.AddNode(tolkara::test::BuildEndingTree({Form("е", 4)})), 0);
    EXPECT_EQ(table.AddNode(tolkara::test::BuildEndingTree({Form("и", 2)})), 1);
    // Detaching the last entry frees its number, so the next new tree is numbered 1 again.
    Node::DeleteChain(table.DetachLast());
    EXPECT_EQ(table.AddNode(tolkara::test::BuildEndingTree({Form("ю", 2)})), 1);
    Node* same = tolkara::test::BuildEndingTree({Form("е", 4)});
    Node* other = tolkara::test::BuildEndingTree({Form("е", 5)});
    // Equal shapes give equal hashes, and a single different form description (4 against 5)
    // changes the hash.
    EXPECT_EQ(NodeArray::ShapeHash(table.Get(0)), NodeArray::ShapeHash(same));
    EXPECT_NE(NodeArray::ShapeHash(table.Get(0)), NodeArray::ShapeHash(other));
    Node::DeleteChain(same);
    Node::DeleteChain(other);

    // A full table refuses (and frees) a new tree instead of wrapping its numbers.
    NodeArray full;
    // Fills the table to kMaxCount with placeholder nodes so the next AddNode has no number left
    // to give.
    while (full.GetCount() < tolkara::kMaxCount)
        full.Add(new LetterNode('q'));
    EXPECT_EQ(full.AddNode(tolkara::test::BuildEndingTree({Form("ю", 9)})), 0xFFFF);
    EXPECT_EQ(full.GetCount(), tolkara::kMaxCount);
}

TEST_F(Building, NumberingIsInverseForEveryType) {
    AddLemma(Utf8ToCp1251("дум"), {Form("а", 1, true), Form("и", 2)});
    AddLemma(Utf8ToCp1251("кол"), {Form("а", 1, true), Form("и", 2)});  // shares the ending tree
    AddLemma(Utf8ToCp1251("ду"), {Form("х", 1, true), Form("хове", 2)});
    // дум and кол share the ending tree {а, и}, and ду has its own, so the table holds 2 trees.
    EXPECT_EQ(Dict().GetEndingTable().GetCount(), 2);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kWordNode), 3);
    // Six form nodes are counted although only four exist: the shared ending tree is counted once
    // for each word that reaches it.
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), 6);
    for (Node::_NodeType type :
         {Node::kNode, Node::kLetterNode, Node::kWordNode, Node::kFormNode}) {
        long count =
            type == Node::kNode ? Dict().GetAllNodesCount() : Dict().GetAllNodesCount(type);
        for (long i = 0; i < count; ++i) {
            Node* node = Dict().GetNode(static_cast<unsigned long>(i), type);
            ASSERT_NE(node, nullptr) << type << " " << i;
            long index = Dict().GetNodeIndex(node, type);
            // The first visit of a shared node defines its number, so a later visit at position i
            // maps back to an index no greater than i.
            EXPECT_LE(index, i);  // a shared ending tree is numbered at its first visit
            EXPECT_EQ(Dict().GetNode(static_cast<unsigned long>(index), type), node);
        }
        EXPECT_EQ(Dict().GetNode(static_cast<unsigned long>(count), type), nullptr);
    }

    // The one-pass forms agree with the single look-ups.
    IndexArray byNode, byIndex;
    std::vector<Node*> words;
    for (unsigned long i = 0; i < 3; ++i) {
        words.push_back(Dict().GetNode(i, Node::kWordNode));
        EXPECT_EQ(byNode.AddNode(words.back()), static_cast<long>(i));
        EXPECT_EQ(byIndex.AddIndex(i), static_cast<long>(i));
    }
    EXPECT_EQ(byNode.AddNode(words[0]), -1);
    EXPECT_EQ(byIndex.AddIndex(2), -1);
    RecurseInfo expand(true);
    unsigned long counter = 0;
    Dict().GetRoot()->GetNodeIndexes(byNode, counter, Node::kWordNode, &expand);
    EXPECT_EQ(counter, 3u);
    counter = 0;
    Dict().GetRoot()->GetNodes(byIndex, counter, Node::kWordNode, &expand);
    for (unsigned long i = 0; i < 3; ++i) {
        EXPECT_EQ(byNode.FindIndexStruct(words[i])->index, static_cast<long>(i));
        EXPECT_EQ(byIndex.FindIndexStruct(i)->node, words[i]);
    }
}

TEST_F(Building, SortSubNodesOrdersEveryChildList) {
    RootNode root;
    RecurseInfo flat(false);
    // New letters are appended in insertion order, so the root's children become c, a, b, and c's
    // children become b, a, c.
    for (const char* word : {"cb", "a", "ca", "b", "cc"})
        root.AddWord(word, &flat);
    auto byLetter = [](const Node* a, const Node* b, void*) -> short {
        auto letter = [](const Node* n) {
            return n->GetType() == Node::kLetterNode
                       ? static_cast<const LetterNode*>(n)->GetLetter()
                       : 0;
        };
        return letter(a) > letter(b) ? 1 : (letter(a) < letter(b) ? -1 : 0);
    };
    auto letters = [&](Node* parent) {
        std::string out;
        for (Node* n = parent->GetSubNode(&flat); n; n = n->GetNextNode(&flat))
            out += static_cast<LetterNode*>(n)->GetLetter();
        return out;
    };
    Node* c = root.AddWord("c", &flat);
    EXPECT_EQ(letters(&root), "cab");
    // The last argument selects recursion: false sorts only the root's own children.
    root.SortSubNodes(byLetter, &flat, nullptr, false);
    EXPECT_EQ(letters(&root), "abc");
    EXPECT_EQ(letters(c), "bac");  // not recursed
    root.SortSubNodes(byLetter, &flat, nullptr, true);
    EXPECT_EQ(letters(c), "abc");
    // The root, its three letters, and c's three children.
    EXPECT_EQ(CountNodes(&root, false), 7);
}

TEST_F(Building, RandomDescentFollowsDictionaryPaths) {
    std::set<std::string> stems = {Utf8ToCp1251("дум"), Utf8ToCp1251("кол"), Utf8ToCp1251("ду")};
    for (const std::string& stem : stems)
        AddLemma(stem, {Form("а", 1, true), Form("и", 2)});
    int words = 0, forms = 0;
    // Repeated 200 times because each descent chooses its path at random; each kind of result must
    // turn up at least once.
    for (int i = 0; i < 200; ++i) {
        char buffer[129] = "";
        RecurseInfo expand(true);
        Node* node = Dict().GetRoot()->GetRandomNode(buffer, &expand, Node::kWordNode);
        if (node) {
            EXPECT_EQ(node->GetType(), Node::kWordNode);
            // The buffer is filled with the letters of the path down to the chosen word node,
            // which is one of the stems.
            EXPECT_EQ(stems.count(buffer), 1u) << buffer;
            ++words;
        }
        if (Dict().GenerateRandomWord(buffer)) {
            SearchStruct search(buffer, SearchFlags{});
            EXPECT_TRUE(Dict().SearchWord(search, false)) << buffer;
            ++forms;
        }
    }
    EXPECT_GT(words, 0);
    EXPECT_GT(forms, 0);
    // A buffer too small for the path keeps what fits.
    char tiny[3] = "";
    // With a 3-byte buffer, at most two letters and the terminator are written.
    Dict().GenerateRandomWord(tiny, sizeof tiny);
    EXPECT_LE(std::string(tiny).size(), 2u);
}

TEST_F(Building, DeepTreesAreWalkedAndFreed) {
    std::string deep(600, 'z');
    AddLemma(deep, {Form("", 1, true)});
    // The root, 600 letters and the word node. The count over all nodes adds the form node that
    // hangs directly under the empty ending.
    EXPECT_EQ(Dict().GetNodesCount(), 1 + 600 + 1);
    EXPECT_EQ(Dict().GetAllNodesCount(), 1 + 600 + 1 + 1);
    SearchStruct search(deep.c_str(), SearchFlags{});
    EXPECT_TRUE(Dict().SearchWord(search, false));
    EXPECT_EQ(search.GetCommonPartLength(0), 600);
}

TEST_F(Building, ContainerRoundTrip) {
    // Fills every table the container can carry so the round trip covers each optional block.
    Dict().SetVowels(Utf8ToCp1251("аеиоуъ").c_str());
    Dict().GetWordDescriptions().AddDescription(new Description("N", "n", "noun"));
    Dict().GetFormDescriptions().AddDescription(new Description("S", "s", "singular"));
    Dict().GetRarityDescriptions().AddDescription(new Description("0", "r", "rare"));
    Dict().GetIndexGroups().Add(new IndexGroup("tag", 0));
    MyArray<Accent> accents(10, 5);
    accents.Add(Accent(1));
    Dict().GetAccents().AddAccents(accents);
    Dict().GetWordInfoArray().Add(new WordInfo('G', 10));
    Dict().GetWordInfoArray().GetWordInfo('G')->AddInfo("info");
    WordInfoData* record = new WordInfoData(1);
    record->SetData(0, 'G', 0);
    Dict().GetWordInfoArray().GetData().Add(record);
    AddLemma(Utf8ToCp1251("дум"), {Form("а", 0, true), Form("и", 2)}, 0, true, 0);
    AddLemma(Utf8ToCp1251("ду"), {Form("х", 1, true)}, 1);
    const long all = Dict().GetAllNodesCount();
    // 0x3F sets every feature bit except compression.
    std::string container = tolkara::test::WriteContainer(Dict(), 0x3F);

    tolkara::test::ResetEngine();
    ASSERT_TRUE(tolkara::test::LoadContainer(container));
    EXPECT_EQ(Dict().GetAllNodesCount(), all);
    EXPECT_EQ(std::string(Dict().GetVowels()), Utf8ToCp1251("аеиоуъ"));
    EXPECT_EQ(Dict().GetAccents().GetCount(), 1);
    SearchStruct search(Utf8ToCp1251("Думи").c_str(), SearchFlags{});
    // The second argument is true here, and the search for the capitalized Думи finds the lemma
    // дум, whose capital flag is set.
    ASSERT_TRUE(Dict().SearchWord(search, true));
    const WordNode* lemma = search.GetWordNode(0);
    EXPECT_TRUE(lemma->IsCapital());
    // The word's info index 0 selects record 0, whose G entry points to string 0 of the G list.
    EXPECT_EQ(std::string(Dict().GetWordInfo('G', lemma)), "info");
    EXPECT_EQ(search.GetFormNode(0)->GetFormDescIndex(), 2);
    // The same container written again is byte for byte the same.
    EXPECT_EQ(tolkara::test::WriteContainer(Dict(), 0x3F), container);
}
