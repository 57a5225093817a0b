#pragma once
// The 32-byte header at the start of every dictionary container. It lies outside the
// compression and tells the readers which sections and per-node data the stream holds.

class FileHeader {
  public:
    enum Flag : unsigned char {
        kTables = 0x01,      // description tables, index groups and vowel set
        kAccents = 0x02,     // accents table; form nodes carry their data bytes
        kFormData = 0x04,    // form nodes carry their data bytes
        kWordData = 0x08,    // word nodes carry their 4 leading data bytes
        kFormData2 = 0x10,   // form nodes carry their data bytes
        kWordInfo = 0x20,    // word-information table
        kCompressed = 0x40,  // the stream after the header is LZW-compressed
    };
    static constexpr int kSize = 32;

    // "DICT", version 2.7, every other byte zero.
    FileHeader();
    // Takes the 32 header bytes as they are (no check of magic or version).
    void FromBytes(const unsigned char* bytes);
    void ToBytes(unsigned char* bytes) const;

    bool HasMagic() const;
    bool IsFlag(unsigned char mask) const { return (flags & mask) != 0; }
    bool IsCompressed() const { return IsFlag(kCompressed); }
    bool HasTables() const { return IsFlag(kTables); }
    bool HasAccents() const { return IsFlag(kAccents); }
    bool HasWordData() const { return IsFlag(kWordData); }
    // Form nodes carry data when any of bits 1, 2 and 4 is set.
    bool HasFormData() const { return IsFlag(kAccents | kFormData | kFormData2); }
    bool HasWordInfo() const { return IsFlag(kWordInfo); }
    // Version earlier than major.minor.
    bool IsVersionBefore(unsigned char major, unsigned char minor) const {
        return versionMajor < major || (versionMajor == major && versionMinor < minor);
    }
    // Streams before version 2.6 carry a fourth description table after the rarity table.
    bool HasObsoleteDescriptions() const { return HasTables() && IsVersionBefore(2, 6); }
    unsigned char GetAlphabetBase() const { return alphabetBase; }

    char magic[4];
    unsigned char versionMajor;
    unsigned char versionMinor;
    unsigned char alphabetBase;
    unsigned char flags;
    unsigned char reserved[24];
};

static_assert(sizeof(FileHeader) == FileHeader::kSize, "the header is 32 bytes on disk");
