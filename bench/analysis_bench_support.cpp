#include "bench/analysis_bench_support.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "dictstore/block_provider.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/dictionary_loader.h"
#include "engine/tree_dictionary.h"
#include "textio/latin_cyr.h"
#include "tools/dictbuild/builder.h"
#include "tools/dictbuild/lexicon.h"

namespace tolkara::bench {

namespace {

bool Load(BlockProvider& provider, std::string* error) {
    DictionaryLoader loader(provider);
    if (!loader.Open(nullptr)) {
        *error = loader.GetErrorText();
        return false;
    }
    TreeDictionary::GetInstance()->ReadFile(*loader.GetStream());
    if (!loader.Finish()) {
        *error = loader.GetErrorText();
        return false;
    }
    return true;
}

}  // namespace

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool LoadContainer(const std::string& path, std::string* error) {
    ContainerFileProvider provider(path);
    if (!provider.IsOpen()) {
        *error = provider.GetErrorText();
        return false;
    }
    return Load(provider, error);
}

bool LoadLexicon(const std::string& tablesPath, const std::string& entriesPath,
                 std::string* error) {
    std::ifstream tablesIn(tablesPath, std::ios::binary);
    std::ifstream entriesIn(entriesPath, std::ios::binary);
    if (!tablesIn || !entriesIn) {
        *error = "cannot read the lexicon " + tablesPath + ", " + entriesPath;
        return false;
    }
    LexTables tables;
    if (!ReadTables(tablesIn, tablesPath, tables, error))
        return false;
    DictionaryBuilder builder(tables, entriesPath);
    EntriesReader reader(entriesIn, entriesPath, tables);
    LexLemma lemma;
    while (reader.Next(lemma))
        if (!builder.AddLemma(lemma, error))
            return false;
    if (reader.Failed()) {
        *error = reader.Error();
        return false;
    }
    std::vector<unsigned char> container;
    if (!builder.Finish(BuildOptions{}, container, error))
        return false;
    auto provider =
        MemoryBlockProvider::FromContainer(std::string(container.begin(), container.end()));
    return Load(*provider, error);
}

std::uint64_t RepeatToSize(const std::string& sample, const std::string& path,
                           std::uint64_t minBytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::uint64_t written = 0;
    while (!sample.empty() && written < minBytes) {
        out << sample;
        written += sample.size();
    }
    return written;
}

namespace {

template <class IsLetter>
std::uint64_t CountRuns(const std::string& path, IsLetter isLetter) {
    std::ifstream in(path, std::ios::binary);
    std::uint64_t runs = 0;
    bool inRun = false;
    for (int c; (c = in.get()) != EOF;) {
        bool letter = isLetter(static_cast<unsigned char>(c));
        if (letter && !inRun)
            ++runs;
        inRun = letter;
    }
    return runs;
}

}  // namespace

std::uint64_t CountCyrillicWords(const std::string& path) {
    return CountRuns(path, [](unsigned char c) { return c > 0x7E; });
}

std::uint64_t CountLatinWords(const std::string& path) {
    return CountRuns(path, [](unsigned char c) { return IsConvLetter(static_cast<char>(c)); });
}

}  // namespace tolkara::bench
