#pragma once
// The concrete dictionary input stream over the data blocks: header from the first 32
// bytes of block 0, then the (usually compressed) dictionary stream.
#include "dictstore/dict_input_base.h"
#include "dictstore/jarc_io.h"

class Indicator;
class JUnarcBuf;

class DictInputBuf : public DictInputBase {
  public:
    // The most stream bytes one load may read. The supplied dictionary is under 300 KB;
    // the limit keeps a small hostile file, whose codes expand to gigabytes of tables,
    // from exhausting memory.
    static constexpr unsigned long kDefaultSizeLimit = 64ul << 20;

    // A block 0 shorter than the header leaves no reader: the stream fails at once.
    DictInputBuf(JBufInfo* blocks, short count, Indicator* indicator);
    ~DictInputBuf() override;

    short Read(char* dest, short n) override;
    bool Eof() const override;

    // The compressed data was found corrupt (the decoder stopped early).
    bool IsCorrupt() const;
    // After the readers: the stream must end exactly where they stopped, and the
    // container with it (END and its padding at most). Otherwise the stream fails.
    void CheckEnd();
    void SetSizeLimit(unsigned long bytes) { sizeLimit_ = bytes; }
    const JBufInfo* GetBlocks() const { return blocks_; }
    short GetBlockCount() const { return blockCount_; }

  private:
    JBufInfo* blocks_;
    short blockCount_;
    JUnarcBuf* reader_ = nullptr;
    unsigned long sizeLimit_ = kDefaultSizeLimit;
};
