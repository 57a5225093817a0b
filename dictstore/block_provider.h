#pragma once
// Where the dictionary's data blocks come from: block number in, bytes out.
// The program numbers them like its resources: the block index is block 1, the data
// blocks are 2, 3, ... A single container file stands for an index naming one block.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tolkara {

// A block's bytes; valid as long as the provider that returned it lives.
struct BlockData {
    const char* data = nullptr;
    unsigned long size = 0;
};

class BlockProvider {
  public:
    virtual ~BlockProvider() = default;
    // The bytes of block `number`; false when there is no such block.
    virtual bool GetBlock(int number, BlockData& block) = 0;
};

// Blocks held in memory (tests, and containers already read from somewhere else).
class MemoryBlockProvider : public BlockProvider {
  public:
    void SetBlock(int number, std::string bytes) { blocks_[number] = std::move(bytes); }
    void RemoveBlock(int number) { blocks_.erase(number); }
    // Block 1 becomes an index naming the container as its one data block 2.
    static std::unique_ptr<MemoryBlockProvider> FromContainer(std::string container);
    bool GetBlock(int number, BlockData& block) override;

  private:
    std::map<int, std::string> blocks_;
};

// One container file as a single data block: block 1 is an index naming it, block 2
// its bytes. The file is read at construction.
class ContainerFileProvider : public BlockProvider {
  public:
    explicit ContainerFileProvider(const std::string& path);
    // False (with a reason) when the file could not be read.
    bool IsOpen() const { return open_; }
    const std::string& GetErrorText() const { return error_; }
    bool GetBlock(int number, BlockData& block) override;

  private:
    MemoryBlockProvider blocks_;
    bool open_ = false;
    std::string error_;
};

// A folder holding the blocks as files named by their numbers ("1" the index, "2"...),
// laid out as the program's resources are. Files are read on first request.
class DirectoryBlockProvider : public BlockProvider {
  public:
    explicit DirectoryBlockProvider(std::string directory) : directory_(std::move(directory)) {}
    bool GetBlock(int number, BlockData& block) override;

  private:
    std::string directory_;
    std::map<int, std::string> cache_;
};

// The largest file taken for a dictionary container or block (the supplied dictionary
// is under 1 MB): a larger one is refused before it is read.
constexpr unsigned long kMaxDictionaryFileBytes = 128ul << 20;

// Reads a whole file; false (with a reason in *error) when it cannot be read or holds
// more than maxBytes.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error,
                   unsigned long maxBytes = 0x7FFFFFFFUL);

// A block index for the given data block lengths: int16 count, then uint32 lengths.
std::string MakeBlockIndex(const std::vector<unsigned long>& lengths);

}  // namespace tolkara
