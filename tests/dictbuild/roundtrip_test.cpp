// Dictionaries built from lexicons load into the engine and answer exactly: the
// development container byte for byte, random lexicons form by form, and every
// limit of the format refused with a message naming the entry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "dictstore/block_provider.h"
#include "dictstore/container_checksum.h"
#include "dictstore/container_writer.h"
#include "dictstore/dictionary_loader.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "random_lexicon.h"
#include "textutil/cp1251.h"
#include "tools/dictbuild/builder.h"
#include "tools/dictbuild/output_files.h"
#include "verify_dictionary.h"

namespace tolkara {
namespace {

using Bytes = std::vector<unsigned char>;

// Builds a container from an in-memory lexicon, expecting every lemma to be accepted and the
// finish to succeed. Failures are only recorded with EXPECT, so the returned bytes may be partial
// or empty and the caller's later checks show what went wrong. The summary is copied only when a
// pointer is given.
Bytes Build(const RandomLexicon& lex, const BuildOptions& options = BuildOptions(),
            BuildSummary* summary = nullptr) {
    // The builder uses "entries.txt" as the file name in its messages, and the limit test expects
    // messages that begin with that name and a line number.
    DictionaryBuilder builder(lex.tables, "entries.txt");
    std::string error;
    for (const LexLemma& l : lex.lemmas) {
        EXPECT_TRUE(builder.AddLemma(l, &error)) << error;
    }
    Bytes container;
    EXPECT_TRUE(builder.Finish(options, container, &error)) << error;
    if (summary)
        *summary = builder.Summary();
    return container;
}

// Reads a lexicon from its two text forms, as the command line does.
bool ReadLexicon(std::istream& tables, std::istream& entries, RandomLexicon& lex,
                 std::string* error) {
    // The tables must be read first because the entries reader resolves each entry against
    // lex.tables.
    if (!ReadTables(tables, "tables.txt", lex.tables, error))
        return false;
    EntriesReader reader(entries, "entries.txt", lex.tables);
    LexLemma lemma;
    // Next returns false both at the end and on an error, so Failed tells the two apart after the
    // loop; lemmas read before an error stay in lex.lemmas.
    while (reader.Next(lemma))
        lex.lemmas.push_back(lemma);
    if (reader.Failed())
        *error = reader.Error();
    return !reader.Failed();
}

TEST(DictBuild, ReproducesTheDevelopmentContainer) {
    std::ifstream tables(TOLKARA_FIXTURES_DIR "/dictbuild/dev_tables.txt", std::ios::binary);
    std::ifstream entries(TOLKARA_FIXTURES_DIR "/dictbuild/dev_entries.txt", std::ios::binary);
    RandomLexicon lex;
    std::string error;
    ASSERT_TRUE(ReadLexicon(tables, entries, lex, &error)) << error;

    // Only the word data section and no compression, so the whole container is fixed bytes that
    // can be written out by hand and compared directly.
    BuildOptions options;
    options.flags = FileHeader::kWordData;
    options.compress = false;
    // An eight-byte start padded with zeros to 32 bytes, followed by the stream bytes pushed
    // below.
    Bytes expected = {0x44, 0x49, 0x43, 0x54, 0x02, 0x07, 0xC0, 0x08};
    expected.resize(32, 0);
    for (unsigned char b : {0x03, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01, 0x04, 0xE4, 0x02, 0x05,
                            0xFF, 0x00, 0xFF, 0x7F, 0x00, 0x00, 0xFF, 0x03, 0x00, 0x00, 0x00,
                            0x01, 0x00, 0x00, 0x03, 0x01, 0x04, 0xE0, 0x02, 0x06, 0xFF}) {
        expected.push_back(b);
    }
    // Sealing the hand-written bytes makes the byte comparison cover the seal as well.
    SealContainer(expected);  // the builder seals every container
    const Bytes plain = Build(lex, options);
    EXPECT_EQ(plain, expected);

    // Compressed bytes are not written out by hand; only header byte 7 is checked, and the load
    // below must give the same trees as the plain build.
    options.compress = true;
    const Bytes compressed = Build(lex, options);
    EXPECT_EQ(compressed[7], 0x48);
    // The counts are read from the engine singleton after each load, so both containers must
    // produce the same node counts.
    for (const Bytes* container : {&plain, &compressed}) {
        ASSERT_TRUE(LoadIntoEngine(*container));
        TreeDictionary& dict = *TreeDictionary::GetInstance();
        EXPECT_EQ(dict.GetNodesCount(), 3);
        EXPECT_EQ(dict.GetEndNodesCount(), 2);
        EXPECT_EQ(dict.GetAllNodesCount(), 5);
        EXPECT_EQ(dict.GetAllNodesCount(Node::kWordNode), 1);
        EXPECT_EQ(dict.GetAllNodesCount(Node::kFormNode), 1);
    }
}

// Each case pairs a lexicon size with a block size. Block size 0 loads the container as one block;
// 64, 1000 and 4096 split it so the reader crosses block boundaries at different offsets.
TEST(DictBuild, RandomLexiconsRoundTrip) {
    struct Case {
        std::uint32_t seed;
        std::size_t lemmas;
        std::size_t blockSize;  // 0: one block
    };
    for (const Case& c : {Case{1, 1, 0}, Case{2, 12, 64}, Case{3, 150, 0}, Case{4, 800, 1000},
                          Case{5, 3000, 0}, Case{6, 6000, 4096}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", " + std::to_string(c.lemmas) +
                     " lemmas");
        RandomLexicon lex = MakeRandomLexicon(c.seed, c.lemmas);
        BuildSummary summary;
        Bytes container = Build(lex, BuildOptions(), &summary);
        // The builder's own counts must match the lexicon before anything is loaded.
        EXPECT_EQ(summary.lemmas, lex.lemmas.size());
        EXPECT_EQ(summary.forms, lex.FormCount());
        ASSERT_TRUE(LoadIntoEngine(container, c.blockSize));
        EXPECT_TRUE(VerifyLoadedDictionary(lex));
        // Sharing happened where the lexicon allows it.
        if (c.lemmas >= 150) {
            // With 150 lemmas or more, paradigms shared by many lemmas must give fewer ending
            // trees than lemmas; the smaller lexicons are not required to share.
            EXPECT_LT(summary.endingTrees, lex.lemmas.size());
        }
    }
}

// Writes a random lexicon out as text, parses it back and builds three times. The parsed lexicon
// must build the same bytes as the in-memory one and the same bytes again, so the text round trip
// loses nothing that reaches the container, and building is repeatable.
TEST(DictBuild, TextLexiconBuildsTheSameBytesEveryTime) {
    RandomLexicon lex = MakeRandomLexicon(77, 1500);
    std::istringstream tables(TablesText(lex.tables)), entries(EntriesText(lex));
    RandomLexicon parsed;
    std::string error;
    ASSERT_TRUE(ReadLexicon(tables, entries, parsed, &error)) << error;
    ASSERT_EQ(parsed.lemmas.size(), lex.lemmas.size());
    const Bytes fromText = Build(parsed);
    EXPECT_EQ(fromText, Build(lex));
    EXPECT_EQ(fromText, Build(parsed));
    // A block size of 777 puts block boundaries at offsets that are not powers of two; the check
    // is against the original lexicon, not the parsed one.
    ASSERT_TRUE(LoadIntoEngine(fromText, 777));
    EXPECT_TRUE(VerifyLoadedDictionary(lex));
}

TEST(DictBuild, SectionFlagsLeaveDataOut) {
    // Only the trees: word and form nodes without data, no tables.
    RandomLexicon lex = MakeRandomLexicon(21, 300);
    BuildOptions options;
    options.flags = 0;
    const Bytes bare = Build(lex, options);
    // Compression stays on by default, so with no section flags header byte 7 holds only the
    // compressed flag.
    EXPECT_EQ(bare[7], FileHeader::kCompressed);
    ASSERT_TRUE(LoadIntoEngine(bare));
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    // Without data sections the trees still carry one word node per lemma and one form node per
    // form.
    EXPECT_EQ(dict.GetAllNodesCount(Node::kWordNode), static_cast<long>(lex.lemmas.size()));
    EXPECT_EQ(dict.GetAllNodesCount(Node::kFormNode), static_cast<long>(lex.FormCount()));
    for (const LexLemma& l : lex.lemmas) {
        for (const LexForm& f : l.forms) {
            // The engine is searched by lowercased spelling, as in the verifier.
            SearchStruct search(LowerCp1251(f.text).c_str(), SearchFlags());
            ASSERT_TRUE(dict.SearchWord(search, false)) << Cp1251ToUtf8(f.text);
            const FormNode* form = search.GetFormNode(0);
            // Only the first result is checked; with the description tables left out, no form or
            // word node may point at a description.
            EXPECT_EQ(form->GetFormDescIndex(), FormNode::kNoFormDesc);
            EXPECT_EQ(search.GetWordNode(0)->GetWordDescIndex(), WordNode::kNoWordDesc);
        }
    }
}

TEST(DictBuild, BlockFilesLoadFromAFolder) {
    RandomLexicon lex = MakeRandomLexicon(9, 400);
    const Bytes container = Build(lex);
    // The folder name includes the process id; both splits write into the same folder.
    const std::string dir = ::testing::TempDir() + "dictbuild_blocks_" + std::to_string(getpid());
    std::string error;
    for (std::size_t blockSize : {std::size_t(512), std::size_t(4096)}) {
        BlockSet set;
        ASSERT_TRUE(SplitIntoBlocks(container, blockSize, set, &error)) << error;
        ASSERT_TRUE(WriteBlockFiles(dir, set.index, set.blocks, &error)) << error;
        DirectoryBlockProvider provider(dir);
        ASSERT_EQ(
            LoadDictionary(
                provider, nullptr,
                [](DictInputBase& in) { TreeDictionary::GetInstance()->ReadFile(in); }, &error),
            LoadStatus::kOk)
            << error;
        EXPECT_TRUE(VerifyLoadedDictionary(lex));
    }
    // The second, coarser split removed the data blocks the first one left behind.
    BlockData block;
    DirectoryBlockProvider provider(dir);
    // The number of data blocks of the 4096 split, rounded up: a 9000-byte container gives 3
    // blocks, numbered 2 to 4 after index block 1. So block 4 (blocks + 1) must exist and block 5
    // (blocks + 2) must be gone, although the 512 split had written it.
    const std::size_t blocks = (container.size() + 4095) / 4096;
    EXPECT_TRUE(provider.GetBlock(static_cast<int>(blocks + 1), block));
    EXPECT_FALSE(provider.GetBlock(static_cast<int>(blocks + 2), block));
}

TEST(DictBuild, SharesEndingTreesAndMakesChains) {
    RandomLexicon lex;
    // Two form descriptions: index 0 for the headword form, index 1 for the other two forms.
    lex.tables.form = {{"a", "", "", 0}, {"b", "", "", 0}};
    // Each lemma has the forms stem, stem + "ове" and stem + "а"; only the bare stem is main and
    // has description 0, so all three lemmas get the same endings and data.
    auto lemma = [](const char* stem, int line) {
        LexLemma l;
        l.line = line;
        l.headword = Utf8ToCp1251(stem);
        for (const char* ending : {"", "ове", "а"}) {
            LexForm f;
            f.text = l.headword + Utf8ToCp1251(ending);
            f.formDesc = f.text == l.headword ? 0 : 1;
            f.main = f.text == l.headword;
            l.forms.push_back(f);
        }
        return l;
    };
    // Three stems, one paradigm; a long stem that becomes one chain.
    lex.lemmas = {lemma("стол", 1), lemma("град", 2), lemma("презокеанскипараход", 3)};
    BuildSummary summary;
    Bytes container = Build(lex, BuildOptions(), &summary);
    // Identical endings, descriptions and main flags make the three lemmas share a single ending
    // tree.
    EXPECT_EQ(summary.endingTrees, 1u);
    ASSERT_TRUE(LoadIntoEngine(container));
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    // Word tree: the first letters stay letters (one tab each in the alphabetical
    // list), the rest of each stem is a chain: с "тол", г "рад", п "резокеанскипараход".
    EXPECT_EQ(dict.GetNodesCount(Node::kWordNode), 3);
    EXPECT_EQ(dict.GetNodesCount(Node::kChainNode), 3);
    EXPECT_EQ(dict.GetNodesCount(Node::kLetterNode), 3);
    std::string firstLetters;
    // Walks the root's children through their sibling links; each one must be a letter node.
    for (Node* n = dict.GetRoot()->GetSubNode(nullptr); n; n = n->GetNextNode(nullptr)) {
        ASSERT_EQ(n->GetType(), Node::kLetterNode);
        firstLetters += static_cast<LetterNode*>(n)->GetLetter();
    }
    // The expected order сгп is the order of the lemmas here, not the code order of the letters in
    // code page 1251.
    EXPECT_EQ(firstLetters, Utf8ToCp1251("сгп"));
    // Ending tree: the empty ending, chain "ове", letter "а".
    EXPECT_EQ(dict.GetEndNodesCount(Node::kFormNode), 3);
    EXPECT_EQ(dict.GetEndNodesCount(Node::kChainNode), 1);
    EXPECT_EQ(dict.GetEndNodesCount(Node::kLetterNode), 1);
    EXPECT_TRUE(VerifyLoadedDictionary(lex));
}

// A word of 600 identical letters with a form node at its end; after MakeChains the path must hold
// chains of 255, 255 and 90 letters (600 in all), with no letter node left on it.
TEST(DictBuild, ChainsHoldAtMost255Letters) {
    RootNode root;
    const std::string word(600, '\xE0');
    Node* end = root.AddWord(word.c_str(), nullptr);
    ASSERT_NE(end, nullptr);
    end->AddSubNode(new FormNode, nullptr);
    MakeChains(root, false);
    std::vector<std::size_t> lengths;
    // Follows only the first child at each level, because the single word gives a straight path.
    for (Node* n = root.GetSubNode(nullptr); n; n = n->GetSubNode(nullptr)) {
        if (n->GetType() == Node::kChainNode) {
            lengths.push_back(
                std::char_traits<char>::length(static_cast<ChainNode*>(n)->GetLetters()));
        } else {
            EXPECT_EQ(n->GetType(), Node::kFormNode);
        }
    }
    EXPECT_EQ(lengths, (std::vector<std::size_t>{255, 255, 90}));
}

// lemmas is how many lemmas a case adds (only the last may fail), make alters lemma i before it is
// added, and message is the required prefix of the error.
struct LimitCase {
    const char* name;
    std::size_t lemmas;
    void (*make)(LexLemma& lemma, std::size_t i);
    const char* message;
};

// A one-form lemma "д..." whose stem spells i in letters (so that lemmas differ).
LexLemma SimpleLemma(std::size_t i) {
    LexLemma l;
    l.line = static_cast<int>(i + 1);
    l.headword = Utf8ToCp1251("д");
    for (std::size_t n = i; n > 0; n /= 30)
        l.headword += static_cast<char>(0xE0 + n % 30);
    LexForm f;
    f.text = l.headword;
    f.main = true;
    f.line = l.line;
    l.forms.push_back(f);
    return l;
}

const LimitCase kLimits[] = {
    {"128 stress patterns", 128,
     [](LexLemma& l, std::size_t i) {
         l.forms[0].accents = {static_cast<unsigned char>(i % 100),
                               static_cast<unsigned char>(i / 100)};
     },
     "entries.txt:128: lemma \"дзд\": form \"дзд\" needs stress pattern number 128"},
    {"ending of 128 letters", 1,
     [](LexLemma& l, std::size_t) {
         LexForm f = l.forms[0];
         f.main = false;
         f.text = std::string(128, '\xE0');
         f.line = 7;
         l.forms.push_back(f);
     },
     "entries.txt:7: lemma \"д\": the ending of form"},
    {"65,535 ending trees", 65535,
     [](LexLemma& l, std::size_t i) {
         // One form each; trees differ in the form's description and stress.
         l.forms[0].formDesc = static_cast<int>(i % 1024) - 1;
         // formDesc runs from -1 to 1022, which fits the 1023 tables set up by the test, and the
         // stress from i / 1024 separates each block of 1024. Every (description, stress) pair is
         // therefore distinct, so each lemma needs a new ending tree.
         l.forms[0].accents = {static_cast<unsigned char>(i / 1024)};
     },
     "entries.txt:65535: lemma \"дошмв\": needs ending tree number 65,535; the format allows "
     "65,534"},
    {"32,768 information records", 32768,
     [](LexLemma& l, std::size_t i) {
         // The pair (i % 200, i / 200) is distinct for every i, so no two lemmas can share an
         // information record.
         l.info.push_back({'A', std::to_string(i % 200)});
         l.info.push_back({'B', std::to_string(i / 200)});
     },
     "entries.txt:32768: lemma \"дзмжб\": needs information record number 32,768"},
};

TEST(DictBuild, LimitsAreEnforcedWithTheEntryNamed) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(c.name);
        LexTables tables;
        tables.vowels = Utf8ToCp1251("аеиоуъяю");
        // 1023 form descriptions make every formDesc from 0 to 1022 used by the ending-tree case
        // valid.
        for (int i = 0; i < 1023; ++i)
            tables.form.push_back({std::to_string(i), "", "", 0});
        DictionaryBuilder builder(tables, "entries.txt");
        std::string error;
        bool ok = true;
        // Stops at the first refusal. Every lemma before the last must be accepted, so the limit
        // is hit exactly at the last one.
        for (std::size_t i = 0; i < c.lemmas && ok; ++i) {
            LexLemma l = SimpleLemma(i);
            c.make(l, i);
            ok = builder.AddLemma(l, &error);
            if (i + 1 < c.lemmas) {
                ASSERT_TRUE(ok) << error;
            }
        }
        EXPECT_FALSE(ok);
        // The message must start the error, not merely appear in it.
        EXPECT_EQ(error.find(c.message), 0u) << error;
    }
}

// A stress past the word's vowels is accepted with a warning instead of an error.
TEST(DictBuild, StressBeyondTheVowelsIsAWarning) {
    LexTables tables;
    tables.vowels = Utf8ToCp1251("аеиоуъяю");
    DictionaryBuilder builder(tables, "entries.txt");
    LexLemma l = SimpleLemma(4);
    l.headword = l.forms[0].text = Utf8ToCp1251("дума");
    l.forms[0].accents = {2};  // дума has two vowels
    std::string error;
    ASSERT_TRUE(builder.AddLemma(l, &error)) << error;
    ASSERT_EQ(builder.Summary().warnings.size(), 1u);
    EXPECT_EQ(builder.Summary().warnings[0].find("entries.txt:5: form \"дума\""), 0u)
        << builder.Summary().warnings[0];
}

}  // namespace
}  // namespace tolkara
