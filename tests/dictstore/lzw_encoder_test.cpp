// The LZW encoder against the real decoder: what LzwCompress writes, DictInputBuf
// (JUnarcBuf + JUnarc) must read back byte for byte, in one block or many, across
// every code width, full tables and CLEARs.
#include "dictstore/lzw_encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dictstore/container_writer.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/file_header.h"

namespace tolkara {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes Container(const Bytes& data, const LzwOptions& options = LzwOptions(),
                LzwStats* stats = nullptr) {
    FileHeader header;
    header.alphabetBase = 0xC0;
    header.flags = FileHeader::kCompressed;
    unsigned char bytes[FileHeader::kSize];
    header.ToBytes(bytes);
    return MakeContainer(bytes, data, options, stats);
}

// Reads the whole stream back through the loader's reader, in reads of varying size.
Bytes Decode(const Bytes& container, std::size_t blockSize, std::mt19937& rng,
             bool* finished = nullptr) {
    BlockSet set;
    std::string error;
    EXPECT_TRUE(SplitIntoBlocks(container, blockSize, set, &error)) << error;
    std::vector<JBufInfo> blocks;
    for (const Bytes& b : set.blocks) {
        blocks.push_back({reinterpret_cast<const char*>(b.data()), b.size()});
    }
    DictInputBuf in(blocks.data(), static_cast<short>(blocks.size()), nullptr);
    Bytes out;
    char buffer[4096];
    for (;;) {
        short n = static_cast<short>(1 + rng() % (rng() % 4 == 0 ? 4096 : 64));
        short got = in.Read(buffer, n);
        out.insert(out.end(), buffer, buffer + (got > 0 ? got : 0));
        if (got < n)
            break;
    }
    EXPECT_FALSE(in.IsCorrupt());
    if (finished)
        *finished = in.Eof();
    return out;
}

TEST(LzwEncoder, WritesTheCodesTheDecoderExpects) {
    // A, B, 258 (AB), 260 (ABA: the entry being defined), END at 9 bits, then padding.
    const Bytes ababa = {'A', 'B', 'A', 'B', 'A', 'B', 'A'};
    EXPECT_EQ(LzwCompress(ababa.data(), ababa.size()),
              (Bytes{0x07, 0, 0, 0, 0x20, 0x90, 0xA0, 0x50, 0x48, 0x08, 0, 0, 0}));
    // The literal 65 and END.
    EXPECT_EQ(LzwCompress(ababa.data(), 1), (Bytes{0x01, 0, 0, 0, 0x20, 0xC0, 0x40, 0, 0, 0}));
    // Nothing at all: END alone.
    EXPECT_EQ(LzwCompress(nullptr, 0), (Bytes{0, 0, 0, 0, 0x80, 0x80, 0, 0, 0}));
}

TEST(LzwEncoder, RandomInputsRoundTrip) {
    std::mt19937 rng(20261217);
    std::size_t fullTables = 0, clears = 0, forcedClears = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::size_t size = round < 4 ? round : rng() % (round % 5 == 2 ? 300000 : 20000);
        unsigned alphabet = 1 + rng() % 256;
        Bytes data(size);
        switch (round % 4) {
            case 0:  // uniform over an alphabet of some size
                for (auto& b : data)
                    b = static_cast<unsigned char>(rng() % alphabet);
                break;
            case 1:  // text-like: repeated words with noise
                for (std::size_t i = 0; i < size; ++i) {
                    data[i] = rng() % 10 == 0 ? static_cast<unsigned char>(rng())
                                              : static_cast<unsigned char>("дума и думи "[i % 12]);
                }
                break;
            case 2:  // text-like, then noise: compression drops once the table is full
                for (std::size_t i = 0; i < size; ++i) {
                    data[i] = i > size / 2 ? static_cast<unsigned char>(rng())
                                           : static_cast<unsigned char>("дума и думи "[i % 12]);
                }
                break;
            default:  // runs of one byte
                for (std::size_t i = 0; i < size;) {
                    unsigned char b = static_cast<unsigned char>(rng());
                    for (std::size_t n = 1 + rng() % 500; n > 0 && i < size; --n)
                        data[i++] = b;
                }
                break;
        }
        LzwOptions options;
        if (round % 7 == 6)
            options.clearEveryCodes = 1 + rng() % 5000;
        if (round % 5 == 4)
            options.checkInterval = 1 + rng() % 2000;
        LzwStats stats;
        Bytes container = Container(data, options, &stats);
        fullTables += stats.tableFull;
        (options.clearEveryCodes ? forcedClears : clears) += stats.clears;
        EXPECT_EQ(container.size(), FileHeader::kSize + stats.outputBytes);
        // The expected length is the real length.
        EXPECT_EQ(container[32] | container[33] << 8 | container[34] << 16 |
                      static_cast<std::size_t>(container[35]) << 24,
                  size);
        std::size_t blockSize = round % 2 ? container.size() : 32 + rng() % 3000;
        bool finished = false;
        EXPECT_EQ(Decode(container, blockSize, rng, &finished), data);
        EXPECT_TRUE(finished);  // END was reached
    }
    // The cases above did exercise full tables and both kinds of CLEAR.
    EXPECT_GT(fullTables, 3u);
    EXPECT_GT(clears, 3u);
    EXPECT_GT(forcedClears, 3u);
}

