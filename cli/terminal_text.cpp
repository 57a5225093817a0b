/*
 * Converts text between UTF-8 at the terminal and code page 1251 in the program. Input is decoded
 * to code points and refused if any equals the replacement code point. Each code point is then
 * mapped to one code page 1251 byte. The word path also strips stress marks and maps the
 * grave-accented е and и before mapping, and runs UnAccent afterwards. Output maps each byte back
 * and either keeps the "|" marker or turns it into the following letter plus a combining acute.
 */
#include "cli/terminal_text.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

constexpr std::uint32_t kCombiningGrave = 0x0300;
constexpr std::uint32_t kCombiningAcute = 0x0301;

bool DecodeUtf8(std::string_view utf8, std::vector<std::uint32_t>& out, std::string& error) {
    Utf8Decoder decoder;
    std::uint32_t cps[2];
    for (unsigned char byte : utf8) {
        int n = decoder.Feed(byte, cps);
        for (int i = 0; i < n; ++i)
            out.push_back(cps[i]);
    }
    int n = decoder.Finish(cps);
    for (int i = 0; i < n; ++i)
        out.push_back(cps[i]);
    // A single replacement code point anywhere refuses the whole text.
    for (std::uint32_t cp : out) {
        if (cp == Utf8Decoder::kReplacement) {
            error = "not valid UTF-8 text";
            return false;
        }
    }
    return true;
}

std::string DescribeCodePoint(std::uint32_t cp) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    std::string text;
    AppendUtf8(text, cp);
    return "the character '" + text + "' (" + code + ") is not in code page 1251";
}

// The conversion stops at the first code point with no code page 1251 byte. For U+4E2D the error
// reads "the character '中' (U+4E2D) is not in code page 1251".
bool ToCp1251(const std::vector<std::uint32_t>& cps, std::string& cp1251, std::string& error) {
    cp1251.clear();
    for (std::uint32_t cp : cps) {
        int c = UnicodeToCp1251(cp);
        if (c < 0) {
            error = DescribeCodePoint(cp);
            return false;
        }
        cp1251.push_back(static_cast<char>(c));
    }
    return true;
}

}  // namespace

bool TerminalWordToCp1251(std::string_view utf8, std::string& cp1251, std::string& error) {
    std::vector<std::uint32_t> cps;
    if (!DecodeUtf8(utf8, cps, error))
        return false;
    std::vector<std::uint32_t> plain;
    for (std::uint32_t cp : cps) {
        switch (cp) {
            // Both forms of stress mark are dropped, so "мо́ре" with U+0301 and "м|оре" both
            // become "море".
            case kCombiningAcute:
            case kCombiningGrave:
            case '|':
                continue;
            case 0x0450:  // ѐ
                plain.push_back(0x0435);
                break;
            case 0x045D:  // ѝ
                plain.push_back(0x0438);
                break;
            case 0x0400:  // Ѐ
                plain.push_back(0x0415);
                break;
            case 0x040D:  // Ѝ
                plain.push_back(0x0418);
                break;
            default:
                plain.push_back(cp);
        }
    }
    if (!ToCp1251(plain, cp1251, error))
        return false;
    // UnAccent works in place on a zero-terminated buffer, so the bytes are copied out and back,
    // and cp1251 keeps the same number of bytes as went in.
    std::vector<char> buffer(cp1251.begin(), cp1251.end());
    buffer.push_back('\0');
    UnAccent(buffer.data());
    cp1251.assign(buffer.data(), cp1251.size());
    return true;
}

bool TerminalTextToCp1251(std::string_view utf8, std::string& cp1251, std::string& error) {
    std::vector<std::uint32_t> cps;
    return DecodeUtf8(utf8, cps, error) && ToCp1251(cps, cp1251, error);
}

std::string Cp1251LineToTerminal(std::string_view cp1251, StressStyle style) {
    if (style == StressStyle::kBar)
        return Cp1251ToUtf8(cp1251);
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        // A "|" as the last byte has no vowel after it and is written as itself. "м|оре" becomes
        // м, о, U+0301, р, е.
        if (cp1251[i] == '|' && i + 1 < cp1251.size()) {
            AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(cp1251[i + 1])));
            AppendUtf8(out, kCombiningAcute);
            ++i;
        } else {
            AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(cp1251[i])));
        }
    }
    return out;
}

}  // namespace tolkara
