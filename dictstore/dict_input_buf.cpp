#include "dictstore/dict_input_buf.h"

#include <string>

#include "dictstore/junarc_buf.h"

DictInputBuf::DictInputBuf(JBufInfo* blocks, short count, Indicator* indicator)
    : blocks_(blocks), blockCount_(count) {
    if (!blocks || count < 1 || !blocks[0].data || blocks[0].length < FileHeader::kSize) {
        Fail(Status::kTruncated, "the dictionary is too short to hold its header");
        return;
    }
    header.FromBytes(reinterpret_cast<const unsigned char*>(blocks[0].data));
    reader_ = std::make_unique<JUnarcBuf>(blocks, count, FileHeader::kSize, header.IsCompressed(),
                                          indicator);
}

DictInputBuf::~DictInputBuf() = default;

void DictInputBuf::LimitWindow() {
    // Bytes past the limit stay in the window, unread: the read that reaches them fails,
    // and the end check still sees that they are there.
    const unsigned long room = sizeLimit_ > GetPosition() ? sizeLimit_ - GetPosition() : 0;
    const char* limit = windowEnd_;
    if (static_cast<unsigned long>(windowEnd_ - WindowNext()) > room)
        limit = WindowNext() + room;
    SetWindowLimit(limit);
}

void DictInputBuf::SetSizeLimit(unsigned long bytes) {
    sizeLimit_ = bytes;
    if (!Failed())
        LimitWindow();
}

bool DictInputBuf::Refill() {
    const char *begin, *end;
    if (!reader_ || Failed() || !reader_->NextWindow(begin, end))
        return false;
    SetWindow(begin, end);
    windowEnd_ = end;
    LimitWindow();
    return true;
}

short DictInputBuf::Read(char* dest, short n) {
    if (!dest || n <= 0)
        return 0;
    if (!Failed() && GetPosition() + static_cast<unsigned long>(n) > sizeLimit_)
        Fail(Status::kCorrupt, "the dictionary is corrupt: its stream goes on past " +
                                   std::to_string(sizeLimit_) + " bytes");
    // A failed stream delivers nothing more: readers stop at once instead of going on
    // with made-up bytes.
    short got = TakeFromWindow(dest, n);
    while (got < n && Refill())
        got = static_cast<short>(got + TakeFromWindow(dest + got, static_cast<short>(n - got)));
    if (got < n && reader_ && reader_->IsCorrupt())
        Fail(Status::kCorrupt, "the dictionary is corrupt: damaged compressed data at byte " +
                                   std::to_string(reader_->GetInputOffset()) + " of the file");
    Account(dest, n, got);
    return got;
}

bool DictInputBuf::AtEnd() const {
    return !reader_ || Failed() || (WindowNext() == windowEnd_ && reader_->Terminated());
}

bool DictInputBuf::IsCorrupt() const {
    return reader_ && reader_->IsCorrupt();
}

void DictInputBuf::CheckEnd() {
    if (!reader_ || Failed())
        return;
    const std::string at = std::to_string(GetPosition());
    const JUnarcBuf::EndCheck check =
        WindowNext() != windowEnd_ ? JUnarcBuf::EndCheck::kMoreData : reader_->CheckEnd();
    switch (check) {
        case JUnarcBuf::EndCheck::kClean:
            return;
        case JUnarcBuf::EndCheck::kMoreData:
            return Fail(Status::kCorrupt,
                        "the dictionary is corrupt: its stream goes on after "
                        "the last section, at byte " +
                            at);
        case JUnarcBuf::EndCheck::kNoEnd:
            return Fail(Status::kTruncated,
                        "the dictionary is truncated: its compressed data stops without an end");
        case JUnarcBuf::EndCheck::kCorrupt:
            return Fail(Status::kCorrupt,
                        "the dictionary is corrupt: damaged compressed data at byte " +
                            std::to_string(reader_->GetInputOffset()) + " of the file");
        case JUnarcBuf::EndCheck::kTrailing:
            return Fail(Status::kCorrupt,
                        "the dictionary is followed by other data (from about byte " +
                            std::to_string(reader_->GetInputOffset()) + " of the file)");
    }
}
