#include "analysis/latin_cyr_conversion.h"

#include "analysis/analysis_run.h"
#include "analysis/options_editor.h"
#include "config/config_file.h"
#include "textio/latin_cyr_conversion.h"
#include "textio/source_reader.h"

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
                                           JConv& out) {
    LatinCyrConverter converter(PromptUnknownWords, prompt);
    return converter.AnalyzeWord(preview, dictionary, latin, out);
}

int LatinCyrConversionOptions::Analyze(AnalysisRun& run) {
    // The text is copied as it stands; only a UTF-8 source is decoded.
    tolkara::SourceReader reader(run.In, InputConvType);
    LatinCyrConverter converter(PromptUnknownWords, run.Prompt);
    converter.Convert(reader, run.Output, run.SourceSize, run.Progress);
    run.Counters.Total = static_cast<std::uint32_t>(converter.Total);
    run.Counters.Found = static_cast<std::uint32_t>(converter.Found);
    run.Counters.Unknown = static_cast<std::uint32_t>(converter.Unknown);
    run.ReadFailed = reader.ReadFailed();
    run.Lost = reader.UnmappableCount();
    return Done;
}
