#pragma once
// The named analyses that the Analyze command offers, with their settings.

#include "textio/jconv.h"

class AnalyzerOptionsEditor;
class BaseAnalyzer;
class Indicator;
class TConfigFile;
class WordChoicePrompt;

class AnalyzeInfo {
  public:
    AnalyzeInfo() = default;
    // Copies the name, takes ownership of the analyzer (which may be null).
    AnalyzeInfo(const char* name, BaseAnalyzer* analyzer);
    ~AnalyzeInfo();
    AnalyzeInfo(const AnalyzeInfo&) = delete;
    AnalyzeInfo& operator=(const AnalyzeInfo&) = delete;

    void SetName(const char* name);
    void SetOptions(BaseAnalyzer* analyzer);
    void ExecuteOptionsDialog(AnalyzerOptionsEditor* editor);
    void Save(TConfigFile& file);
    void Load(TConfigFile& file);
    // The analyzer's Perform; 1 when there is no analyzer.
    int Perform(const char* source, const char* destination, WordChoicePrompt* prompt,
                Indicator* indicator);

    char* Name = nullptr;
    BaseAnalyzer* Analyzer = nullptr;
};

class AnalyzeInfoArray {
  public:
    explicit AnalyzeInfoArray(int size);
    ~AnalyzeInfoArray();
    AnalyzeInfoArray(const AnalyzeInfoArray&) = delete;
    AnalyzeInfoArray& operator=(const AnalyzeInfoArray&) = delete;

    // The entry, or null when the index is outside 0 .. Size - 1.
    AnalyzeInfo* operator[](int index);
    void SetCurrent(int index);
    // Section "Analyze", key "Type", then every entry in index order.
    void Save(TConfigFile& file);
    void Load(TConfigFile& file);

    AnalyzeInfo* Items = nullptr;
    int Size = 0;
    int Current = 0;
};

namespace tolkara {

// The six analyses in the order of the Analyze command (the index is the stored "Type"):
// "Text analysis", "Word frequency", "Words occurances", "Latin conversion",
// "Word group frequency", "All word forms".
AnalyzeInfoArray* CreateAnalyzeInfoArray();

// Sets both encodings of every analysis: the defaults of a fresh installation, which
// the stored settings then override.
void SetDefaultEncodings(AnalyzeInfoArray& list, JConv::Type type);

}  // namespace tolkara
