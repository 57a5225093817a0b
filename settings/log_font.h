#pragma once
// The 60-byte logical-font description kept in the options record: five 32-bit signed
// little-endian numbers, eight single bytes and a zero-terminated face name of 32 bytes
// (code page 1251).
#include <cstddef>
#include <cstdint>
#include <string>

namespace tolkara {

struct LogFont {
    static constexpr std::size_t kSize = 60;
    static constexpr std::size_t kFaceSize = 32;

    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    // Without the terminating zero; at most 31 characters are stored.
    std::string faceName;

    // Reads the layout; a face name without a terminating zero ends after 32 bytes.
    static LogFont Decode(const unsigned char* bytes);
    // Writes the layout; a longer face name is cut to 31 characters.
    void Encode(unsigned char* bytes) const;

    bool operator==(const LogFont& o) const;
};

}  // namespace tolkara
