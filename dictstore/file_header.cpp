#include "dictstore/file_header.h"

#include <cstring>

FileHeader::FileHeader()
    : magic{'D', 'I', 'C', 'T'},
      versionMajor(2),
      versionMinor(7),
      alphabetBase(0),
      flags(0),
      reserved{} {}

void FileHeader::FromBytes(const unsigned char* bytes) {
    std::memcpy(magic, bytes, 4);
    versionMajor = bytes[4];
    versionMinor = bytes[5];
    alphabetBase = bytes[6];
    flags = bytes[7];
    std::memcpy(reserved, bytes + 8, sizeof reserved);
}

void FileHeader::ToBytes(unsigned char* bytes) const {
    std::memcpy(bytes, magic, 4);
    bytes[4] = versionMajor;
    bytes[5] = versionMinor;
    bytes[6] = alphabetBase;
    bytes[7] = flags;
    std::memcpy(bytes + 8, reserved, sizeof reserved);
}

bool FileHeader::HasMagic() const {
    return std::memcmp(magic, "DICT", 4) == 0;
}
