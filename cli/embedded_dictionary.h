#pragma once
// The dictionary built into the program: its blocks numbered like the desktop
// program's resources (1 the block index, 2, 3, ... the data blocks).
#include <cstddef>

#include "dictstore/block_provider.h"

namespace tolkara {

struct EmbeddedBlock {
    int Number;
    const unsigned char* Data;
    unsigned long Size;
};

// The blocks compiled into the program (generated at build time).
const EmbeddedBlock* EmbeddedBlocks(std::size_t& count);

class EmbeddedBlockProvider : public BlockProvider {
  public:
    bool GetBlock(int number, BlockData& block) override;
};

}  // namespace tolkara
