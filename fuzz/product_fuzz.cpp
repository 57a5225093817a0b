// The product as a user drives it: the real embedded dictionary, loaded once, answers
// lookups of arbitrary text and runs every analysis over arbitrary text with arbitrary
// settings (read through the settings store, as a damaged or hand-edited store would
// give them) and arbitrary answers to its word questions.
//
// Input: one byte N, N bytes that the settings store hands out as the values of
// whatever the analyses read, then the text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "analysis/analyze_info.h"
#include "analysis/base_analyzer.h"
#include "cli/dictionary_source.h"
#include "config/config_file.h"
#include "engine/tree_dictionary.h"
#include "present/query.h"
#include "textio/word_prompt.h"

namespace {

// A store whose every value comes from the fuzzer's bytes; writes are dropped.
class FuzzedStore : public TConfigFile {
  public:
    explicit FuzzedStore(std::string bytes) : bytes_(std::move(bytes)) {}
    bool HasValue(const std::string&, const std::string&) const override { return true; }

  protected:
    bool GetInteger(const std::string&, const std::string&, std::int32_t& value) const override {
        if (at_ + 2 > bytes_.size())
            return false;
        // Small values mostly, and now and then one far outside any range.
        const auto b0 = static_cast<unsigned char>(bytes_[at_++]);
        const auto b1 = static_cast<unsigned char>(bytes_[at_++]);
        value = (b0 & 0x80) ? static_cast<std::int32_t>(0x9E3779B9u * (b0 + 256u * b1))
                            : static_cast<std::int32_t>(b1 % 16) - 2;
        return true;
    }
    bool GetString(const std::string&, const std::string&, std::string& value) const override {
        if (at_ >= bytes_.size())
            return false;
        const std::size_t length = static_cast<unsigned char>(bytes_[at_++]) % 24;
        value = bytes_.substr(at_, length);
        at_ += value.size();
        return true;
    }
    bool GetData(const std::string&, const std::string&,
                 std::vector<unsigned char>& value) const override {
        std::string text;
        if (!GetString("", "", text))
            return false;
        value.assign(text.begin(), text.end());
        return true;
    }
    void PutInteger(const std::string&, const std::string&, std::int32_t) override {}
    void PutString(const std::string&, const std::string&, const std::string&) override {}
    void PutData(const std::string&, const std::string&,
                 const std::vector<unsigned char>&) override {}

  private:
    std::string bytes_;
    mutable std::size_t at_ = 0;
};

std::string g_dir;

void RemoveScratch() {
    std::remove((g_dir + "/source.txt").c_str());
    std::remove((g_dir + "/result.txt").c_str());
    ::rmdir(g_dir.c_str());
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void LookUp(const std::string& text, unsigned char flags) {
    std::istringstream lines(text);
    std::string line;
    tolkara::ResultSettings settings;
    settings.FoundFlags = flags;
    settings.GeneratedFlags = static_cast<unsigned char>(flags * 7);
    settings.GenerateForms = (flags & 1) != 0;
    for (int n = 0; n < 4 && std::getline(lines, line); ++n) {
        if (line.size() > 200)
            line.resize(200);
        tolkara::Query query;
        std::string error;
        if (tolkara::ParseQuery(line, query, error) && !query.Pattern)
            tolkara::FindQuery(query, settings);
        if (tolkara::ParseQueryCp1251(line, query, error) && !query.Pattern)
            tolkara::FindQuery(query, settings);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string error;
    if (!tolkara::LoadDictionary("", nullptr, error)) {
        std::fprintf(stderr, "the embedded dictionary does not load: %s\n", error.c_str());
        std::abort();
    }
    const char* base = std::getenv("TMPDIR");
    g_dir =
        std::string(base && *base ? base : "/tmp") + "/fuzz-product-" + std::to_string(::getpid());
    std::string command = "mkdir -p '" + g_dir + "'";
    if (std::system(command.c_str()) != 0)
        std::abort();
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t settingsSize = data[0] < size - 1 ? data[0] : size - 1;
    const std::string settings(reinterpret_cast<const char*>(data + 1), settingsSize);
    const std::string text(reinterpret_cast<const char*>(data + 1 + settingsSize),
                           size - 1 - settingsSize);

    LookUp(text, settingsSize ? static_cast<unsigned char>(settings[0]) : 0x1A);

    std::unique_ptr<AnalyzeInfoArray> analyses(tolkara::CreateAnalyzeInfoArray());
    FuzzedStore store(settings);
    analyses->Load(store);
    AnalyzeInfo* chosen = (*analyses)[analyses->Current];
    if (!chosen)
        return 0;
    const std::string source = g_dir + "/source.txt";
    const std::string destination = g_dir + "/result.txt";
    WriteFile(source, text);
    // Answers to the word questions: replace with a suggestion, with typed text, add,
    // ignore; the script is then spent and further questions are cancelled.
    ScriptedWordPrompt prompt({WordChoiceAction::Picked(0),
                               WordChoiceAction::Pressed(WordChoiceAction::Replace, "\xE4\xE0"),
                               WordChoiceAction::Pressed(WordChoiceAction::Add, text.substr(0, 8)),
                               WordChoiceAction::Pressed(WordChoiceAction::Ignore, "")});
    chosen->Perform(source.c_str(), destination.c_str(), &prompt, nullptr);
    return 0;
}
