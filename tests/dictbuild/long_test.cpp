// Round trips at scale (registered only with TOLKARA_LONG_TESTS): lexicons of
// 50,000 and more lemmas go through the text format, the builder and the engine.
// The lexicon files stay in the test's working folder, so that the command-line
// build can be timed on them as well.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "random_lexicon.h"
#include "tools/dictbuild/builder.h"
#include "verify_dictionary.h"

namespace tolkara {
namespace {

void RoundTripAtScale(std::uint32_t seed, std::size_t count) {
    RandomLexicon lex = MakeRandomLexicon(seed, count);
    const std::string base = "long_" + std::to_string(count);
    const std::string tablesText = TablesText(lex.tables), entriesText = EntriesText(lex);
    std::ofstream(base + "_tables.txt", std::ios::binary) << tablesText;
    std::ofstream(base + "_entries.txt", std::ios::binary) << entriesText;

    const auto start = std::chrono::steady_clock::now();
    std::istringstream tables(tablesText), entries(entriesText);
    LexTables parsedTables;
    std::string error;
    ASSERT_TRUE(ReadTables(tables, base + "_tables.txt", parsedTables, &error)) << error;
    DictionaryBuilder builder(parsedTables, base + "_entries.txt");
    EntriesReader reader(entries, base + "_entries.txt", parsedTables);
    LexLemma lemma;
    while (reader.Next(lemma))
        ASSERT_TRUE(builder.AddLemma(lemma, &error)) << error;
    ASSERT_FALSE(reader.Failed()) << reader.Error();
    std::vector<unsigned char> container;
    ASSERT_TRUE(builder.Finish(BuildOptions(), container, &error)) << error;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const BuildSummary& s = builder.Summary();
    std::printf(
        "%zu lemmas, %zu forms: %zu ending trees, %zu word-tree and %zu ending nodes; "
        "entries %zu bytes, stream %zu bytes, container %zu bytes (%.1f%%); built in %.2f s\n",
        s.lemmas, s.forms, s.endingTrees, s.wordTreeNodes, s.endingNodes, entriesText.size(),
        s.streamBytes, s.containerBytes, 100.0 * s.containerBytes / s.streamBytes, seconds);
    ASSERT_EQ(s.lemmas, count);
    ASSERT_TRUE(LoadIntoEngine(container, 60000));
    EXPECT_TRUE(VerifyLoadedDictionary(lex));
}

TEST(DictBuildLong, FiftyThousandLemmas) {
    RoundTripAtScale(50, 50000);
}
TEST(DictBuildLong, HundredThousandLemmas) {
    RoundTripAtScale(100, 100000);
}

}  // namespace
}  // namespace tolkara
