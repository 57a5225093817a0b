#include "app/typed_search.h"

#include <algorithm>

#include "present/form_index.h"
#include "present/query.h"
#include "present/suggest.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

constexpr unsigned char kWindowsBase = 0xC0;

// The form index wants small letters.
std::string Small(std::string text) {
    Decapitalize(text.data(), kWindowsBase);
    return text;
}

void AddOnce(std::vector<std::string>& words, std::string word) {
    if (std::find(words.begin(), words.end(), word) == words.end())
        words.push_back(std::move(word));
}

}  // namespace

std::string SpellingToSearch(const std::string& typed) {
    Query query;
    std::string error;
    if (!ParseQueryCp1251(typed, query, error) || query.Readings.empty())
        return typed;
    if (query.Readings.size() == 1)
        return query.Readings.front();
    ResultSettings settings;
    settings.GenerateForms = false;  // only which reading is a word matters here
    std::string found;
    FindQuery(query, settings, &found);
    return found.empty() ? query.Readings.front() : found;
}

std::vector<std::string> CompletionsFor(const std::string& typed, std::size_t limit) {
    std::vector<std::string> words;
    Query query;
    std::string error;
    if (limit == 0 || !ParseQueryCp1251(typed, query, error))
        return words;
    const FormIndex& index = FormIndex::Current();
    for (const std::string& reading : query.Readings) {
        const std::size_t room = limit - words.size();
        const WordMatches matches = query.Pattern ? MatchForms(index, Small(reading), room)
                                                  : CompleteForms(index, Small(reading), room);
        for (const std::string& word : matches.Words)
            AddOnce(words, word);
        if (words.size() >= limit)
            break;
    }
    return words;
}

std::vector<std::string> WordsCloseTo(const std::string& typed, std::size_t limit) {
    Query query;
    std::string error;
    if (limit == 0 || !ParseQueryCp1251(typed, query, error))
        return {};
    if (query.Pattern)
        return CompletionsFor(typed, limit);
    std::vector<std::string> words;
    for (const std::string& reading : query.Readings) {
        for (const Suggestion& s : Suggest(FormIndex::Current(), reading, limit))
            AddOnce(words, s.Word);
        if (words.size() >= limit)
            break;
    }
    if (words.size() > limit)
        words.resize(limit);
    return words;
}

}  // namespace tolkara
