#pragma once
// Text between the terminal (UTF-8) and the program (code page 1251).
#include <string>
#include <string_view>

namespace tolkara {

// A word typed by the user, in code page 1251 and without stress marks: a combining
// acute or grave accent and the marker "|" are dropped, the precomposed grave letters
// ѐ and ѝ become е and и, and the accented display codes become their plain vowels.
// False with a reason in `error` when the text is not UTF-8 or holds a character that
// code page 1251 cannot hold.
bool TerminalWordToCp1251(std::string_view utf8, std::string& cp1251, std::string& error);

// Text typed by the user (a letter, a file's words) in code page 1251 without any
// change; false with a reason when a character cannot be held.
bool TerminalTextToCp1251(std::string_view utf8, std::string& cp1251, std::string& error);

// How stress marks are shown.
enum class StressStyle {
    kBar,            // the "|" before the stressed vowel, as the program writes it
    kCombiningMark,  // the vowel followed by U+0301 COMBINING ACUTE ACCENT
};

// A line of the program for the terminal: UTF-8, with "|" and the vowel after it
// written in the chosen style.
std::string Cp1251LineToTerminal(std::string_view cp1251, StressStyle style);

}  // namespace tolkara
