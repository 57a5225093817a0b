#pragma once
// The container's seal: a CRC-32 of the whole container and its length, kept in the
// header's reserved bytes, which readers that do not know it ignore.
//
//   bytes 20..23  the tag "CRC4" (absent: the container is not sealed)
//   bytes 24..27  the length of the whole container, uint32 little-endian
//   bytes 28..31  CRC-32 of the whole container with bytes 28..31 taken as zero
//
// A sealed container with one byte changed, cut short or with anything appended is
// refused before a single table is read.
#include <string>
#include <vector>

#include "dictstore/jarc_io.h"

namespace tolkara {

constexpr int kSealTagOffset = 20;
constexpr int kSealLengthOffset = 24;
constexpr int kSealCrcOffset = 28;

// Writes the tag, length and CRC into the header of a container of at least 32 bytes.
void SealContainer(std::vector<unsigned char>& container);

enum class SealCheck {
    kNotSealed,  // no tag: nothing to verify
    kGood,
    kShort,     // fewer bytes than the sealed length
    kTrailing,  // more bytes than the sealed length
    kMismatch,  // the CRC differs: some byte has changed
};

// Checks the container laid out in the blocks (block 0 holds the header). *error
// receives a reason for every result other than kNotSealed and kGood.
SealCheck CheckContainerSeal(const std::vector<JBufInfo>& blocks, std::string* error);

}  // namespace tolkara
