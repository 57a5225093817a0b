/*
 * Carries letters between the loaded dictionary's alphabet layout and the caller's, using the
 * alphabet bases of the shared TreeDictionary instance.
 */
#include "present/dictionary_text.h"

#include "engine/tree_dictionary.h"
#include "textutil/text_helpers.h"

namespace tolkara {

std::string DictionaryToCaller(std::string text) {
    const TreeDictionary& dict = *TreeDictionary::GetInstance();
    if (dict.GetAlphabetBase() != dict.GetCallerAlphabetBase())
        TranslateString(text.data(), dict.GetCallerAlphabetBase());
    return text;
}

char DictionaryLetterToCaller(char letter) {
    return DictionaryToCaller(std::string(1, letter))[0];
}

char CallerLetterToDictionary(char letter) {
    const unsigned char base = TreeDictionary::GetInstance()->GetAlphabetBase();
    // The letter moves into the dictionary's layout first, and is then made small in that layout.
    const unsigned char c = TranslateChar(static_cast<unsigned char>(letter), base);
    return static_cast<char>(Decapitalize(c, base));
}

}  // namespace tolkara
