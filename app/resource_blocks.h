#pragma once
// The embedded dictionary: blocks compiled into the program as Qt resources, numbered
// like raw-data resources (":/rcdata/1" the block index, ":/rcdata/2" ... the data).
// When only data block 2 is embedded (one container file), the index is made for it.
#include <QByteArray>
#include <map>

#include "dictstore/block_provider.h"

namespace tolkara {

class ResourceBlockProvider : public BlockProvider {
  public:
    bool GetBlock(int number, BlockData& block) override;

  private:
    std::map<int, QByteArray> cache_;
};

}  // namespace tolkara
