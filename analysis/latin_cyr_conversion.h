#pragma once
// Latin-to-Cyrillic conversion: every run of Latin letters is spelled out in all the
// Cyrillic readings the transliteration rules allow; the one the dictionary knows is
// written, and words with no or several known readings are written as they are, with
// all readings, or as the user decides.
#include <ostream>

#include "analysis/base_analyzer.h"
#include "textio/latin_cyr.h"

class UserDictionary;

class LatinCyrConversionOptions : public BaseAnalyzer {
  public:
    static constexpr const char* kSection = "LatynCyrConversion";
    // A run of Latin letters longer than this is split into words of this length.
    static constexpr unsigned kMaxWord = kMaxLatinWordLength;

    void Edit(AnalyzerOptionsEditor* editor) override;
    void Save(TConfigFile& file) override;
    void Load(TConfigFile& file) override;
    bool CanEdit() const override { return true; }
    bool CanSetInConv() const override { return false; }
    bool CanSetOutConv() const override { return false; }
    int Perform(const char* source, const char* destination, WordChoicePrompt* prompt,
                Indicator* indicator) override;

    // Decides one word and writes it to `out`; returns 1 after a decision of the user,
    // otherwise the number of known readings.
    int AnalyzeWord(PreviewBuffer* preview, UserDictionary* dictionary, WordChoicePrompt* prompt,
                    const char* latin, std::ostream& out);

    bool PromptUnknownWords = false;
};
