#include "analysis/latin_cyr_conversion.h"

#include "analysis/options_editor.h"
#include "analysis/same_file.h"
#include "config/config_file.h"
#include "textio/latin_cyr_conversion.h"

void LatinCyrConversionOptions::Edit(AnalyzerOptionsEditor* editor) {
    if (editor)
        editor->EditLatinCyrConversion(*this);
}

void LatinCyrConversionOptions::Save(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    section.WriteBool("PromptUnknownWords", PromptUnknownWords);
    BaseSave(section);
}

void LatinCyrConversionOptions::Load(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    PromptUnknownWords = section.ReadBool("PromptUnknownWords", PromptUnknownWords);
    BaseLoad(section);
}

int LatinCyrConversionOptions::AnalyzeWord(PreviewBuffer* preview, UserDictionary* dictionary,
                                           WordChoicePrompt* prompt, const char* latin,
                                           std::ostream& out) {
    LatinCyrConverter converter(OutputConvType, PromptUnknownWords, prompt);
    return converter.AnalyzeWord(preview, dictionary, latin, out);
}

int LatinCyrConversionOptions::Perform(const char* source, const char* destination,
                                       WordChoicePrompt* prompt, Indicator* indicator) {
    // The same-file guard of every analysis first: the converter would otherwise open
    // the source before it looks at the destination.
    if (tolkara::IsSameFile(source, destination))
        return DestinationError;
    LatinCyrConverter converter(OutputConvType, PromptUnknownWords, prompt);
    return converter.Perform(source, destination, indicator);
}
