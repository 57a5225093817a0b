#include "dictstore/dictionary_loader.h"

#include "dictstore/block_provider.h"
#include "dictstore/container_checksum.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/file_header.h"

namespace tolkara {

DictionaryLoader::DictionaryLoader(BlockProvider& provider, int indexBlock)
    : provider_(provider), indexBlock_(indexBlock) {}

DictionaryLoader::~DictionaryLoader() {
    delete stream_;
}

bool DictionaryLoader::Fail(LoadStatus status, std::string reason) {
    status_ = status;
    error_ = std::move(reason);
    return false;
}

bool DictionaryLoader::Open(Indicator* indicator) {
    delete stream_;
    stream_ = nullptr;
    blocks_.clear();
    status_ = LoadStatus::kOk;
    error_.clear();

    BlockData index;
    if (!provider_.GetBlock(indexBlock_, index) || index.size < 2)
        return Fail(LoadStatus::kNoDictionary, "no dictionary: the block index is missing");
    const auto* idx = reinterpret_cast<const unsigned char*>(index.data);
    const short count = static_cast<short>(idx[0] | (idx[1] << 8));
    if (count < 1)
        return Fail(LoadStatus::kNoDictionary, "no dictionary: the block index lists no blocks");
    if (index.size < 2 + 4ul * static_cast<unsigned long>(count))
        return Fail(LoadStatus::kBadIndex, "the block index lists " + std::to_string(count) +
                                               " blocks but has room for fewer");
    for (short i = 0; i < count; ++i) {
        const unsigned char* p = idx + 2 + 4 * i;
        const unsigned long length =
            static_cast<unsigned long>(p[0]) | (static_cast<unsigned long>(p[1]) << 8) |
            (static_cast<unsigned long>(p[2]) << 16) | (static_cast<unsigned long>(p[3]) << 24);
        const int number = indexBlock_ + 1 + i;
        BlockData block;
        if (!provider_.GetBlock(number, block)) {
            blocks_.clear();
            return Fail(LoadStatus::kMissingBlock, "data block " + std::to_string(number) +
                                                       " listed in the block index is missing");
        }
        if (block.size < length) {
            blocks_.clear();
            return Fail(LoadStatus::kShortBlock,
                        "data block " + std::to_string(number) + " holds " +
                            std::to_string(block.size) + " bytes, fewer than the " +
                            std::to_string(length) + " the block index lists");
        }
        blocks_.push_back(JBufInfo{block.data, length});
    }
    if (blocks_[0].length < static_cast<unsigned long>(FileHeader::kSize)) {
        blocks_.clear();
        return Fail(LoadStatus::kNotDictionary, "the file is too short to be a dictionary");
    }
    FileHeader header;
    header.FromBytes(reinterpret_cast<const unsigned char*>(blocks_[0].data));
    if (!header.HasMagic()) {
        blocks_.clear();
        return Fail(LoadStatus::kNotDictionary,
                    "the file is not a dictionary (it does not begin with \"DICT\")");
    }
    std::string reason;
    switch (CheckContainerSeal(blocks_, &reason)) {
        case SealCheck::kNotSealed:
        case SealCheck::kGood:
            break;
        case SealCheck::kShort:
            blocks_.clear();
            return Fail(LoadStatus::kTruncated, reason);
        case SealCheck::kTrailing:
        case SealCheck::kMismatch:
            blocks_.clear();
            return Fail(LoadStatus::kCorrupt, reason);
    }
    stream_ = new DictInputBuf(blocks_.data(), count, indicator);
    return true;
}

bool DictionaryLoader::Finish() {
    if (!stream_) {
        if (status_ == LoadStatus::kOk)
            Fail(LoadStatus::kNoDictionary, "no dictionary was opened");
        return false;
    }
    stream_->CheckEnd();
    if (stream_->Failed()) {
        Fail(stream_->GetStatus() == DictInputBase::Status::kCorrupt ? LoadStatus::kCorrupt
                                                                     : LoadStatus::kTruncated,
             stream_->GetErrorText());
    } else if (stream_->IsCorrupt()) {
        Fail(LoadStatus::kCorrupt,
             "the dictionary is corrupt: damaged compressed data after byte " +
                 std::to_string(stream_->GetPosition()));
    }
    delete stream_;  // the decoder closes the progress display
    stream_ = nullptr;
    blocks_.clear();
    return status_ == LoadStatus::kOk;
}

LoadStatus LoadDictionary(BlockProvider& provider, Indicator* indicator,
                          const std::function<void(DictInputBase&)>& reader, std::string* error,
                          int indexBlock) {
    DictionaryLoader loader(provider, indexBlock);
    if (loader.Open(indicator)) {
        reader(*loader.GetStream());
        loader.Finish();
    }
    if (error)
        *error = loader.GetErrorText();
    return loader.GetStatus();
}

}  // namespace tolkara
