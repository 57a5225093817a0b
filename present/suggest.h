#pragma once
// Suggestions for a word the dictionary does not hold: the forms within two edits of
// it, closest first and, among equally close ones, the most common first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolkara {

class FormIndex;

struct Suggestion {
    std::string Word;    // as written (a proper name with its capital), code page 1251
    int Cost = 0;        // in half edits: 2 per ordinary edit, 1 per likely slip
    std::uint32_t Rank;  // FrequencyRank of the form
};

// The cost of turning `typed` into `form` (both code page 1251, small letters), in half
// edits: a letter missing, extra, wrong, or two neighbours swapped cost 2; a slip that
// Bulgarian spelling invites costs 1: е for я (and back), ъ for а, и for й, one letter
// of a doubled pair missing or added, a hyphen or a blank missing or added, a blank
// for a hyphen. More than
// `limit` is reported as limit + 1.
int EditCost(std::string_view typed, std::string_view form, int limit = 4);

// At most `limit` forms of `index` within two edits (cost 4) of `word` (code page
// 1251, any case), the word itself left out; ordered by cost, then by frequency rank,
// then alphabetically.
std::vector<Suggestion> Suggest(const FormIndex& index, std::string_view word,
                                std::size_t limit = 10);

}  // namespace tolkara
