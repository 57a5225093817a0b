#pragma once
// Options and formatting characters of a form information line.

// Which parts a form line carries; one bit each, kept by callers in a settings byte.
struct MakeInfoFlags {
    // From a settings byte: bit 0 WordDesc ... bit 6 Codes (bit 7 is ignored).
    MakeInfoFlags(unsigned char bits = 0)  // NOLINT: settings bytes convert directly
        : WordDesc(bits & 0x01),
          FormDesc((bits >> 1) & 1),
          AdditionalInfo((bits >> 2) & 1),
          Accents((bits >> 3) & 1),
          Rarity((bits >> 4) & 1),
          ShortDesc((bits >> 5) & 1),
          Codes((bits >> 6) & 1) {}
    unsigned char ToByte() const {
        return static_cast<unsigned char>(WordDesc | (FormDesc << 1) | (AdditionalInfo << 2) |
                                          (Accents << 3) | (Rarity << 4) | (ShortDesc << 5) |
                                          (Codes << 6));
    }

    unsigned char WordDesc : 1;        // the lemma's word description
    unsigned char FormDesc : 1;        // the form's description
    unsigned char AdditionalInfo : 1;  // the information terminator after a description
    unsigned char Accents : 1;         // stress marks in the word
    unsigned char Rarity : 1;          // the form's rarity text
    unsigned char ShortDesc : 1;       // short texts instead of long ones
    unsigned char Codes : 1;           // the form description's code, no word description
};

// The separator characters of a form line; a zero character leaves its part out.
struct MakeInfoChars {
    // The characters every display and analysis uses: "|", blank, ":", ",", ";", ";", ";".
    static MakeInfoChars Default() { return MakeInfoChars{'|', ' ', ':', ',', ';', ';', ';', 0}; }

    char AccentChar;       // stress mark before the stressed vowel
    char SpaceChar;        // after every separator; before the information separator too
    char InfoSeparator;    // between the word and its descriptions
    char DescSeparator;    // between word description and form description
    char InfoTerminator;   // ends the descriptions when AdditionalInfo is set
    char Reserved;         // carried along, not read by the form information
    char RaritySeparator;  // before the rarity text
    char Zero;
};
