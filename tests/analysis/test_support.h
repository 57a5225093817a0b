#pragma once
// Helpers of the analysis tests: dictionaries built from a lexicon in memory, a scratch
// folder, whole-file reads and writes, and an indicator that records what it is shown.
#include <string>
#include <vector>

#include "textutil/indicator.h"

class BaseAnalyzer;
class WordChoicePrompt;

namespace tolkara::testing {

// Replaces the engine's dictionary by one built from a lexicon (tables and entries in
// the lexicon format, UTF-8). Fails the current test with the reason when it cannot.
void LoadLexicon(const std::string& tables, const std::string& entries);
// Entries over the description tables of the test dictionary
// (tests/fixtures/analysis/lexicon-tables.txt), which name every code the tests use.
void LoadEntries(const std::string& entries);
// The whole test dictionary of tests/fixtures/analysis.
void LoadTestDictionary();

// A fresh folder under the system's temporary folder, removed with its contents.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    const std::string& Dir() const { return dir_; }

  private:
    std::string dir_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
std::string Fixture(const std::string& name);  // bytes of tests/fixtures/analysis/<name>

// UTF-8 test text to code page 1251, with LF line ends turned into CR LF when asked.
std::string Cp(const std::string& utf8, bool crlf = false);

// Runs the analysis over `source` (bytes) in a scratch folder and returns the result
// file's bytes; the result code goes to *code when asked, else it must be 0.
std::string RunAnalysis(BaseAnalyzer& analyzer, const std::string& source, int* code = nullptr,
                        WordChoicePrompt* prompt = nullptr, Indicator* indicator = nullptr);

class RecordingIndicator : public Indicator {
  public:
    void Begin(const char* text) override {
        Events.push_back(std::string("B:") + (text ? text : ""));
    }
    void End(const char* text) override {
        Events.push_back(std::string("E:") + (text ? text : ""));
    }
    void DisplayText(const char* text) override { Texts.push_back(text ? text : ""); }
    void DisplayPercent(double percent) override { Percents.push_back(percent); }
    void SetHeading(const char* text) override {
        Events.push_back(std::string("H:") + (text ? text : ""));
    }

    std::vector<std::string> Events;
    std::vector<std::string> Texts;
    std::vector<double> Percents;
};

}  // namespace tolkara::testing
