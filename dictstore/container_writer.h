#pragma once
// Writing the dictionary container and its block index.
//
// Container: the 32-byte header, then, when header byte 7 has the compressed bit
// (0x40), the 4-byte expected length and the LZW code stream, otherwise the
// dictionary stream itself.
//
// Blocks: the same bytes cut into data blocks of a chosen size, with the block
// index (int16 block count, then one uint32 length per block) that the loader
// reads under block number N before the data blocks N + 1, N + 2, ...
#include <cstddef>
#include <string>
#include <vector>

#include "dictstore/lzw_encoder.h"

namespace tolkara {

constexpr std::size_t kContainerHeaderSize = 32;
constexpr unsigned char kCompressedFlag = 0x40;

// header: the 32 header bytes as they are to be stored.
std::vector<unsigned char> MakeContainer(const unsigned char* header,
                                         const std::vector<unsigned char>& stream,
                                         const LzwOptions& options = LzwOptions(),
                                         LzwStats* stats = nullptr);

struct BlockSet {
    std::vector<unsigned char> index;                // the block index
    std::vector<std::vector<unsigned char>> blocks;  // data blocks in order
};

// Cuts a container into blocks of blockSize bytes (the last may be shorter).
// A block size below the header size (the header must lie in block 0), an empty
// container or more than 32,767 blocks is refused with a message in *error.
bool SplitIntoBlocks(const std::vector<unsigned char>& container, std::size_t blockSize,
                     BlockSet& out, std::string* error);

}  // namespace tolkara
