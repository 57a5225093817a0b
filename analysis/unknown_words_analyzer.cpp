#include "analysis/unknown_words_analyzer.h"

#include <cstring>
#include <string>
#include <string_view>

#include "analysis/analysis_run.h"
#include "analysis/engine_access.h"
#include "analysis/options_editor.h"
#include "config/config_file.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/tokenizer.h"
#include "textutil/text_helpers.h"
#include "textutil/word_memo.h"

UnknownWord::UnknownWord(const char* text, unsigned long line)
    : Text(MakeDup(text ? text : "")), Line(static_cast<std::uint32_t>(line)) {}

bool UnknownWord::operator==(const UnknownWord& other) const {
    return std::strcmp(Text, other.Text) == 0;
}

bool UnknownWord::operator<(const UnknownWord& other) const {
    // strcmp compares the bytes as unsigned char.
    return std::strcmp(Text, other.Text) < 0;
}

void UnknownWordsAnalyzer::Edit(AnalyzerOptionsEditor* editor) {
    if (editor)
        editor->EditUnknownWordsAnalyzer(*this);
}

void UnknownWordsAnalyzer::Save(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    section.WriteBool("SortWords", SortWords);
    section.WriteBool("MainFormsOnly", MainFormsOnly);
    section.WriteBool("KnownWords", KnownWords);
    section.WriteBool("OutputLineNumbers", OutputLineNumbers);
    section.WriteBool("OutputDuplicatedWords", OutputDuplicatedWords);
    BaseSave(section);
}

void UnknownWordsAnalyzer::Load(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    SortWords = section.ReadBool("SortWords", SortWords);
    MainFormsOnly = section.ReadBool("MainFormsOnly", MainFormsOnly);
    KnownWords = section.ReadBool("KnownWords", KnownWords);
    OutputLineNumbers = section.ReadBool("OutputLineNumbers", OutputLineNumbers);
    OutputDuplicatedWords = section.ReadBool("OutputDuplicatedWords", OutputDuplicatedWords);
    BaseLoad(section);
}

int UnknownWordsAnalyzer::Analyze(AnalysisRun& run) {
    MyPSortedList<UnknownWord> words;
    Words = &words;
    int result = BaseAnalyzer::Analyze(run);
    Words = nullptr;
    return result;
}

void UnknownWordsAnalyzer::AddWord(const char* text, unsigned long line) {
    if (!Words)
        return;
    auto* word = new UnknownWord(text, line);
    if (SortWords)
        Words->Insert(word);
    else
        Words->Add(word);
}

short UnknownWordsAnalyzer::Process(JConv&, const Token* token, unsigned long line, char*,
                                    bool final) {
    // Each word's number of search results, once per run.
    const std::string_view word(token->Text ? token->Text : "", token->Length);
    tolkara::WordMemo<std::size_t>* memo =
        CurrentRun() ? &RunMemo<tolkara::WordMemo<std::size_t>>(*CurrentRun()) : nullptr;
    const std::size_t* kept = memo ? memo->Find(word) : nullptr;
    std::size_t results = kept ? *kept : 0;
    if (!kept) {
        key_.assign(word);
        SearchFlags flags{};
        flags.MainFormsOnly = MainFormsOnly;
        SearchStruct search(key_.c_str(), flags, nullptr);
        TreeDictionary::GetInstance()->SearchWord(search, false);
        results = tolkara::ResultCount(search);
        if (memo)
            memo->Keep(key_, results, 0);
    }
    if (KnownWords ? results > 0 : (results == 0 && final))
        AddWord(token->Text, line);
    return static_cast<short>(results > 0x7FFF ? 0x7FFF : results);
}

void UnknownWordsAnalyzer::OutputResults(JConv& conv, char*, Count&) {
    if (!Words)
        return;
    const char* previous = "";
    for (auto* item = Words->GetFirst(); item; item = item->Next) {
        const UnknownWord& word = *item->Item;
        if (OutputDuplicatedWords || std::strcmp(word.Text, previous) != 0) {
            conv.Write(word.Text);
            if (OutputLineNumbers) {
                conv.Write(" : ");
                conv.Write(static_cast<unsigned long>(word.Line));
            }
            conv.NewLine();
        }
        previous = word.Text;
    }
    conv.NewLine();
}
