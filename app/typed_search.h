#pragma once
// What the desktop program makes of a word the user typed (code page 1251, stress marks
// already taken out): which spelling to search, what to offer as it is being typed, and
// what to offer when it is not found. Built on the query, form index and suggestions
// of present/, the same code dict-cli finds words with.
#include <cstddef>
#include <string>
#include <vector>

namespace tolkara {

// The spelling to search: the first reading of a word typed in Latin letters that the
// dictionary holds (or its first reading), else the text cleaned of blanks and marks.
std::string SpellingToSearch(const std::string& typed);

// The dictionary's words that begin with what was typed so far (each reading of Latin
// letters in turn), or that match it when it is a pattern with "*" or "?": at most
// `limit`, each once, proper names with their capital.
std::vector<std::string> CompletionsFor(const std::string& typed, std::size_t limit);

// The words to offer for text that was not found: the matches of a pattern, or the
// forms closest to a word, the most likely first.
std::vector<std::string> WordsCloseTo(const std::string& typed, std::size_t limit);

}  // namespace tolkara
