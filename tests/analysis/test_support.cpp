#include "tests/analysis/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/base_analyzer.h"
#include "dictstore/block_provider.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/dictionary_loader.h"
#include "engine/tree_dictionary.h"
#include "textutil/cp1251.h"
#include "tools/dictbuild/builder.h"
#include "tools/dictbuild/lexicon.h"

namespace tolkara::testing {

void LoadLexicon(const std::string& tablesText, const std::string& entriesText) {
    std::istringstream tablesIn(tablesText);
    LexTables tables;
    std::string error;
    ASSERT_TRUE(ReadTables(tablesIn, "tables", tables, &error)) << error;
    DictionaryBuilder builder(tables, "entries");
    std::istringstream entriesIn(entriesText);
    EntriesReader reader(entriesIn, "entries", tables);
    LexLemma lemma;
    while (reader.Next(lemma))
        ASSERT_TRUE(builder.AddLemma(lemma, &error)) << error;
    ASSERT_FALSE(reader.Failed()) << reader.Error();
    std::vector<unsigned char> container;
    ASSERT_TRUE(builder.Finish(BuildOptions{}, container, &error)) << error;
    auto provider =
        MemoryBlockProvider::FromContainer(std::string(container.begin(), container.end()));
    DictionaryLoader loader(*provider);
    ASSERT_TRUE(loader.Open(nullptr)) << loader.GetErrorText();
    TreeDictionary::GetInstance()->ReadFile(*loader.GetStream());
    ASSERT_TRUE(loader.Finish()) << loader.GetErrorText();
}

void LoadEntries(const std::string& entries) {
    LoadLexicon(Fixture("lexicon-tables.txt"), entries);
}

void LoadTestDictionary() {
    LoadLexicon(Fixture("lexicon-tables.txt"), Fixture("lexicon-entries.txt"));
}

ScratchDir::ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tolkara-analysis-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (!made)
        ADD_FAILURE() << "cannot create a scratch folder";
    dir_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string Fixture(const std::string& name) {
    std::string path = std::string(TOLKARA_FIXTURES_DIR) + "/analysis/" + name;
    EXPECT_TRUE(Exists(path)) << path;
    return ReadBytes(path);
}

std::string RunAnalysis(BaseAnalyzer& analyzer, const std::string& source, int* code,
                        WordChoicePrompt* prompt, Indicator* indicator) {
    ScratchDir dir;
    const std::string in = dir.Path("source.txt"), out = dir.Path("result.txt");
    WriteBytes(in, source);
    int result = analyzer.Perform(in.c_str(), out.c_str(), prompt, indicator);
    if (code)
        *code = result;
    else
        EXPECT_EQ(result, 0);
    return ReadBytes(out);
}

std::string Cp(const std::string& utf8, bool crlf) {
    std::string text = Utf8ToCp1251(utf8);
    if (!crlf)
        return text;
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

}  // namespace tolkara::testing
