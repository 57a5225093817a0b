#pragma once
// The display and start-up options: one 76-byte record, stored whole as the byte block
// "Options" of section "Options" together with "Version" = 6. Windows read it directly
// through GetInstance(). Bytes the program does not use are kept as they were read.
//
//  offset  size  field                                         default
//   0      1     found-forms info flags                        0x1A
//   1,2    1     reserved                                      1, 1
//   3      1     generated-forms info flags                    0x3A
//   4      1     generate forms                                1
//   5      1     word list uses short word descriptions        1
//   6      1     accented font                                 0
//   7      1     show splash screen                            1
//   8,9    1     reserved                                      0
//  10      1     show alphabet view                            1
//  11-13   1     reserved                                      0
//  14      2     reserved (little-endian)                      0x007F
//  16     60     display font (LogFont); empty face = none     zero
#include <array>
#include <cstddef>
#include <string>

#include "config/config_file.h"
#include "settings/log_font.h"

class Options {
  public:
    static constexpr std::size_t kSize = 76;
    static constexpr int kVersion = 6;
    static constexpr std::size_t kFontOffset = 16;

    // Bits of the two info-flag bytes.
    enum InfoBits : unsigned char {
        kWordDesc = 0x01,
        kFormDesc = 0x02,
        kAdditionalInfo = 0x04,
        kAccents = 0x08,
        kRarity = 0x10,
        kShortDesc = 0x20,
        kCodes = 0x40,
    };

    static Options& GetInstance();

    // The shell's store (_ConfigName).
    void Load();
    // False with "file: reason" in `error` when the store could not be written.
    bool Save(std::string& error) const;
    // Load takes the record only when "Version" reads 6 and "Options" is exactly 76
    // bytes; otherwise the record keeps what it holds. A field outside its range (a
    // damaged or hand-edited store) takes its default, so it is never saved back.
    void Load(const TConfigFile& file);
    void Save(TConfigFile& file) const;

    // Back to the built-in defaults.
    void Reset();

    unsigned char FoundFlags() const { return data_[0]; }
    void SetFoundFlags(unsigned char flags) { data_[0] = flags; }
    unsigned char GeneratedFlags() const { return data_[3]; }
    void SetGeneratedFlags(unsigned char flags) { data_[3] = flags; }
    bool GenerateForms() const { return data_[4] != 0; }
    void SetGenerateForms(bool on) { data_[4] = on ? 1 : 0; }
    bool ShortWordListDesc() const { return data_[5] != 0; }
    void SetShortWordListDesc(bool on) { data_[5] = on ? 1 : 0; }
    bool AccentedFont() const { return data_[6] != 0; }
    void SetAccentedFont(bool on) { data_[6] = on ? 1 : 0; }
    bool ShowSplash() const { return data_[7] != 0; }
    void SetShowSplash(bool on) { data_[7] = on ? 1 : 0; }
    bool ShowAlphabet() const { return data_[10] != 0; }
    void SetShowAlphabet(bool on) { data_[10] = on ? 1 : 0; }

    // Whether a display font was chosen (the face name is not empty).
    bool HasFont() const { return data_[kFontOffset + 28] != 0; }
    tolkara::LogFont Font() const { return tolkara::LogFont::Decode(&data_[kFontOffset]); }
    void SetFont(const tolkara::LogFont& font) { font.Encode(&data_[kFontOffset]); }
    void ClearFont();

    const std::array<unsigned char, kSize>& Bytes() const { return data_; }
    std::array<unsigned char, kSize>& Bytes() { return data_; }

    // A record with the defaults (the singleton starts this way).
    Options();

  private:
    // Flag bytes with undefined bits, switches other than 0 and 1, and a font no
    // screen could show go back to their defaults; reserved bytes stay as they are.
    void ResetFieldsOutOfRange();

    std::array<unsigned char, kSize> data_{};
};
