#pragma once
// A search as the user typed it, made ready for the dictionary: blanks around it
// dropped, stress marks (a combining accent, an accented vowel of the accented font,
// "|") taken out, ѝ and ѐ read as и and е, and a word typed in Latin letters read as
// Cyrillic through the readings of the Latin conversion.
#include <string>
#include <string_view>
#include <vector>

#include "present/result_view.h"

namespace tolkara {

struct Query {
    std::string Text;                   // code page 1251 as typed, cleaned as above
    bool Latin = false;                 // typed in Latin letters
    bool Pattern = false;               // holds "*" or "?": a pattern search
    std::vector<std::string> Readings;  // the spellings to look up, in order
};

// The query of UTF-8 text; false with a message for text that is empty after
// cleaning or holds characters code page 1251 cannot hold.
bool ParseQuery(std::string_view utf8, Query& query, std::string& error);

// The same for code page 1251 text (the desktop program's search box).
bool ParseQueryCp1251(std::string_view cp1251, Query& query, std::string& error);

// Looks up the query and presents every lemma found, in the order found; empty when
// no reading is a word of the dictionary. Of several readings of a Latin word that
// are words, the most frequent one is taken (the first of equally frequent ones);
// `word` tells which.
std::vector<LemmaResult> FindQuery(const Query& query, const ResultSettings& settings,
                                   std::string* word = nullptr);

}  // namespace tolkara
