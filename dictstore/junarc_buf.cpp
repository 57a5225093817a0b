#include "dictstore/junarc_buf.h"

#include "dictstore/junarc.h"

JUnarcBuf::JUnarcBuf(JBufInfo* blocks, short count, unsigned long start, bool compressed,
                     Indicator* indicator)
    : blocks_(blocks),
      blockCount_(blocks && count > 0 ? count : 0),
      blockPos_(start),
      compressed_(compressed),
      handedOut_(start) {
    SkipExhaustedBlocks();
    if (compressed_) {
        chunk_.reset(new unsigned char[kChunkBytes]);
        decoder_ = std::make_unique<JUnarc>(this, indicator);
    }
}

JUnarcBuf::~JUnarcBuf() = default;

void JUnarcBuf::SkipExhaustedBlocks() {
    // Empty blocks and a start beyond block 0 are passed over, never read.
    while (currentBlock_ < blockCount_) {
        const JBufInfo& b = blocks_[currentBlock_];
        const unsigned long length = b.data ? b.length : 0;
        if (blockPos_ < length)
            break;
        blockPos_ -= length;
        ++currentBlock_;
    }
}

bool JUnarcBuf::NextRun(const unsigned char*& begin, const unsigned char*& end) {
    if (currentBlock_ >= blockCount_)
        return false;
    const JBufInfo& b = blocks_[currentBlock_];
    begin = reinterpret_cast<const unsigned char*>(b.data) + blockPos_;
    end = reinterpret_cast<const unsigned char*>(b.data) + b.length;
    handedOut_ += b.length - blockPos_;
    blockPos_ = b.length;
    SkipExhaustedBlocks();
    return true;
}

bool JUnarcBuf::NextWindow(const char*& begin, const char*& end) {
    if (!compressed_) {
        const unsigned char *b, *e;
        if (!NextRun(b, e))
            return false;
        begin = reinterpret_cast<const char*>(b);
        end = reinterpret_cast<const char*>(e);
        return true;
    }
    const std::size_t n = decoder_->Decode(chunk_.get(), kChunkBytes);
    begin = reinterpret_cast<const char*>(chunk_.get());
    end = begin + n;
    return n != 0;
}

unsigned long JUnarcBuf::GetLength() const {
    unsigned long total = 0;
    for (short i = 0; i < blockCount_; ++i)
        total += blocks_[i].length;
    return total;
}

bool JUnarcBuf::Terminated() const {
    return compressed_ ? decoder_->SawEndCode() && !decoder_->HasPending()
                       : currentBlock_ >= blockCount_;
}

bool JUnarcBuf::IsCorrupt() const {
    return decoder_ && decoder_->IsCorrupt();
}

unsigned long JUnarcBuf::GetUnreadInput() const {
    unsigned long rest = 0;
    for (short i = currentBlock_; i < blockCount_; ++i)
        rest += blocks_[i].data ? blocks_[i].length : 0;
    rest -= currentBlock_ < blockCount_ ? blockPos_ : 0;
    return rest + (decoder_ ? decoder_->GetRunRemaining() : 0);
}

unsigned long JUnarcBuf::GetInputOffset() const {
    return handedOut_ - (decoder_ ? decoder_->GetRunRemaining() : 0);
}

JUnarcBuf::EndCheck JUnarcBuf::CheckEnd() {
    if (compressed_) {
        if (decoder_->HasPending())
            return EndCheck::kMoreData;
        // One more byte would be data after the last section.
        unsigned char byte;
        if (decoder_->Decode(&byte, 1) != 0)
            return EndCheck::kMoreData;
        if (decoder_->IsCorrupt())
            return EndCheck::kCorrupt;
        if (!decoder_->SawEndCode())
            return EndCheck::kNoEnd;
        if (!decoder_->RestBitsZero())
            return EndCheck::kTrailing;
    }
    // The encoder pads the code stream with a few zero bytes; the decoder has taken
    // some of them already.
    const unsigned long unread = GetUnreadInput();
    if (!compressed_)
        return unread == 0 ? EndCheck::kClean : EndCheck::kMoreData;
    if (unread > kPaddingBytes)
        return EndCheck::kTrailing;
    unsigned char c;
    while (decoder_->TakeRawByte(c))
        if (c != 0)
            return EndCheck::kTrailing;
    return EndCheck::kClean;
}
