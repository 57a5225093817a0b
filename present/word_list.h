#pragma once
// The alphabetical word list of one initial letter, as the alphabet window shows it:
// every lemma under the letter with its main form, its word description ("Grammar")
// and its additional information ("Comments"), among it where the lemma's stress comes
// from. Text is code page 1251 in the caller's layout, whatever the dictionary's.
#include <string>
#include <vector>

class FormNode;
class WordNode;

namespace tolkara {

struct WordListRow {
    std::string Word;      // the main form, "+" information appended; "|" marks stress
    std::string Grammar;   // the word description, empty when the lemma has none
    std::string Comments;  // the lemma's additional information texts, joined by "; "
    const WordNode* Lemma = nullptr;
    const FormNode* Form = nullptr;  // the main form the row shows
};

struct WordListSettings {
    bool Accents = false;           // stress marks ("|" before the vowel) in the word column
    bool ShortDescriptions = true;  // short word descriptions in the Grammar column
};

// The letters of the dictionary's letter tabs, in the order of the word tree and in
// the dictionary's layout (DictionaryLetterToCaller shows one).
std::string WordListLetters();

// The rows for `letter` (in the dictionary's layout), sorted by word; false when the
// dictionary has no such letter.
bool FillWordList(char letter, const WordListSettings& settings, std::vector<WordListRow>& rows);

}  // namespace tolkara
