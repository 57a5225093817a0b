/*
 * Seals and verifies a dictionary container with a CRC-32 and a length kept in header bytes 20 to
 * 31. SealContainer writes the tag and length, then computes the CRC over the whole buffer and
 * stores it. CheckContainerSeal takes the container split across blocks. It compares the summed
 * block lengths with the recorded length, then recomputes the CRC with the same helper, so writing
 * and checking treat the CRC field identically.
 */
#include "dictstore/container_checksum.h"

#include <zlib.h>

#include <cstring>

#include "dictstore/file_header.h"

namespace tolkara {
namespace {

constexpr char kSealTag[4] = {'C', 'R', 'C', '4'};

// Reads four bytes as a little-endian unsigned value; PutU32 below is its inverse.
unsigned long GetU32(const unsigned char* p) {
    return static_cast<unsigned long>(p[0]) | (static_cast<unsigned long>(p[1]) << 8) |
           (static_cast<unsigned long>(p[2]) << 16) | (static_cast<unsigned long>(p[3]) << 24);
}

void PutU32(unsigned char* p, unsigned long value) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

// CRC-32 of bytes [0, length) of the block sequence, the CRC field read as zero.
unsigned long SealCrc(const std::vector<JBufInfo>& blocks, unsigned long length) {
    // crc32 with a null buffer returns zlib's starting value for a fresh CRC.
    uLong crc = crc32(0L, Z_NULL, 0);
    unsigned long offset = 0;
    for (const JBufInfo& block : blocks) {
        if (offset >= length)
            break;
        unsigned long take = block.length;
        if (take > length - offset)
            take = length - offset;
        const auto* data = reinterpret_cast<const unsigned char*>(block.data);
        for (unsigned long i = 0; i < take;) {
            const unsigned long at = offset + i;
            // Bytes 28 to 31 are fed as zeros one at a time, whatever the block holds. A stored
            // CRC therefore does not affect its own check, and this also works when the field
            // straddles a block boundary.
            if (at >= kSealCrcOffset && at < kSealCrcOffset + 4) {
                const unsigned char zero = 0;
                crc = crc32(crc, &zero, 1);
                ++i;
                continue;
            }
            // Up to the CRC field, or the rest of the block.
            unsigned long run = take - i;
            // Stops each run at the CRC field. With offset 0 and take 100: a run of 28, four zero
            // bytes for 28 to 31, then a run of 68 from i = 32.
            if (at < kSealCrcOffset && run > kSealCrcOffset - at)
                run = kSealCrcOffset - at;
            // Caps each run at 1 GiB so its length fits zlib's uInt argument.
            if (run > 0x40000000UL)
                run = 0x40000000UL;
            crc = crc32(crc, data + i, static_cast<uInt>(run));
            i += run;
        }
        offset += take;
    }
    return static_cast<unsigned long>(crc);
}

}  // namespace

void SealContainer(std::vector<unsigned char>& container) {
    // A buffer shorter than the header is left unchanged and so stays unsealed.
    if (container.size() < static_cast<std::size_t>(FileHeader::kSize))
        return;
    std::memcpy(container.data() + kSealTagOffset, kSealTag, 4);
    PutU32(container.data() + kSealLengthOffset, static_cast<unsigned long>(container.size()));
    PutU32(container.data() + kSealCrcOffset, 0);
    std::vector<JBufInfo> whole{
        JBufInfo{reinterpret_cast<const char*>(container.data()), container.size()}};
    PutU32(container.data() + kSealCrcOffset, SealCrc(whole, container.size()));
}

SealCheck CheckContainerSeal(const std::vector<JBufInfo>& blocks, std::string* error) {
    // No first block, a first block shorter than the header, or no tag all mean there is nothing
    // to verify, and no error text is set.
    if (blocks.empty() || blocks[0].length < static_cast<unsigned long>(FileHeader::kSize))
        return SealCheck::kNotSealed;
    const auto* header = reinterpret_cast<const unsigned char*>(blocks[0].data);
    if (std::memcmp(header + kSealTagOffset, kSealTag, 4) != 0)
        return SealCheck::kNotSealed;
    auto fail = [error](SealCheck result, std::string reason) {
        if (error)
            *error = std::move(reason);
        return result;
    };
    const unsigned long sealed = GetU32(header + kSealLengthOffset);
    // Summed in 64 bits so many 32-bit block lengths cannot overflow the total.
    unsigned long long total = 0;
    for (const JBufInfo& block : blocks)
        total += block.length;
    // Lengths are compared before the CRC. Short or padded input thus gets its own reason, and
    // SealCrc runs only when the blocks hold exactly the sealed bytes.
    if (total < sealed) {
        return fail(SealCheck::kShort, "the dictionary is truncated: it holds " +
                                           std::to_string(total) + " bytes of the " +
                                           std::to_string(sealed) + " its header records");
    }
    if (total > sealed) {
        return fail(SealCheck::kTrailing,
                    "the dictionary is followed by " + std::to_string(total - sealed) +
                        " bytes of other data (it ends at byte " + std::to_string(sealed) + ")");
    }
    if (SealCrc(blocks, sealed) != GetU32(header + kSealCrcOffset))
        return fail(SealCheck::kMismatch,
                    "the dictionary is damaged: its checksum does not match its contents");
    return SealCheck::kGood;
}

}  // namespace tolkara
