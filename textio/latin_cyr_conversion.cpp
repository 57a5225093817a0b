#include "textio/latin_cyr_conversion.h"

#include <cstdio>
#include <cstring>

#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/latin_cyr.h"
#include "textio/source_reader.h"
#include "textio/word_choice.h"
#include "textio/word_prompt.h"
#include "textutil/indicator.h"

namespace {

// Every word goes through the result's converter, like the text between the words:
// a result file holds one encoding.
void Put(JConv& out, const char* text) {
    if (text)
        out.Write(text);
}

}  // namespace

short LatinCyrConverter::AnalyzeWord(PreviewBuffer* preview, UserDictionary* dictionary,
                                     const char* latin, JConv& out) {
    if (!latin)
        return 0;
    // Each reading, in table order, is searched as it is spelled. A word met again in
    // the run is not read again: its known readings are kept.
    AmbigousWordInfo info(latin, nullptr);
    key_.assign(latin);
    const std::vector<std::string>* kept = known_.Find(key_);
    if (!kept) {
        std::vector<std::string> readings;
        std::size_t bytes = 0;
        TreeDictionary* engine = TreeDictionary::GetInstance();
        // Readings that differ only in case are found as the same word: it is offered
        // once.
        ForEachReading(latin, [&readings, &bytes, engine](const char* reading) {
            SearchStruct search(reading, SearchFlags(), nullptr);
            if (!engine->SearchWord(search, true))
                return;
            for (const std::string& known : readings) {
                if (known == search.Word)
                    return;
            }
            readings.emplace_back(search.Word);
            bytes += sizeof(std::string) + readings.back().capacity();
        });
        kept = &known_.Keep(key_, std::move(readings), bytes);
    }
    for (const std::string& reading : *kept)
        info.AddSuggestion(reading.c_str(), nullptr, nullptr);

    unsigned short n = info.Suggestions.GetCount();
    if (PromptUnknownWords && n != 1) {
        char context[kMaxLatinWordLength + 1] = {};
        if (preview) {
            preview->GetBuffer(context, sizeof context);
            info.Context = context;
        }
        int result = RunWordChoice(Prompt, info, dictionary);
        info.Context = nullptr;
        if (result == kWordChoiceReplace || result == kWordChoiceAdd ||
            result == kWordChoiceIgnore) {
            Put(out, info.Word);
            return 1;
        }
    }
    if (n == 0) {
        Put(out, latin);
    } else {
        for (unsigned short i = 0; i < n; ++i) {
            if (i > 0)
                out.Write('|');
            Put(out, info.Suggestions[i]->Text);
        }
    }
    return static_cast<short>(n > 0x7FFF ? 0x7FFF : n);
}

void LatinCyrConverter::FinishWord(const char* word, PreviewBuffer& preview,
                                   UserDictionary& dictionary, JConv& out) {
    if (const UserDictEntry* entry = dictionary.FindWord(word)) {
        Put(out, entry->GetReplacement());
    } else if (AnalyzeWord(&preview, &dictionary, word, out) >= 1) {
        ++Found;
    } else {
        ++Unknown;
    }
    ++Total;
}

void LatinCyrConverter::Convert(tolkara::SourceReader& reader, JConv& output, std::int64_t size,
                                Indicator* indicator) {
    Total = Found = Unknown = 0;
    known_.Clear();
    UserDictionary dictionary;
    PreviewBuffer preview(255);
    char word[kMaxLatinWordLength + 1] = {};
    int length = 0;
    char message[256];

    for (int c = reader.Next(); c >= 0 && !output.Out->fail(); c = reader.Next()) {
        char byte = static_cast<char>(c);
        preview.AddChar(byte);
        if (IsConvLetter(byte)) {
            if (length == kMaxLatinWordLength) {
                // A longer run is cut: its first letters make one word, the rest the next.
                FinishWord(word, preview, dictionary, output);
                length = 0;
            }
            word[length++] = byte;
            word[length] = 0;
        } else {
            if (length > 0)
                FinishWord(word, preview, dictionary, output);
            output.Write(static_cast<unsigned char>(c));
            length = 0;
            word[0] = 0;
        }
        if (indicator && Total % 10 == 0) {
            std::snprintf(message, sizeof message, "%lu total, %lu found, %lu unknown", Total,
                          Found, Unknown);
            indicator->DisplayText(message);
            if (size > 0)
                indicator->DisplayPercent(static_cast<double>(reader.Position()) * 100.0 /
                                          static_cast<double>(size));
        }
    }
    if (length > 0)
        FinishWord(word, preview, dictionary, output);
}
