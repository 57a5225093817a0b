#pragma once
// The options editor of dict-cli: it sets an analysis' options from the command-line
// flags given, in their order (a later flag wins over an earlier opposite one), the
// way the desktop program's option dialogs set them from their controls.
#include <string>

#include "analysis/options_editor.h"
#include "cli/arguments.h"

namespace tolkara {

class FlagOptionsEditor : public AnalyzerOptionsEditor {
  public:
    explicit FlagOptionsEditor(const ParsedArguments& args) : args_(args) {}

    bool EditTextAnalyzer(TextAnalyzer& analyzer) override;
    bool EditFreqAnalyzer(FreqAnalyzer& analyzer) override;
    bool EditUnknownWordsAnalyzer(UnknownWordsAnalyzer& analyzer) override;
    bool EditLatinCyrConversion(LatinCyrConversionOptions& analyzer) override;
    bool EditGroupFreqAnalyzer(GroupFreqAnalyzer& analyzer) override;

    // Why the last edit was refused (an unknown value); empty when it was taken.
    const std::string& Error() const { return error_; }

  private:
    // `field` set by the last of the two flags given, if any.
    void Flag(const char* on, const char* off, bool& field) const;
    // The value of an option that names one of `choices` (matched without regard to
    // case); -1 and an error naming the `kind` of value when it names none, `current`
    // when the option is not given.
    struct Choice {
        const char* Name;
        int Value;
    };
    template <std::size_t N>
    int Choose(const char* option, const char* kind, const Choice (&choices)[N], int current);

    const ParsedArguments& args_;
    std::string error_;
};

}  // namespace tolkara
