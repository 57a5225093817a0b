#include "textio/latin_cyr_conversion.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/latin_cyr.h"
#include "textio/word_choice.h"
#include "textio/word_prompt.h"
#include "textutil/indicator.h"

namespace {

void Put(std::ostream& out, const char* text) {
    if (text)
        out.write(text, static_cast<std::streamsize>(std::strlen(text)));
}

// One byte of the source, or -1 at its end or on a read error.
int NextByte(std::ifstream& in) {
    try {
        int c = in.rdbuf()->sbumpc();
        return c == std::char_traits<char>::eof() ? -1 : c;
    } catch (...) {
        return -1;
    }
}

}  // namespace

short LatinCyrConverter::AnalyzeWord(PreviewBuffer* preview, UserDictionary* dictionary,
                                     const char* latin, std::ostream& out) {
    if (!latin)
        return 0;
    // Each reading, in table order, is searched as it is spelled; nothing else needs
    // the readings, so they are not kept.
    // A word met again in the run is not read again: its known readings are kept.
    AmbigousWordInfo info(latin, nullptr);
    key_.assign(latin);
    const std::vector<std::string>* kept = known_.Find(key_);
    if (!kept) {
        std::vector<std::string> readings;
        std::size_t bytes = 0;
        TreeDictionary* engine = TreeDictionary::GetInstance();
        ForEachReading(latin, [&readings, &bytes, engine](const char* reading) {
            SearchStruct search(reading, SearchFlags(), nullptr);
            if (engine->SearchWord(search, true)) {
                readings.emplace_back(search.Word);
                bytes += sizeof(std::string) + readings.back().capacity();
            }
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
                out.put('|');
            Put(out, info.Suggestions[i]->Text);
        }
    }
    return static_cast<short>(n > 0x7FFF ? 0x7FFF : n);
}

void LatinCyrConverter::FinishWord(const char* word, PreviewBuffer& preview,
                                   UserDictionary& dictionary, std::ostream& out) {
    if (const UserDictEntry* entry = dictionary.FindWord(word)) {
        Put(out, entry->GetReplacement());
    } else if (AnalyzeWord(&preview, &dictionary, word, out) >= 1) {
        ++Found;
    } else {
        ++Unknown;
    }
    ++Total;
}

int LatinCyrConverter::Perform(const char* source, const char* destination, Indicator* indicator) {
    Total = Found = Unknown = 0;
    known_.Clear();
    if (!source || !destination)
        return !source ? kSourceError : kDestinationError;
    std::error_code ec;
    if (std::filesystem::is_directory(source, ec))
        return kSourceError;
    std::ifstream in(source, std::ios::in | std::ios::binary);
    if (!in.is_open())
        return kSourceError;
    // Truncating the destination must never destroy the text being read: refuse a
    // destination that is the source, under whatever name or link.
    if (std::filesystem::equivalent(source, destination, ec))
        return kDestinationError;
    std::ofstream dest(destination, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!dest.is_open())
        return kDestinationError;

    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    in.clear();

    JConv conv(JConv::WinCyr, OutputConvType);
    conv.Out = &dest;
    UserDictionary dictionary;
    PreviewBuffer preview(255);
    char word[kMaxLatinWordLength + 1] = {};
    int length = 0;
    char message[256];

    for (int c = NextByte(in); c >= 0; c = NextByte(in)) {
        char byte = static_cast<char>(c);
        preview.AddChar(byte);
        if (IsConvLetter(byte)) {
            if (length == kMaxLatinWordLength) {
                // A longer run is cut: its first letters make one word, the rest the next.
                FinishWord(word, preview, dictionary, dest);
                length = 0;
            }
            word[length++] = byte;
            word[length] = 0;
        } else {
            if (length > 0)
                FinishWord(word, preview, dictionary, dest);
            conv.Write(static_cast<unsigned char>(c));
            length = 0;
            word[0] = 0;
        }
        if (indicator && Total % 10 == 0) {
            std::snprintf(message, sizeof message, "%lu total, %lu found, %lu unknown", Total,
                          Found, Unknown);
            indicator->DisplayText(message);
            std::streamoff position = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
            if (size > 0 && position >= 0)
                indicator->DisplayPercent(static_cast<double>(position) * 100.0 /
                                          static_cast<double>(size));
        }
    }
    if (length > 0)
        FinishWord(word, preview, dictionary, dest);
    return kDone;
}
