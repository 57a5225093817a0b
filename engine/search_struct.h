#pragma once
// A word search: the request, the walk state and the results.
#include "engine/growing_array.h"
#include "engine/search_index.h"

class WordNode;
class FormNode;

struct SearchFlags {
    // Only main (headword) forms are accepted.
    bool MainFormsOnly = false;
    // A form is skipped when the last result has the same word description index and
    // the same form description index.
    bool SkipRepeated = false;
    // Lemmas with "+" information (the rest of a multi-word lemma) are skipped.
    bool SkipPlusWords = false;
};

struct SearchResult {
    const WordNode* Word = nullptr;
    const FormNode* Form = nullptr;
    // Leading characters of the search word that spell the lemma's stem.
    unsigned short CommonPartLength = 0;
};

class SearchStruct {
  public:
    SearchStruct(const char* word, SearchFlags flags, const WordNode* onlyWord = nullptr);
    SearchStruct(const SearchStruct&) = delete;
    SearchStruct& operator=(const SearchStruct&) = delete;
    ~SearchStruct();

    void Translate(unsigned char base);
    void Decapitalize(unsigned char base);

    const WordNode* GetWordNode(unsigned short i) const;
    const FormNode* GetFormNode(unsigned short i) const;
    unsigned short GetCommonPartLength(unsigned short i) const;
    unsigned short GetUniqueWordNodesCount() const;
    const WordNode* GetUniqueWordNode(unsigned short n) const;
    unsigned short GetUniqueFormNodesCount(const WordNode* word) const;
    const FormNode* GetUniqueFormNode(const WordNode* word, unsigned short n) const;
    unsigned short GetUniqueCommonPartLength(const WordNode* word) const;

    // Appends a result; false (and IsTruncated() true) when the result array is full.
    bool AddResult(const WordNode* word, const FormNode* form, unsigned short common);
    // True when results were left out because the result array reached its limit.
    bool IsTruncated() const { return Truncated; }

    char* Word;
    SearchFlags Flags;
    const WordNode* OnlyWord;
    short Pos;
    GrowingArray<SearchResult> Results;
    const WordNode* CurrentWord;
    short CurrentCommonLength;
    bool Truncated = false;
    // Walk state: the dictionary's packed child lists, null when they are not current.
    const SearchIndexEntry* Index = nullptr;
};
