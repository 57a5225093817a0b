#pragma once
// Where a lemma's data come from, as its word information tells: "I" for its stress
// (checked by hand, taken from the stressed-words list, or predicted by rule), "M" for
// its forms (a checked row, the checked base verb of a prefixed verb, or the spelling
// dictionary). Every display of stress says which, and the forms note follows it, so
// that a guess is never shown as a fact.
#include <string>

class WordNode;

namespace tolkara {

enum class StressSource {
    kUnknown,    // the lemma says nothing (or something this program does not know)
    kChecked,    // "ударение проверено": checked entry by entry
    kList,       // "ударение по речник": the stressed-words list, forms by rule
    kPredicted,  // "предполагаемо ударение": predicted
};

enum class FormsSource {
    kUnknown,  // the lemma says nothing (or something this program does not know)
    kChecked,  // "словоформите проверени": a checked row
    kBase,  // "словоформите по проверения основен глагол": a prefixed verb
    kRule,      // "..., глаголът по правило": a prefixed verb made by rule
    kSpelling,  // "словоформите по правописен речник": assembled from the spelling dictionary
};

struct StressNote {
    StressSource Source = StressSource::kUnknown;
    std::string Text;  // the dictionary's own words (code page 1251), empty when none
};

struct FormsNote {
    FormsSource Source = FormsSource::kUnknown;
    std::string Text;  // the dictionary's own words (code page 1251), empty when none
};

// The notes of a lemma of the loaded dictionary.
StressNote StressNoteOf(const WordNode* lemma);
FormsNote FormsNoteOf(const WordNode* lemma);

// Classify an "I" or an "M" text (code page 1251).
StressSource ClassifyStressText(const std::string& text);
FormsSource ClassifyFormsText(const std::string& text);

// Stable names for scripts: "checked", "list", "predicted" or "unknown"; "checked",
// "base", "rule", "spelling" or "unknown".
const char* StressSourceName(StressSource source);
const char* FormsSourceName(FormsSource source);

// The notes as shown after a title or in a comment: the stress note, then "; " and the
// forms note, each only when there; empty when neither.
std::string NotesText(const StressNote& stress, const FormsNote& forms);

}  // namespace tolkara
