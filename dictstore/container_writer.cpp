/*
 * Builds a container from the 32 header bytes and a body. The body is the LZW-compressed stream or
 * the raw stream, as the flag in header byte 7 chooses. Also cuts a container into fixed-size
 * blocks with a matching block index. Stats are filled in either way; for a raw body they report
 * equal input and output sizes.
 */
#include "dictstore/container_writer.h"

#include <cstdint>

#include "dictstore/block_provider.h"

namespace tolkara {

std::vector<unsigned char> MakeContainer(const unsigned char* header,
                                         const std::vector<unsigned char>& stream,
                                         const LzwOptions& options, LzwStats* stats) {
    // header must point to at least 32 bytes. They are copied unchanged, so the caller's flag byte
    // alone decides the body's form.
    std::vector<unsigned char> out(header, header + kContainerHeaderSize);
    if (header[7] & kCompressedFlag) {
        std::vector<unsigned char> codes =
            LzwCompress(stream.data(), stream.size(), options, stats);
        // An empty result is the only failure signal, so callers must test for it.
        if (codes.empty())
            return {};  // too long for the expected-length field
        out.insert(out.end(), codes.begin(), codes.end());
    } else {
        out.insert(out.end(), stream.begin(), stream.end());
        if (stats) {
            *stats = LzwStats();
            stats->inputBytes = stats->outputBytes = stream.size();
        }
    }
    return out;
}

bool SplitIntoBlocks(const std::vector<unsigned char>& container, std::size_t blockSize,
                     BlockSet& out, std::string* error) {
    auto fail = [&](const char* message) {
        if (error)
            *error = message;
        return false;
    };
    if (blockSize < kContainerHeaderSize) {
        return fail("the block size must be at least 32 bytes (the header lies in block 0)");
    }
    if (container.size() < kContainerHeaderSize)
        return fail("the container is too short");
    // Rounds up: a 100-byte container with blockSize 32 gives 4 blocks of 32, 32, 32 and 4 bytes.
    std::size_t count = (container.size() + blockSize - 1) / blockSize;
    // Keeps the block count within the index's int16 count field.
    if (count > 32767)
        return fail("more than 32,767 blocks: choose a larger block size");
    // Each block length is stored as a uint32 in the index, so the block size must fit one.
    if (blockSize > UINT32_MAX)
        return fail("the block size does not fit the block index");
    out.blocks.clear();
    std::vector<unsigned long> lengths;
    for (std::size_t start = 0; start < container.size(); start += blockSize) {
        std::size_t end =
            start + blockSize < container.size() ? start + blockSize : container.size();
        out.blocks.emplace_back(container.begin() + start, container.begin() + end);
        lengths.push_back(static_cast<unsigned long>(end - start));
    }
    std::string index = MakeBlockIndex(lengths);
    out.index.assign(index.begin(), index.end());
    return true;
}

}  // namespace tolkara
