#include "analysis/analyze_info.h"

#include "analysis/all_forms_analyzer.h"
#include "analysis/base_analyzer.h"
#include "analysis/freq_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/latin_cyr_conversion.h"
#include "analysis/text_analyzer.h"
#include "analysis/unknown_words_analyzer.h"
#include "config/config_file.h"
#include "textutil/text_helpers.h"

AnalyzeInfo::AnalyzeInfo(const char* name, BaseAnalyzer* analyzer)
    : Name(MakeDup(name)), Analyzer(analyzer) {}

AnalyzeInfo::~AnalyzeInfo() {
    delete[] Name;
    delete Analyzer;
}

void AnalyzeInfo::SetName(const char* name) {
    char* copy = MakeDup(name);
    delete[] Name;
    Name = copy;
}

void AnalyzeInfo::SetOptions(BaseAnalyzer* analyzer) {
    if (analyzer == Analyzer)
        return;
    delete Analyzer;
    Analyzer = analyzer;
}

void AnalyzeInfo::ExecuteOptionsDialog(AnalyzerOptionsEditor* editor) {
    if (Analyzer)
        Analyzer->Edit(editor);
}

void AnalyzeInfo::Save(TConfigFile& file) {
    if (Analyzer)
        Analyzer->Save(file);
}

void AnalyzeInfo::Load(TConfigFile& file) {
    if (Analyzer)
        Analyzer->Load(file);
}

int AnalyzeInfo::Perform(const char* source, const char* destination, WordChoicePrompt* prompt,
                         Indicator* indicator) {
    if (!Analyzer)
        return BaseAnalyzer::NotDefined;
    return Analyzer->Perform(source, destination, prompt, indicator);
}

AnalyzeInfoArray::AnalyzeInfoArray(int size) : Size(size > 0 ? size : 0) {
    Items = new AnalyzeInfo[Size];
}

AnalyzeInfoArray::~AnalyzeInfoArray() {
    delete[] Items;
}

AnalyzeInfo* AnalyzeInfoArray::operator[](int index) {
    if (index < 0 || index >= Size)
        return nullptr;
    return &Items[index];
}

void AnalyzeInfoArray::SetCurrent(int index) {
    if (index >= 0 && index < Size)
        Current = index;
}

void AnalyzeInfoArray::Save(TConfigFile& file) {
    file.WriteInteger("Analyze", "Type", Current);
    for (int i = 0; i < Size; ++i)
        Items[i].Save(file);
}

void AnalyzeInfoArray::Load(TConfigFile& file) {
    SetCurrent(file.ReadInteger("Analyze", "Type", Current));
    for (int i = 0; i < Size; ++i)
        Items[i].Load(file);
}

namespace tolkara {

AnalyzeInfoArray* CreateAnalyzeInfoArray() {
    auto* list = new AnalyzeInfoArray(6);
    struct Entry {
        const char* name;
        BaseAnalyzer* analyzer;
    } entries[] = {
        {"Text analysis", new TextAnalyzer},
        {"Word frequency", new FreqAnalyzer},
        {"Words occurances", new UnknownWordsAnalyzer},
        {"Latin conversion", new LatinCyrConversionOptions},
        {"Word group frequency", new GroupFreqAnalyzer},
        {"All word forms", new AllFormsAnalyzer},
    };
    for (int i = 0; i < 6; ++i) {
        (*list)[i]->SetName(entries[i].name);
        (*list)[i]->SetOptions(entries[i].analyzer);
    }
    return list;
}

void SetDefaultEncodings(AnalyzeInfoArray& list, JConv::Type type) {
    for (int i = 0; i < list.Size; ++i) {
        if (BaseAnalyzer* analyzer = list[i]->Analyzer) {
            analyzer->InputConvType = type;
            analyzer->OutputConvType = type;
        }
    }
}

}  // namespace tolkara
