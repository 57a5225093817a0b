#pragma once
// What the dictionary window shows for a search, as lines of text: for every lemma
// found, the title ("Paradigm - " and the main form with its word description), the
// lines of the found forms and the generated paradigm. Text is code page 1251 with
// "|" before stressed vowels.
#include <string>
#include <vector>

#include "engine/make_info.h"

namespace tolkara {

struct LookupSettings {
    unsigned char FoundFlags = 0x1A;      // MakeInfoFlags of the found-form lines
    unsigned char GeneratedFlags = 0x3A;  // MakeInfoFlags of the paradigm lines
    bool GenerateForms = true;            // paradigm lines at all
};

struct LemmaView {
    std::string Title;
    std::vector<std::string> Found;
    std::vector<std::string> Generated;
};

// Searches `word` (code page 1251) in the loaded dictionary the way the Search word
// command does and builds one view per lemma found, in the order found. Empty when
// the word is not in the dictionary.
std::vector<LemmaView> LookUpWord(const std::string& word, const LookupSettings& settings);

}  // namespace tolkara
