#pragma once
// Latin-to-Cyrillic conversion as an analysis: its setting and its place in the list of
// analyses. The conversion itself (every run of Latin letters spelled out in the Cyrillic
// readings the dictionary knows, or as the user decides) is textio's LatinCyrConverter.
#include "analysis/base_analyzer.h"
#include "textio/latin_cyr.h"

class UserDictionary;

class LatinCyrConversionOptions : public BaseAnalyzer {
  public:
    static constexpr const char* kSection = "LatynCyrConversion";
    void Edit(AnalyzerOptionsEditor* editor) override;
    void Save(TConfigFile& file) override;
    void Load(TConfigFile& file) override;
    bool CanEdit() const override { return true; }
    bool CanSetInConv() const override { return false; }
    bool CanSetOutConv() const override { return false; }
    // Decides one word and writes it through `out`; returns 1 after a decision of the
    // user, otherwise the number of known words.
    int AnalyzeWord(PreviewBuffer* preview, UserDictionary* dictionary, WordChoicePrompt* prompt,
                    const char* latin, JConv& out);

    bool PromptUnknownWords = false;

  protected:
    int Analyze(AnalysisRun& run) override;
};
