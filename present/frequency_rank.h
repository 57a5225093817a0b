#pragma once
// How common a word form is: its rank in the list of the most frequent forms of film
// subtitles (data/frequency/, built into the program), 1 for the most common. Used to
// put the likelier of two equally close suggestions first.
#include <cstdint>
#include <string_view>

namespace tolkara {

// A rank above every ranked form, for forms not in the list.
constexpr std::uint32_t kUnrankedForm = 0xFFFFFFFF;

// The rank of a form (code page 1251, small letters); kUnrankedForm when not listed.
std::uint32_t FrequencyRank(std::string_view form);

// The number of ranked forms.
std::uint32_t RankedFormCount();

}  // namespace tolkara
