/*
 * Applies command-line options to the settings of the analyzers. On/off flag pairs are resolved in
 * the order given, and named choices are matched case-insensitively. A bad choice leaves its
 * message in error_ and makes the Edit method return false.
 */
#include "cli/flag_options_editor.h"

#include <cctype>

#include "analysis/freq_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/latin_cyr_conversion.h"
#include "analysis/text_analyzer.h"
#include "analysis/unknown_words_analyzer.h"

namespace tolkara {

void FlagOptionsEditor::Flag(const char* on, const char* off, bool& field) const {
    // Walks Order rather than Values so the last of the pair wins: "--statistics --no-statistics"
    // leaves the field false, and with neither given the field keeps its value.
    for (const std::string& name : args_.Order) {
        if (name == on)
            field = true;
        else if (name == off)
            field = false;
    }
}

template <std::size_t N>
int FlagOptionsEditor::Choose(const char* option, const char* kind, const Choice (&choices)[N],
                              int current) {
    if (!args_.Has(option))
        return current;
    std::string wanted = args_.Value(option);
    // Only the copy is lowercased; the message below quotes the value as typed.
    for (char& c : wanted)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string names;
    for (std::size_t i = 0; i < N; ++i) {
        if (wanted == choices[i].Name)
            return choices[i].Value;
        // The list is built during the scan but used only after no match, when it holds every
        // name: "code, short or long" for kDesc.
        names += i == 0 ? "" : (i + 1 == N ? " or " : ", ");
        names += choices[i].Name;
    }
    error_ = std::string("unknown ") + kind + " '" + args_.Value(option) + "' for '--" + option +
             "' (" + names + ")";
    // -1 signals failure to the callers, which test for a negative result.
    return -1;
}

bool FlagOptionsEditor::EditTextAnalyzer(TextAnalyzer& a) {
    static const Choice kDesc[] = {{"code", 0}, {"short", 1}, {"long", 2}};
    const int desc = Choose("desc", "description kind", kDesc, a.DescType);
    // Returning here leaves the analyzer untouched, since no flag has been applied yet.
    if (desc < 0)
        return false;
    a.DescType = desc;
    Flag("forms-info", "no-forms-info", a.ShowFormsInfo);
    Flag("main-forms", "no-main-forms", a.ShowMainForms);
    Flag("additional-info", "no-additional-info", a.ShowAdditionalInfo);
    Flag("unknown-words", "no-unknown-words", a.ShowUnknownWords);
    Flag("statistics", "no-statistics", a.ShowStatistics);
    return true;
}

bool FlagOptionsEditor::EditFreqAnalyzer(FreqAnalyzer& a) {
    static const Choice kSort[] = {{"none", FreqAnalyzer::NoSorting},
                                   {"word", FreqAnalyzer::ByWord},
                                   {"hits", FreqAnalyzer::ByHits},
                                   {"unique-hits", FreqAnalyzer::ByUniqueHits}};
    const int sort = Choose("sort", "sort order", kSort, a.SortType);
    if (sort < 0)
        return false;
    a.SortType = static_cast<decltype(a.SortType)>(sort);
    // "--descending" clears Ascending, so the pair is two separate options for one field.
    Flag("ascending", "descending", a.Ascending);
    return true;
}

bool FlagOptionsEditor::EditUnknownWordsAnalyzer(UnknownWordsAnalyzer& a) {
    Flag("known", "unknown", a.KnownWords);
    Flag("main-forms-only", "no-main-forms-only", a.MainFormsOnly);
    Flag("sort-words", "no-sort-words", a.SortWords);
    Flag("line-numbers", "no-line-numbers", a.OutputLineNumbers);
    Flag("duplicates", "no-duplicates", a.OutputDuplicatedWords);
    return true;
}

bool FlagOptionsEditor::EditLatinCyrConversion(LatinCyrConversionOptions& a) {
    // The prompt pair is shared with EditGroupFreqAnalyzer, so both read the same options.
    Flag("prompt", "no-prompt", a.PromptUnknownWords);
    return true;
}

bool FlagOptionsEditor::EditGroupFreqAnalyzer(GroupFreqAnalyzer& a) {
    Flag("prompt", "no-prompt", a.PromptUnknownWords);
    return true;
}

}  // namespace tolkara
