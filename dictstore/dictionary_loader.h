#pragma once
// Opening a dictionary from its blocks, the same way for the desktop program, the
// command line and the tests:
//
//   tolkara::DictionaryLoader loader(provider);
//   if (!loader.Open(indicator)) { report loader.GetErrorText(); }
//   TreeDictionary::GetInstance().ReadFile(*loader.GetStream());
//   bool good = loader.Finish();  // false when the stream was truncated or corrupt
//
// or in one call with LoadDictionary(provider, indicator, reader).
#include <functional>
#include <string>
#include <vector>

#include "dictstore/jarc_io.h"

class DictInputBase;
class DictInputBuf;
class Indicator;

namespace tolkara {

class BlockProvider;

enum class LoadStatus {
    kOk,
    kNoDictionary,   // no block index, or a count below 1 (the program stays silent)
    kBadIndex,       // the index is shorter than its count says
    kMissingBlock,   // a block listed in the index is not there
    kShortBlock,     // a block is shorter than its listed length
    kNotDictionary,  // the container has no room for its header, or no "DICT" signature
    kTruncated,      // the stream ended before the readers were done
    kCorrupt,        // the compressed data is damaged
};

class DictionaryLoader {
  public:
    // indexBlock: block number of the block index (the program uses 1).
    explicit DictionaryLoader(BlockProvider& provider, int indexBlock = 1);
    DictionaryLoader(const DictionaryLoader&) = delete;
    DictionaryLoader& operator=(const DictionaryLoader&) = delete;
    ~DictionaryLoader();

    // Finds the index and the blocks and opens the stream over them (the decoder
    // reports Begin(null) to the indicator). False, with a status and a reason, when
    // there is nothing loadable.
    bool Open(Indicator* indicator);
    // The stream to read; null unless Open succeeded.
    DictInputBuf* GetStream() { return stream_; }
    // After reading: closes the stream (the decoder closes the progress display) and
    // frees the block array. False, with a status and a reason, when the stream was
    // truncated or corrupt, so a bad load is never reported as good.
    bool Finish();

    LoadStatus GetStatus() const { return status_; }
    const std::string& GetErrorText() const { return error_; }
    // The block array handed to the stream (for statistics).
    const std::vector<JBufInfo>& GetBlocks() const { return blocks_; }

  private:
    bool Fail(LoadStatus status, std::string reason);

    BlockProvider& provider_;
    int indexBlock_;
    std::vector<JBufInfo> blocks_;
    DictInputBuf* stream_ = nullptr;
    LoadStatus status_ = LoadStatus::kOk;
    std::string error_;
};

// Open, read with `reader`, Finish. Returns the status; *error receives the reason.
LoadStatus LoadDictionary(BlockProvider& provider, Indicator* indicator,
                          const std::function<void(DictInputBase&)>& reader,
                          std::string* error = nullptr, int indexBlock = 1);

}  // namespace tolkara
