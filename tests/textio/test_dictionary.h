#pragma once
// A tiny dictionary in the engine: every word is a lemma whose stem is the whole
// word, with one main form (the empty ending).
#include <initializer_list>
#include <string>

#include "engine/node.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "textutil/cp1251.h"

inline void LoadTestWords(std::initializer_list<const char*> utf8Words) {
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    dictionary->Clear();
    RecurseInfo info(true);
    FormNode* form = new FormNode();
    form->SetMainForm(true);
    unsigned short ending = dictionary->GetEndingTable().AddNode(form);
    for (const char* word : utf8Words) {
        std::string text = tolkara::Utf8ToCp1251(word);
        Node* last = dictionary->GetRoot()->AddWord(text.c_str(), &info);
        WordNode* lemma = new WordNode();
        lemma->SetEndingIndex(ending);
        if (!last || !last->AddSubNode(lemma, &info))
            delete lemma;
    }
    dictionary->ResetCounts();
}
