#pragma once
// The byte source over the data blocks, the decoder's sink, and the buffered reader the
// dictionary stream reads from. Compressed: Read() runs the decoder only until the
// buffer can serve the request. Not compressed: Read() copies the block bytes.
#include "dictstore/jarc_io.h"
#include "dictstore/jbuffer.h"

class Indicator;
class JUnarc;

class JUnarcBuf : public JArcInput, public JArcOutput {
  public:
    // Zero bytes a writer puts after the byte that holds the last bit of END.
    static constexpr unsigned long kPaddingBytes = 3;

    // start: bytes of block 0 to skip (the header).
    JUnarcBuf(JBufInfo* blocks, short count, unsigned long start, bool compressed,
              Indicator* indicator);
    JUnarcBuf(const JUnarcBuf&) = delete;
    JUnarcBuf& operator=(const JUnarcBuf&) = delete;
    ~JUnarcBuf() override;

    // Raw block bytes (no decompression); 0 once the blocks are exhausted.
    unsigned char Get() override;
    // Blocks exhausted, or more unread output buffered than the request being served.
    bool Eof() override;
    // Sum of the listed block lengths.
    unsigned long GetLength() override;
    void Put(unsigned char c) override;

    // Up to n bytes of the dictionary stream; fewer only at the end of the data.
    short Read(char* dest, short n);
    // Compressed: the decoder has finished; not compressed: the blocks are exhausted.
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
    // After the readers are done: does the stream end exactly here? Reads ahead at most
    // to the END code; never reports a short read.
    EndCheck CheckEnd();
    // Raw container bytes not yet taken by the decoder or the reader.
    unsigned long GetUnreadInput() const;
    // Raw container bytes consumed so far (header included), for error messages.
    unsigned long GetInputOffset() const { return consumed_; }

  private:
    void SkipExhaustedBlocks();

    JUnarc* decoder_ = nullptr;
    JBuffer buffer_;
    long readPos_ = 0;   // positions are wider than the reads they serve, so
    long writePos_ = 0;  // one decoded string past a large request cannot overflow
    long request_ = 0;
    JBufInfo* blocks_;
    short blockCount_;
    short currentBlock_ = 0;
    unsigned long blockPos_;
    bool compressed_;
    unsigned long consumed_;
};
