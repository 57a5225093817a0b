#pragma once
// Text taken from the word tree and the tables comes in the dictionary's alphabet
// layout (Windows or DOS Cyrillic); what the front ends show is always in the
// caller's. These carry it across.
#include <string>

namespace tolkara {

// `text` from the loaded dictionary's layout into the caller's. A dictionary already
// in the caller's layout is left as it is, so its punctuation of the upper half stays.
std::string DictionaryToCaller(std::string text);

// One letter of the word tree in the caller's layout.
char DictionaryLetterToCaller(char letter);

// The letter as the word tree files it: the dictionary's layout, a small letter.
char CallerLetterToDictionary(char letter);

}  // namespace tolkara
