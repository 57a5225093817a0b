#pragma once
// The dictionary stream's bytes over the data blocks, a window at a time. Compressed:
// each window is the next chunk the decoder wrote into the buffer. Not compressed: each
// window is the rest of a block, read in place.
#include <cstddef>
#include <memory>

#include "dictstore/jarc_io.h"

class Indicator;
class JUnarc;

class JUnarcBuf : public JArcInput {
  public:
    // Zero bytes a writer puts after the byte that holds the last bit of END.
    static constexpr unsigned long kPaddingBytes = 3;
    // Bytes decoded at a time: large enough that the decoder runs in long stretches,
    // small enough to stay in the cache while the readers take them.
    static constexpr std::size_t kChunkBytes = 64 << 10;

    // start: bytes of block 0 to skip (the header).
    JUnarcBuf(JBufInfo* blocks, short count, unsigned long start, bool compressed,
              Indicator* indicator);
    JUnarcBuf(const JUnarcBuf&) = delete;
    JUnarcBuf& operator=(const JUnarcBuf&) = delete;
    ~JUnarcBuf() override;

    // The next bytes of the dictionary stream, valid until the next call; false at the
    // end of the data (or where decoding stopped).
    bool NextWindow(const char*& begin, const char*& end);
    // The rest of the current block, for the decoder.
    bool NextRun(const unsigned char*& begin, const unsigned char*& end) override;
    // Sum of the listed block lengths.
    unsigned long GetLength() const;

    // Compressed: the decoder read END and holds nothing more; not compressed: the
    // blocks are exhausted.
    bool Terminated() const;
    // The decoder met corrupt input.
    bool IsCorrupt() const;
    enum class EndCheck {
        kClean,     // nothing follows the data read: END and its zero padding at most
        kMoreData,  // the stream goes on after the data read
        kNoEnd,     // the compressed data stops without its END code
        kCorrupt,   // the decoder met damaged data on the way to END
        kTrailing,  // other bytes follow the end of the stream
    };
    // After the readers took every window handed out: does the stream end exactly
    // here? Reads ahead at most to the END code.
    EndCheck CheckEnd();
    // Raw container bytes not yet taken by the decoder or handed out in a window.
    unsigned long GetUnreadInput() const;
    // Raw container bytes taken so far (header included), for error messages.
    unsigned long GetInputOffset() const;

  private:
    void SkipExhaustedBlocks();

    std::unique_ptr<JUnarc> decoder_;
    std::unique_ptr<unsigned char[]> chunk_;
    JBufInfo* blocks_;
    short blockCount_;
    short currentBlock_ = 0;
    unsigned long blockPos_;
    bool compressed_;
    unsigned long handedOut_;  // raw bytes handed out as runs or windows
};
