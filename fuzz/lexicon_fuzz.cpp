// Arbitrary bytes as a lexicon (the first byte says where the tables file ends and
// the entries file begins): the reader and the builder must either refuse it with a
// message or build a dictionary that loads with as many words and forms as were read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "dictstore/block_provider.h"
#include "dictstore/dictionary_loader.h"
#include "engine/tree_dictionary.h"
#include "tools/dictbuild/builder.h"
#include "tools/dictbuild/lexicon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t split = size > 1 ? data[0] % size : 1;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::istringstream tablesIn(text.substr(0, split > 0 ? split - 1 : 0));
    std::istringstream entriesIn(text.substr(split > 0 ? split - 1 : 0));

    tolkara::LexTables tables;
    std::string error;
    if (!tolkara::ReadTables(tablesIn, "tables", tables, &error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    tolkara::DictionaryBuilder builder(tables, "entries");
    tolkara::EntriesReader reader(entriesIn, "entries", tables);
    tolkara::LexLemma lemma;
    while (reader.Next(lemma)) {
        if (!builder.AddLemma(lemma, &error))
            return 0;
    }
    if (reader.Failed() || builder.Summary().lemmas == 0)
        return 0;
    std::vector<unsigned char> container;
    if (!builder.Finish(tolkara::BuildOptions(), container, &error))
        return 0;

    auto provider = tolkara::MemoryBlockProvider::FromContainer(
        std::string(container.begin(), container.end()));
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    if (tolkara::LoadDictionary(*provider, nullptr, [&](DictInputBase& in) {
            dict.ReadFile(in);
        }) != tolkara::LoadStatus::kOk)
        std::abort();
    if (dict.GetAllNodesCount(Node::kWordNode) != static_cast<long>(builder.Summary().lemmas) ||
        dict.GetAllNodesCount(Node::kFormNode) != static_cast<long>(builder.Summary().forms))
        std::abort();
    return 0;
}
