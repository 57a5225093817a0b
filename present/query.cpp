#include "present/query.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "present/frequency_rank.h"
#include "textio/latin_cyr.h"
#include "textutil/cp1251.h"
#include "textutil/string_array.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

constexpr std::uint32_t kCombiningGrave = 0x0300;
constexpr std::uint32_t kCombiningAcute = 0x0301;
// Longer words are not words: the engine's lines hold 512 characters.
constexpr std::size_t kMaxQuery = 512;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsCyrillic(char c) {
    return static_cast<unsigned char>(c) >= 0xC0;
}

// Finishes a query from cleaned code page 1251 text.
bool Finish(std::string text, Query& query, std::string& error) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);
    text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
    UnAccent(text.data());  // the accented vowels of the accented font
    if (text.empty()) {
        error = "not a word";
        return false;
    }
    if (text.size() > kMaxQuery) {
        error = "longer than " + std::to_string(kMaxQuery) + " characters";
        return false;
    }
    query = Query();
    query.Text = text;
    query.Pattern = text.find_first_of("*?") != std::string::npos;
    const bool latin = std::any_of(text.begin(), text.end(), IsAsciiLetter) &&
                       std::none_of(text.begin(), text.end(), IsCyrillic);
    if (latin && !query.Pattern) {
        query.Latin = true;
        // Each reading once, in the conversion's order (a long word has thousands).
        std::unordered_set<std::string> seen;
        ForEachReading(text.c_str(), [&query, &seen](const char* reading) {
            if (seen.insert(reading).second)
                query.Readings.push_back(reading);
        });
    } else {
        query.Readings.push_back(text);
    }
    return true;
}

}  // namespace

bool ParseQuery(std::string_view utf8, Query& query, std::string& error) {
    Utf8Decoder decoder;
    std::string text;
    auto take = [&](std::uint32_t cp) {
        switch (cp) {
            case kCombiningAcute:
            case kCombiningGrave:
                return true;
            case 0x0450:  // ѐ
                cp = 0x0435;
                break;
            case 0x045D:  // ѝ
                cp = 0x0438;
                break;
            case 0x0400:  // Ѐ
                cp = 0x0415;
                break;
            case 0x040D:  // Ѝ
                cp = 0x0418;
                break;
            default:
                break;
        }
        const int byte = UnicodeToCp1251(cp);
        if (cp == Utf8Decoder::kReplacement) {
            error = "not valid UTF-8";
            return false;
        }
        if (byte < 0) {
            std::string character;
            AppendUtf8(character, cp);
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            error = "the character '" + character + "' (" + code + ") is not in code page 1251";
            return false;
        }
        text.push_back(static_cast<char>(byte));
        return true;
    };
    std::uint32_t cps[2];
    for (char c : utf8) {
        const int n = decoder.Feed(static_cast<unsigned char>(c), cps);
        for (int k = 0; k < n; ++k) {
            if (!take(cps[k]))
                return false;
        }
    }
    if (decoder.Finish(cps) && !take(cps[0]))
        return false;
    return Finish(text, query, error);
}

bool ParseQueryCp1251(std::string_view cp1251, Query& query, std::string& error) {
    return Finish(std::string(cp1251), query, error);
}

std::vector<LemmaResult> FindQuery(const Query& query, const ResultSettings& settings,
                                   std::string* word) {
    // Of the readings that are words of the dictionary, the most common one: a Latin
    // "sam" is far more often съм than сам.
    std::vector<LemmaResult> best;
    std::uint32_t bestRank = 0;
    for (const std::string& reading : query.Readings) {
        std::vector<LemmaResult> results = LookUpWord(reading, settings);
        if (results.empty())
            continue;
        if (query.Readings.size() == 1) {
            if (word)
                *word = reading;
            return results;
        }
        std::string small = reading;
        Decapitalize(small.data(), 0xC0);
        const std::uint32_t rank = FrequencyRank(small);
        if (best.empty() || rank < bestRank) {
            best = std::move(results);
            bestRank = rank;
            if (word)
                *word = reading;
        }
        if (!query.Latin)
            break;
    }
    return best;
}

}  // namespace tolkara
