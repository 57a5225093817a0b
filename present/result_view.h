#pragma once
// What a search shows for each lemma it found: the title ("Paradigm - " and the main
// form with its word description), the rows of the found forms and of the generated
// paradigm, and where the stress comes from. Plain data that the result window and
// dict-cli draw. Text is code page 1251 in the caller's layout whatever the
// dictionary's, with "|" before stressed vowels where stress is shown.
#include <string>
#include <vector>

#include "engine/search_struct.h"
#include "present/lemma_note.h"

class FormNode;
class WordNode;

namespace tolkara {

struct ResultSettings {
    unsigned char FoundFlags = 0x1A;      // MakeInfoFlags of the found-form rows
    unsigned char GeneratedFlags = 0x3A;  // MakeInfoFlags of the paradigm rows
    bool GenerateForms = true;            // paradigm rows at all
};

// One row: a form and its descriptions.
struct FormRow {
    std::string Line;         // "word : descriptions" as the flags ask
    std::string Form;         // the form alone, without stress marks
    std::vector<int> Stress;  // byte offsets in Form of its stressed vowels
    std::string Description;  // the form description (long text), empty when none
    std::string Rarity;       // the rarity (long text), empty for a common form
    const FormNode* Node = nullptr;

    // The two columns of a result list: Line split at its first ":" (the word and the
    // blanks before the ":" go to the first, what follows it to the second).
    std::string WordColumn() const;
    std::string InfoColumn() const;
};

struct LemmaResult {
    std::string Title;             // "Paradigm - " head and long word description
    std::string MainForm;          // the head word as written (a proper name capitalised)
    std::string Description;       // the long word description, empty when none
    std::string ShortDescription;  // the short one
    StressNote Stress;             // where the stress of the lemma comes from
    FormsNote Forms;               // where its forms come from
    const WordNode* Lemma = nullptr;
    std::vector<FormRow> Found;
    std::vector<FormRow> Generated;

    // What the result window and dict-cli show as the title: Title, and after "; " the
    // lemma's stress note and forms note (NotesText) when it has them.
    std::string DisplayTitle() const;
};

// The text after "Paradigm - " in a title.
constexpr const char kParadigmTitlePrefix[] = "Paradigm - ";

// The result of lemma n of a finished search (TreeDictionary::SearchWord with
// translation on).
LemmaResult PresentLemma(const SearchStruct& search, unsigned short n,
                         const ResultSettings& settings);

// Searches `word` (code page 1251, caller's layout) as the Search word command does
// and presents every lemma found, in the order found; empty when nothing was found.
std::vector<LemmaResult> LookUpWord(const std::string& word, const ResultSettings& settings,
                                    SearchFlags flags = SearchFlags{},
                                    const WordNode* onlyWord = nullptr);

// Splits a marked form ("к|нига") into the form and the offsets of its stressed vowels.
void SplitStressMarks(const std::string& marked, std::string& form, std::vector<int>& stress);

}  // namespace tolkara