TEST(LzwEncoder, LongRunsStayWithinTheDecodeBuffer) {
    // One byte repeated: without a limit, strings would outgrow the decoder's
    // 4000-byte buffer long before the table fills.
    std::mt19937 rng(7);
    for (std::size_t size : {4000u, 4001u, 100000u, 3000000u}) {
        Bytes data(size, 0x61);
        LzwStats stats;
        Bytes container = Container(data, LzwOptions(), &stats);
        EXPECT_EQ(Decode(container, container.size(), rng), data) << size;
        EXPECT_LT(stats.outputBytes, size / 100 + 1000);
    }
}

TEST(LzwEncoder, IsDeterministicAndCompresses) {
    std::mt19937 rng(3);
    Bytes data;
    const char* words[] = {"стол", "столове", "маса", "маси", "дума", "думи", "красив", "красива"};
    while (data.size() < 200000) {
        const char* w = words[rng() % 8];
        data.insert(data.end(), w, w + std::char_traits<char>::length(w));
        data.push_back(static_cast<unsigned char>(rng() % 4));
    }
    LzwStats a, b;
    EXPECT_EQ(LzwCompress(data.data(), data.size(), LzwOptions(), &a),
              LzwCompress(data.data(), data.size(), LzwOptions(), &b));
    EXPECT_LT(a.outputBytes * 3, data.size());
}

TEST(BlockSplit, IndexListsEveryBlock) {
    Bytes container(100);
    for (std::size_t i = 0; i < container.size(); ++i)
        container[i] = static_cast<unsigned char>(i);
    BlockSet set;
    std::string error;
    ASSERT_TRUE(SplitIntoBlocks(container, 40, set, &error)) << error;
    EXPECT_EQ(set.index, (Bytes{3, 0, 40, 0, 0, 0, 40, 0, 0, 0, 20, 0, 0, 0}));
    ASSERT_EQ(set.blocks.size(), 3u);
    EXPECT_EQ(set.blocks[2].front(), 80);
    EXPECT_FALSE(SplitIntoBlocks(container, 31, set, &error));  // header must fit block 0
    // The index counts blocks in a signed 16-bit number.
    EXPECT_TRUE(SplitIntoBlocks(Bytes(32 * 32767), 32, set, &error)) << error;
    EXPECT_EQ(set.blocks.size(), 32767u);
    EXPECT_FALSE(SplitIntoBlocks(Bytes(32 * 32767 + 1), 32, set, &error));
}

}  // namespace
}  // namespace tolkara
