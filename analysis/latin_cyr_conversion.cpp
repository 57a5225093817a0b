#include "analysis/latin_cyr_conversion.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/engine_access.h"
#include "analysis/options_editor.h"
#include "analysis/same_file.h"
#include "config/config_file.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/latin_cyr.h"
#include "textio/word_choice.h"
#include "textio/word_prompt.h"
#include "textutil/indicator.h"
#include "textutil/string_array.h"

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
    TreeDictionary* engine = TreeDictionary::GetInstance();
    AmbigousWordInfo info(latin, nullptr);
    // The readings stop at what a reading list holds (the first ones in table order).
    StringArray readings(100, 50);
    ::AnalyzeWord(latin, readings);
    for (unsigned short i = 0; i < readings.GetCount(); ++i) {
        SearchStruct search(readings[i], SearchFlags{}, nullptr);
        if (engine->SearchWord(search, true) && tolkara::ResultCount(search) > 0)
            info.AddSuggestion(search.Word, nullptr, nullptr);
    }
    const int n = info.Suggestions.GetCount();
    if (PromptUnknownWords && prompt && n != 1) {
        char context[256] = {};
        if (preview) {
            preview->GetBuffer(context, sizeof context);
            info.Context = context;
        }
        int result = RunWordChoice(prompt, info, dictionary);
        info.Context = nullptr;
        if (result == kWordChoiceReplace || result == kWordChoiceAdd ||
            result == kWordChoiceIgnore) {
            if (info.Word)
                out << info.Word;
            return 1;
        }
    }
    if (n == 0) {
        out << latin;
    } else {
        for (int i = 0; i < n; ++i) {
            if (i)
                out << '|';
            out << info.Suggestions[static_cast<unsigned short>(i)]->Text;
        }
    }
    return n;
}

int LatinCyrConversionOptions::Perform(const char* source, const char* destination,
                                       WordChoicePrompt* prompt, Indicator* indicator) {
    // Refused before either file is touched: the result would replace the text.
    if (tolkara::IsSameFile(source, destination))
        return DestinationError;
    std::ifstream in(source ? source : "", std::ios::in | std::ios::binary);
    if (!source || !in)
        return SourceError;
    if (!destination)
        return DestinationError;
    std::ofstream file(destination, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!file)
        return DestinationError;

    in.seekg(0, std::ios::end);
    const std::int64_t size = static_cast<std::int64_t>(in.tellg());
    in.seekg(0, std::ios::beg);

    JConv output(JConv::WinCyr, OutputConvType);
    output.Out = &file;
    UserDictionary userDictionary;
    PreviewBuffer preview(255);
    std::string word;
    word.reserve(kMaxWord);
    char message[256];
    Count count;
    std::int64_t position = 0;

    auto finishWord = [&]() {
        if (const UserDictEntry* entry = userDictionary.FindWord(word.c_str())) {
            if (const char* replacement = entry->GetReplacement())
                file << replacement;
        } else if (AnalyzeWord(&preview, &userDictionary, prompt, word.c_str(), file) >= 1) {
            ++count.Found;
        } else {
            ++count.Unknown;
        }
        ++count.Total;
        word.clear();
    };

    std::streambuf* bytes = in.rdbuf();
    for (int c; (c = bytes->sbumpc()) != std::char_traits<char>::eof();) {
        ++position;
        preview.AddChar(static_cast<char>(c));
        if (IsConvLetter(static_cast<char>(c))) {
            if (word.size() == kMaxWord)
                finishWord();
            word += static_cast<char>(c);
        } else {
            if (!word.empty())
                finishWord();
            output.Write(static_cast<unsigned char>(c));
        }
        if (indicator && count.Total % 10 == 0) {
            tolkara::FormatCounters(message, sizeof message, count);
            indicator->DisplayText(message);
            indicator->DisplayPercent(size > 0 ? position * 100.0 / size : 100.0);
        }
    }
    if (!word.empty())
        finishWord();
    return Done;
}
