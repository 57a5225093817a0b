#include "textio/word_choice.h"

#include <cstring>

#include "textutil/text_helpers.h"

Suggestion::Suggestion(const char* text, const WordNode* word, const FormNode* form)
    : Text(MakeDup(text)), Word(word), Form(form) {}

Suggestion::~Suggestion() {
    delete[] Text;
}

AmbigousWordInfo::AmbigousWordInfo(const char* word, const char* context)
    : Word(MakeDup(word)), Context(context), Suggestions(10, 5), SelectedIndex(-1) {}

AmbigousWordInfo::~AmbigousWordInfo() {
    delete[] Word;
}

void AmbigousWordInfo::SetWord(const char* word) {
    char* copy = MakeDup(word);
    delete[] Word;
    Word = copy;
}

unsigned short AmbigousWordInfo::AddSuggestion(const char* text, const WordNode* word,
                                               const FormNode* form) {
    return Suggestions.Add(new Suggestion(text, word, form));
}

UserDictEntry::UserDictEntry(const char* word, const char* replacement)
    : Word(MakeDup(word)), Replacement(MakeDup(replacement)) {}

UserDictEntry::~UserDictEntry() {
    delete[] Word;
    delete[] Replacement;
}

const UserDictEntry* UserDictionary::FindWord(const char* word) const {
    if (!word)
        return nullptr;
    for (unsigned short i = 0; i < GetCount(); ++i) {
        const UserDictEntry* entry = Get(i);
        if (entry->Word && std::strcmp(entry->Word, word) == 0)
            return entry;
    }
    return nullptr;
}

unsigned short UserDictionary::AddIgnoreWord(const char* word) {
    return Add(new UserDictEntry(word, nullptr));
}

unsigned short UserDictionary::AddReplaceWord(const char* word, const char* replacement) {
    return Add(new UserDictEntry(word, replacement));
}
