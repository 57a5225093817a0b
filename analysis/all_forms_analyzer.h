#pragma once
// All word forms: the whole paradigm of every lemma of every known word of the text.
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/base_analyzer.h"

class AllFormsAnalyzer : public BaseAnalyzer {
  public:
    // A section of its own: sharing one with the word group frequency analysis would let
    // whichever of the two is saved last overwrite the other's encodings.
    static constexpr const char* kSection = "AllFormsAnalyze";

    void Edit(AnalyzerOptionsEditor*) override {}
    void Save(TConfigFile& file) override;
    void Load(TConfigFile& file) override;
    bool CanEdit() const override { return false; }
    short Process(JConv& conv, const Token* token, unsigned long line, char* buffer,
                  bool final) override;

  private:
    // What a word writes: the number of its search results and, for each of its
    // lemmas, the line of its paradigm's forms (the converter spells a text character
    // by character, so one line written at once is the same bytes as form by form).
    struct Paradigms {
        std::size_t Results = 0;
        std::vector<std::string> Lines;
    };
    static Paradigms MakeParadigms(const char* text);

    std::string key_;
};
