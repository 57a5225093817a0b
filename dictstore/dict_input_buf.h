#pragma once
// The concrete dictionary input stream over the data blocks: header from the first 32
// bytes of block 0, then the (usually compressed) dictionary stream, a window at a time
// (JUnarcBuf).
#include <memory>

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

    // The compressed data was found corrupt (the decoder stopped early).
    bool IsCorrupt() const;
    // After the readers: the stream must end exactly where they stopped, and the
    // container with it (END and its padding at most). Otherwise the stream fails.
    void CheckEnd();
    void SetSizeLimit(unsigned long bytes);
    const JBufInfo* GetBlocks() const { return blocks_; }
    short GetBlockCount() const { return blockCount_; }

  protected:
    bool AtEnd() const override;

  private:
    // The next window from the reader; false when there is none.
    bool Refill();
    // Keeps the inline limit of the window at the size limit.
    void LimitWindow();

    JBufInfo* blocks_;
    short blockCount_;
    std::unique_ptr<JUnarcBuf> reader_;
    const char* windowEnd_ = nullptr;  // the window's real end; its limit may be lower
    unsigned long sizeLimit_ = kDefaultSizeLimit;
};
