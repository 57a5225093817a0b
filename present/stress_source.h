#pragma once
// Where the stress of a lemma comes from, as its "I" word information tells: checked
// by hand, taken from the stressed-words list, or predicted by rule. Every display of
// stress says which, so that a guess is never shown as a fact.
#include <string>

class WordNode;

namespace tolkara {

enum class StressSource {
    kUnknown,    // the lemma says nothing (or something this program does not know)
    kChecked,    // "ударение проверено": checked entry by entry
    kList,       // "ударение по речник": the stressed-words list, forms by rule
    kPredicted,  // "предполагаемо ударение": predicted
};

struct StressNote {
    StressSource Source = StressSource::kUnknown;
    std::string Text;  // the dictionary's own words (code page 1251), empty when none
};

// The note of a lemma of the loaded dictionary.
StressNote StressNoteOf(const WordNode* lemma);

// Classifies an "I" text (code page 1251).
StressSource ClassifyStressText(const std::string& text);

// A stable name for scripts: "checked", "list", "predicted" or "unknown".
const char* StressSourceName(StressSource source);

}  // namespace tolkara
