/*
 * Serves the blocks compiled into the program by number, pointing at their bytes in place, and
 * returns false for a number not among them.
 */
#include "cli/embedded_dictionary.h"

namespace tolkara {

bool EmbeddedBlockProvider::GetBlock(int number, BlockData& block) {
    std::size_t count = 0;
    const EmbeddedBlock* blocks = EmbeddedBlocks(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (blocks[i].Number == number) {
            block.data = reinterpret_cast<const char*>(blocks[i].Data);
            block.size = blocks[i].Size;
            return true;
        }
    }
    return false;
}

}  // namespace tolkara
