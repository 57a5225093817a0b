#include "analysis/engine_access.h"

#include "dictstore/description.h"
#include "engine/generate_struct.h"
#include "engine/node.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"

namespace tolkara {

std::size_t ResultCount(const SearchStruct& search) {
    return search.Results.GetCount();
}

const char* DescriptionCode(const Description* description) {
    return description ? description->GetCode() : nullptr;
}

const char* DescriptionShort(const Description* description) {
    return description ? description->GetShortDesc() : nullptr;
}

const char* DescriptionLong(const Description* description) {
    return description ? description->GetLongDesc() : nullptr;
}

bool IsMainForm(const FormNode* form) {
    return form && form->IsMainForm();
}

std::size_t EndingCount(const GenerateStruct& forms) {
    return forms.Endings.GetCount();
}

const char* EndingAt(const GenerateStruct& forms, std::size_t i) {
    const char* ending = forms.Endings[static_cast<unsigned short>(i)];
    return ending ? ending : "";
}

const FormNode* FormAt(const GenerateStruct& forms, std::size_t i) {
    return forms.Forms[static_cast<unsigned short>(i)];
}

void GenerateLemmaForms(const WordNode* lemma, GenerateStruct& forms) {
    if (lemma)
        TreeDictionary::GetInstance()->GenerateForms(*lemma, forms);
}

long MainFormIndex(const GenerateStruct& forms) {
    const std::size_t n = EndingCount(forms);
    for (std::size_t i = 0; i < n; ++i)
        if (IsMainForm(FormAt(forms, i)))
            return static_cast<long>(i);
    return n ? 0 : -1;
}

}  // namespace tolkara
