#include "analysis/all_forms_analyzer.h"

#include <cstring>
#include <string>

#include "analysis/engine_access.h"
#include "config/config_file.h"
#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/tokenizer.h"

void AllFormsAnalyzer::Save(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    BaseSave(section);
}

void AllFormsAnalyzer::Load(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    BaseLoad(section);
}

short AllFormsAnalyzer::Process(JConv& conv, const Token* token, unsigned long, char*, bool) {
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    SearchFlags flags{};
    flags.SkipRepeated = true;
    SearchStruct search(token->Text ? token->Text : "", flags, nullptr);
    dictionary->SearchWord(search, false);
    const std::size_t results = tolkara::ResultCount(search);
    if (results == 0)
        return 0;
    const std::string word = search.Word ? search.Word : "";
    std::string form;
    unsigned short lemmas = search.GetUniqueWordNodesCount();
    for (unsigned short j = 0; j < lemmas; ++j) {
        const WordNode* lemma = search.GetUniqueWordNode(j);
        std::size_t stem = search.GetUniqueCommonPartLength(lemma);
        GenerateStruct forms(false, 128);
        tolkara::GenerateLemmaForms(lemma, forms);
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
            conv.Write(form.c_str());
        }
        conv.NewLine();
    }
    return static_cast<short>(results > 0x7FFF ? 0x7FFF : results);
}
