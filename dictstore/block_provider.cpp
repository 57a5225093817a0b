/*
 * Supplies dictionary blocks by number from three sources. The memory provider serves strings held
 * in a std::map. The container provider reads one file at construction and exposes it as data
 * block 2, behind a synthesized index in block 1. The directory provider reads the file named by
 * the block number on first request and caches it. Returned pointers point into the stored
 * strings.
 */
#include "dictstore/block_provider.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace tolkara {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error,
                   unsigned long maxBytes) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = path + ": " + why;
        return false;
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return fail("not a regular file");
    // The stat size is checked first so an oversized file is refused before anything is read or
    // allocated.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        return fail("the file is too large (" + std::to_string(st.st_size) + " bytes; at most " +
                    std::to_string(maxBytes) + " are read)");
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return fail(std::strerror(errno));
    bytes.clear();
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        bytes.append(chunk, got);
        if (bytes.size() > maxBytes) {  // the file grew while it was read
            std::fclose(f);
            return fail("the file is too large (at most " + std::to_string(maxBytes) +
                        " bytes are read)");
        }
    }
    // errno is captured before fclose, which may change it.
    const bool bad = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (bad)
        return fail(std::strerror(err));
    return true;
}

std::string MakeBlockIndex(const std::vector<unsigned long>& lengths) {
    std::string index;
    const std::size_t count = lengths.size();
    // Count is written as two little-endian bytes and each length as four. For example, lengths
    // {300} give the bytes 01 00 2C 01 00 00.
    index += static_cast<char>(count & 0xFF);
    index += static_cast<char>((count >> 8) & 0xFF);
    for (unsigned long length : lengths)
        for (int i = 0; i < 4; ++i)
            index += static_cast<char>((length >> (8 * i)) & 0xFF);
    return index;
}

std::unique_ptr<MemoryBlockProvider> MemoryBlockProvider::FromContainer(std::string container) {
    auto provider = std::make_unique<MemoryBlockProvider>();
    provider->SetBlock(1, MakeBlockIndex({static_cast<unsigned long>(container.size())}));
    provider->SetBlock(2, std::move(container));
    return provider;
}

bool MemoryBlockProvider::GetBlock(int number, BlockData& block) {
    const auto it = blocks_.find(number);
    if (it == blocks_.end())
        return false;
    // Points into the map's string, valid until SetBlock or RemoveBlock replaces this number.
    block.data = it->second.data();
    block.size = it->second.size();
    return true;
}

ContainerFileProvider::ContainerFileProvider(const std::string& path) {
    std::string bytes;
    open_ = ReadWholeFile(path, bytes, &error_, kMaxDictionaryFileBytes);
    if (open_) {
        blocks_.SetBlock(1, MakeBlockIndex({static_cast<unsigned long>(bytes.size())}));
        blocks_.SetBlock(2, std::move(bytes));
    }
}

bool ContainerFileProvider::GetBlock(int number, BlockData& block) {
    return open_ && blocks_.GetBlock(number, block);
}

bool DirectoryBlockProvider::GetBlock(int number, BlockData& block) {
    auto it = cache_.find(number);
    if (it == cache_.end()) {
        std::string bytes;
        // A failed read is not cached, so a missing block is looked up again on each request. No
        // reason is kept, since error is null.
        if (!ReadWholeFile(directory_ + "/" + std::to_string(number), bytes, nullptr,
                           kMaxDictionaryFileBytes))
            return false;
        it = cache_.emplace(number, std::move(bytes)).first;
    }
    block.data = it->second.data();
    block.size = it->second.size();
    return true;
}

}  // namespace tolkara
