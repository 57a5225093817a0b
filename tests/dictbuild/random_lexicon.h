#pragma once
// Random lexicons for the builder's round trips: paradigms of endings shared by many
// lemmas, homonyms (some identical), proper names, empty endings and empty stems,
// forms spelled alike, several stresses, rare forms and "+" information. Text is
// code page 1251, as the lexicon reader delivers it.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/dictbuild/lexicon.h"

namespace tolkara {

struct RandomLexicon {
    LexTables tables;
    std::vector<LexLemma> lemmas;
    std::size_t FormCount() const;
};

RandomLexicon MakeRandomLexicon(std::uint32_t seed, std::size_t lemmas);

// The lexicon as the two UTF-8 text files of the lexicon format.
std::string TablesText(const LexTables& tables);
std::string EntriesText(const RandomLexicon& lexicon);

}  // namespace tolkara
