/*
 * Supplies the settings store's text forms for booleans and rectangles and its strict number
 * parser. Every typed TConfigFile read and write is built on the six Get/Put primitives that a
 * concrete store supplies. Reads start from the caller's default and replace it only when the
 * primitive succeeds and, for booleans and rectangles, the stored text also parses. Rectangles are
 * stored as left, top, width and height but held as left, top, right and bottom, so FormatRect and
 * ParseRect convert between the two.
 */
#include "config/config_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

namespace tolkara {
namespace {

std::string Lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Parses an optional minus sign and at least one digit at text[pos]; the value must
// fit in 32 bits.
bool ParseNumberAt(const std::string& text, std::size_t pos, std::int64_t& value) {
    // Only a minus sign is taken here; ParseInteger skips a leading plus itself.
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    std::int64_t v = 0;
    std::size_t digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        v = v * 10 + (text[pos] - '0');
        // Stopping once v passes 2147483648 keeps long digit runs from overflowing int64. That one
        // extra value lets "-2147483648" through, and the final range check then rejects
        // 2147483648 without a sign.
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return false;
        ++pos;
        ++digits;
    }
    // Digits stop at the first non-digit and the rest of the text is not examined, which lets
    // ParseRect read a number that is followed by ",T=".
    if (digits == 0)
        return false;
    value = negative ? -v : v;
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

const char* FormatBool(bool value) {
    return value ? "yes" : "no";
}

std::optional<bool> ParseBool(const std::string& text) {
    const std::string t = Lower(text);
    if (t == "yes" || t == "on" || t == "1" || t == "true")
        return true;
    if (t == "no" || t == "off" || t == "0" || t == "false")
        return false;
    return std::nullopt;
}

std::string FormatRect(const ConfigRect& rect) {
    // Width and height are computed in 64 bits, so even a rectangle spanning the whole int range
    // prints its true width. {10, 20, 110, 70} gives "L=10,T=20,W=100,H=50".
    return "L=" + std::to_string(rect.left) + ",T=" + std::to_string(rect.top) +
           ",W=" + std::to_string(static_cast<std::int64_t>(rect.right) - rect.left) +
           ",H=" + std::to_string(static_cast<std::int64_t>(rect.bottom) - rect.top);
}

std::optional<ConfigRect> ParseRect(const std::string& text) {
    std::int64_t n[4];
    std::size_t pos = 0;
    for (auto& value : n) {
        // Keys are not checked, so "X=1,Y=2,Z=3,Q=4" reads like "L=1,T=2,W=3,H=4", and any text
        // after the fourth number is ignored.
        pos = text.find('=', pos);
        if (pos == std::string::npos)
            return std::nullopt;
        ++pos;
        if (!ParseNumberAt(text, pos, value))
            return std::nullopt;
    }
    // The edges are summed in 64 bits and must fit in int. "L=2147483600,T=0,W=100,H=0" gives
    // right 2147483700 and fails.
    const std::int64_t right = n[0] + n[2];
    const std::int64_t bottom = n[1] + n[3];
    if (!FitsInt(right) || !FitsInt(bottom))
        return std::nullopt;
    return ConfigRect{static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(right),
                      static_cast<int>(bottom)};
}

std::optional<std::int32_t> ParseInteger(const std::string& text) {
    std::size_t pos = 0;
    // A leading plus is skipped. After the optional signs every character must be a digit, so
    // spaces or trailing text fail, which ParseNumberAt alone would accept.
    if (!text.empty() && text[0] == '+')
        pos = 1;
    std::size_t digitsFrom = pos + (pos < text.size() && text[pos] == '-' ? 1 : 0);
    if (pos == 1 && digitsFrom == 2)
        return std::nullopt;  // "+-5"
    for (std::size_t i = digitsFrom; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    }
    std::int64_t value = 0;
    if (!ParseNumberAt(text, pos, value))
        return std::nullopt;
    // ParseNumberAt has already kept value within 32 bits, so the cast cannot change it.
    return static_cast<std::int32_t>(value);
}

}  // namespace tolkara

std::int32_t TConfigFile::ReadInteger(const std::string& section, const std::string& key,
                                      std::int32_t defaultValue) const {
    std::int32_t value = defaultValue;
    return GetInteger(section, key, value) ? value : defaultValue;
}

void TConfigFile::WriteInteger(const std::string& section, const std::string& key,
                               std::int32_t value) {
    PutInteger(section, key, value);
}

std::string TConfigFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
    std::string value;
    return GetString(section, key, value) ? value : defaultValue;
}

int TConfigFile::ReadString(const std::string& section, const std::string& key, char* buffer,
                            int size, const char* defaultValue) const {
    if (!buffer || size < 1)
        return 0;
    // A null default reads as empty text.
    const std::string value = ReadString(section, key, defaultValue ? defaultValue : "");
    // Longer values are cut to size - 1 bytes: size 4 and the value "hello" give "hel" and return
    // 3.
    const std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

void TConfigFile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) {
    PutString(section, key, value);
}

bool TConfigFile::ReadData(const std::string& section, const std::string& key, void* buffer,
                           std::size_t size) const {
    std::vector<unsigned char> value;
    if (!GetData(section, key, value) || value.size() != size)
        return false;
    // The copy is skipped for zero bytes, so an empty stored block matches size 0 without touching
    // buffer.
    if (size > 0)
        std::memcpy(buffer, value.data(), size);
    return true;
}

void TConfigFile::WriteData(const std::string& section, const std::string& key, const void* data,
                            std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    PutData(section, key, std::vector<unsigned char>(bytes, bytes + size));
}

bool TConfigFile::ReadBool(const std::string& section, const std::string& key,
                           bool defaultValue) const {
    std::string text;
    if (!GetString(section, key, text))
        return defaultValue;
    // Unrecognised text such as "maybe" falls back to the default, the same as a missing value.
    return tolkara::ParseBool(text).value_or(defaultValue);
}

void TConfigFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    // Booleans go through PutString, not PutInteger, so ReadBool reads them back through GetString
    // and ParseBool.
    PutString(section, key, tolkara::FormatBool(value));
}

bool TConfigFile::ReadRect(const std::string& section, const std::string& key,
                           tolkara::ConfigRect& rect) const {
    std::string text;
    if (!GetString(section, key, text))
        return false;
    const auto parsed = tolkara::ParseRect(text);
    if (!parsed)
        return false;
    rect = *parsed;
    return true;
}

tolkara::ConfigRect TConfigFile::ReadRect(const std::string& section, const std::string& key,
                                          const tolkara::ConfigRect& defaultValue) const {
    tolkara::ConfigRect rect = defaultValue;
    // The bool result can be ignored because on failure rect still holds the default copied into
    // it.
    ReadRect(section, key, rect);
    return rect;
}

void TConfigFile::WriteRect(const std::string& section, const std::string& key,
                            const tolkara::ConfigRect& rect) {
    PutString(section, key, tolkara::FormatRect(rect));
}
