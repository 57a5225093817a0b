#include "dictstore/junarc_buf.h"

#include <cstring>

#include "dictstore/junarc.h"

JUnarcBuf::JUnarcBuf(JBufInfo* blocks, short count, unsigned long start, bool compressed,
                     Indicator* indicator)
    : buffer_(128),
      blocks_(blocks),
      blockCount_(blocks && count > 0 ? count : 0),
      blockPos_(start),
      compressed_(compressed),
      consumed_(start) {
    SkipExhaustedBlocks();
    if (compressed_)
        decoder_ = new JUnarc(this, this, indicator);
}

JUnarcBuf::~JUnarcBuf() {
    delete decoder_;
}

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

unsigned char JUnarcBuf::Get() {
    if (currentBlock_ >= blockCount_)
        return 0;
    const unsigned char c = static_cast<unsigned char>(blocks_[currentBlock_].data[blockPos_]);
    ++blockPos_;
    ++consumed_;
    SkipExhaustedBlocks();
    return c;
}

bool JUnarcBuf::Eof() {
    return currentBlock_ >= blockCount_ || readPos_ + request_ < writePos_;
}

unsigned long JUnarcBuf::GetLength() {
    unsigned long total = 0;
    for (short i = 0; i < blockCount_; ++i)
        total += blocks_[i].length;
    return total;
}

void JUnarcBuf::Put(unsigned char c) {
    buffer_.Set(writePos_, static_cast<char>(c));
    ++writePos_;
}

short JUnarcBuf::Read(char* dest, short n) {
    if (!dest || n <= 0)
        return 0;
    if (!compressed_) {
        short got = 0;
        while (got < n && currentBlock_ < blockCount_)
            dest[got++] = static_cast<char>(Get());
        return got;
    }
    request_ = n;
    if (writePos_ - readPos_ < n)
        decoder_->Do();
    long give = writePos_ - readPos_;
    if (give > n)
        give = n;
    std::memcpy(dest, buffer_.GetData() + readPos_, static_cast<std::size_t>(give));
    readPos_ += give;
    const long rest = writePos_ - readPos_;
    if (rest < readPos_) {
        std::memmove(buffer_.GetData(), buffer_.GetData() + readPos_,
                     static_cast<std::size_t>(rest));
        writePos_ -= readPos_;
        readPos_ = 0;
    }
    return static_cast<short>(give);
}

bool JUnarcBuf::Terminated() const {
    return compressed_ ? decoder_->IsFinished() : currentBlock_ >= blockCount_;
}

bool JUnarcBuf::IsCorrupt() const {
    return decoder_ && decoder_->IsCorrupt();
}

unsigned long JUnarcBuf::GetUnreadInput() const {
    unsigned long rest = 0;
    for (short i = currentBlock_; i < blockCount_; ++i)
        rest += blocks_[i].data ? blocks_[i].length : 0;
    return rest - (currentBlock_ < blockCount_ ? blockPos_ : 0);
}

JUnarcBuf::EndCheck JUnarcBuf::CheckEnd() {
    if (compressed_) {
        if (writePos_ > readPos_)
            return EndCheck::kMoreData;
        // With no request pending the decoder stops at the first byte it produces.
        request_ = 0;
        decoder_->Do();
        if (writePos_ > readPos_)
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
    const unsigned long allowed = kPaddingBytes;
    if (unread > allowed)
        return EndCheck::kTrailing;
    for (unsigned long i = 0; i < unread; ++i)
        if (Get() != 0)
            return EndCheck::kTrailing;
    return EndCheck::kClean;
}
