#include "analysis/all_forms_analyzer.h"

#include <cstring>
#include <string>
#include <string_view>

#include "analysis/analysis_run.h"
#include "analysis/engine_access.h"
#include "config/config_file.h"
#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/tokenizer.h"
#include "textutil/word_memo.h"

void AllFormsAnalyzer::Save(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    BaseSave(section);
}

void AllFormsAnalyzer::Load(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    BaseLoad(section);
}

short AllFormsAnalyzer::Process(JConv& conv, const Token* token, unsigned long, char*, bool) {
    // Each word's lines, once per run.
    const std::string_view word(token->Text ? token->Text : "", token->Length);
    tolkara::WordMemo<Paradigms>* memo =
        CurrentRun() ? &RunMemo<tolkara::WordMemo<Paradigms>>(*CurrentRun()) : nullptr;
    const Paradigms* kept = memo ? memo->Find(word) : nullptr;
    Paradigms made;
    if (!kept) {
        key_.assign(word);
        made = MakeParadigms(key_.c_str());
        kept = &made;
        if (memo) {
            std::size_t bytes = 0;
            for (const std::string& line : made.Lines)
                bytes += line.capacity();
            kept = &memo->Keep(key_, std::move(made), bytes);
        }
    }
    for (const std::string& line : kept->Lines) {
        conv.Write(line.data(), line.size());
        conv.NewLine();
    }
    return static_cast<short>(kept->Results > 0x7FFF ? 0x7FFF : kept->Results);
}

AllFormsAnalyzer::Paradigms AllFormsAnalyzer::MakeParadigms(const char* text) {
    Paradigms made;
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    SearchFlags flags{};
    flags.SkipRepeated = true;
    SearchStruct search(text, flags, nullptr);
    dictionary->SearchWord(search, false);
    made.Results = tolkara::ResultCount(search);
    if (made.Results == 0)
        return made;
    const std::string word = search.Word ? search.Word : "";
    std::string form;
    unsigned short lemmas = search.GetUniqueWordNodesCount();
    for (unsigned short j = 0; j < lemmas; ++j) {
        const WordNode* lemma = search.GetUniqueWordNode(j);
        std::size_t stem = search.GetUniqueCommonPartLength(lemma);
        GenerateStruct forms(false, 128);
        tolkara::GenerateLemmaForms(lemma, forms);
        made.Lines.emplace_back();
        for (std::size_t i = 0; i < tolkara::EndingCount(forms); ++i) {
            form.assign(word, 0, stem);
            form += tolkara::EndingAt(forms, i);
            if (const Description* description =
                    dictionary->GetFormDesc(tolkara::FormAt(forms, i))) {
                form += " (";
                if (const char* code = tolkara::DescriptionCode(description))
                    form += code;
                form += ") ";
            }
            made.Lines.back() += form;
        }
    }
    return made;
}
