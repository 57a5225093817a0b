#include "engine/search_struct.h"

#include "textutil/text_helpers.h"

SearchStruct::SearchStruct(const char* word, SearchFlags flags, const WordNode* onlyWord)
    : Word(MakeDup(word)),
      Flags(flags),
      OnlyWord(onlyWord),
      Pos(0),
      Results(10, 5),
      CurrentWord(nullptr),
      CurrentCommonLength(0) {}

SearchStruct::~SearchStruct() {
    delete[] Word;
}

void SearchStruct::Translate(unsigned char base) {
    TranslateString(Word, base);
}

void SearchStruct::Decapitalize(unsigned char base) {
    ::Decapitalize(Word, base);
}

const WordNode* SearchStruct::GetWordNode(unsigned short i) const {
    return i < Results.GetCount() ? Results[i].Word : nullptr;
}

const FormNode* SearchStruct::GetFormNode(unsigned short i) const {
    return i < Results.GetCount() ? Results[i].Form : nullptr;
}

unsigned short SearchStruct::GetCommonPartLength(unsigned short i) const {
    return i < Results.GetCount() ? Results[i].CommonPartLength : 0;
}

unsigned short SearchStruct::GetUniqueWordNodesCount() const {
    unsigned short groups = 0;
    for (unsigned short i = 0; i < Results.GetCount(); ++i) {
        if (i == 0 || Results[i].Word != Results[i - 1].Word)
            ++groups;
    }
    return groups;
}

const WordNode* SearchStruct::GetUniqueWordNode(unsigned short n) const {
    unsigned short group = 0;
    for (unsigned short i = 0; i < Results.GetCount(); ++i) {
        if (i == 0 || Results[i].Word != Results[i - 1].Word) {
            if (group == n)
                return Results[i].Word;
            ++group;
        }
    }
    return nullptr;
}

unsigned short SearchStruct::GetUniqueFormNodesCount(const WordNode* word) const {
    unsigned short count = 0;
    for (unsigned short i = 0; i < Results.GetCount(); ++i) {
        if (Results[i].Word == word)
            ++count;
    }
    return count;
}

const FormNode* SearchStruct::GetUniqueFormNode(const WordNode* word, unsigned short n) const {
    for (unsigned short i = 0; i < Results.GetCount(); ++i) {
        if (Results[i].Word == word) {
            if (n == 0)
                return Results[i].Form;
            --n;
        }
    }
    return nullptr;
}

unsigned short SearchStruct::GetUniqueCommonPartLength(const WordNode* word) const {
    for (unsigned short i = 0; i < Results.GetCount(); ++i) {
        if (Results[i].Word == word)
            return Results[i].CommonPartLength;
    }
    return 0;
}

bool SearchStruct::AddResult(const WordNode* word, const FormNode* form, unsigned short common) {
    SearchResult result;
    result.Word = word;
    result.Form = form;
    result.CommonPartLength = common;
    if (Results.Add(result) == tolkara::kNotFound) {
        Truncated = true;
        return false;
    }
    return true;
}
