#pragma once
// A word that an analysis cannot settle by itself, the readings it proposes, and
// the user's decisions that hold for the rest of one run.
#include "textutil/my_parray.h"

class WordNode;
class FormNode;

class Suggestion {
  public:
    Suggestion(const char* text, const WordNode* word, const FormNode* form);
    Suggestion(const Suggestion&) = delete;
    Suggestion& operator=(const Suggestion&) = delete;
    virtual ~Suggestion();

    char* Text;  // owned copy
    const WordNode* Word;
    const FormNode* Form;
};

class AmbigousWordInfo {
  public:
    AmbigousWordInfo(const char* word, const char* context);
    AmbigousWordInfo(const AmbigousWordInfo&) = delete;
    AmbigousWordInfo& operator=(const AmbigousWordInfo&) = delete;
    virtual ~AmbigousWordInfo();

    void SetWord(const char* word);
    // Returns the new suggestion's index (0xFFFF when the list is full).
    unsigned short AddSuggestion(const char* text, const WordNode* word = nullptr,
                                 const FormNode* form = nullptr);

    char* Word;           // owned; the word in question, on return the text to use
    const char* Context;  // not owned; may be null
    MyPArray<Suggestion> Suggestions;
    short SelectedIndex;  // -1 until a suggestion is picked
};

class UserDictEntry {
  public:
    UserDictEntry(const char* word, const char* replacement);
    UserDictEntry(const UserDictEntry&) = delete;
    UserDictEntry& operator=(const UserDictEntry&) = delete;
    virtual ~UserDictEntry();

    // The replacement, or the word itself for a word left unchanged.
    const char* GetReplacement() const { return Replacement ? Replacement : Word; }

    char* Word;         // owned copy
    char* Replacement;  // owned copy; null for a word to leave unchanged
};

class UserDictionary : public MyPArray<UserDictEntry> {
  public:
    UserDictionary() : MyPArray<UserDictEntry>(10, 5) {}

    // First entry for exactly this word (byte for byte), or null.
    const UserDictEntry* FindWord(const char* word) const;
    unsigned short AddIgnoreWord(const char* word);
    unsigned short AddReplaceWord(const char* word, const char* replacement);
};
