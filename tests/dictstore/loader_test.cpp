/*
 * Tests the dictionary loader on containers built by test helpers: one or several memory blocks, a
 * container file, a block folder, and broken inputs that must fail with a given status and
 * message. Load runs LoadDictionary with a reader that takes one description table from the
 * stream, so getting kBody's two descriptions back shows the stream arrived whole. Block 1 holds
 * the block index and data blocks are numbered from 2. Later tests cover where the stream must
 * end, checking the seal across blocks, and refusing oversized files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "dictstore/block_provider.h"
#include "dictstore/container_checksum.h"
#include "dictstore/description.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/dictionary_loader.h"
#include "lzw_test_util.h"
#include "stream_util.h"

using namespace tolkara;
using testutil::Container;
using testutil::Str;
using testutil::U16;

namespace {

// A stream holding one description table, read back by the reader below.
const std::string kBody =
    U16(2) + Str("A") + Str("a") + Str("alpha") + Str("B") + Str("b") + Str("beta");

struct Result {
    LoadStatus status;
    std::string error;
    // How many descriptions the reader got, filled in even when loading fails.
    unsigned short descriptions = 0;
};

Result Load(BlockProvider& provider, Indicator* indicator = nullptr) {
    Result r;
    DescriptionArray table;
    r.status = LoadDictionary(
        provider, indicator, [&](DictInputBase& in) { table.ReadDescriptions(in); }, &r.error);
    r.descriptions = table.GetCount();
    return r;
}

// Codes the body with literal LZW codes and wraps it in a container with the header flags the
// compressed cases use.
std::string Compressed(const std::string& body) {
    return Container(0x41, testutil::LiteralLzw(body));
}

}  // namespace

TEST(BlockIndex, SuppliedIndexNamesOneBlockUnderNumberTwo) {
    MemoryBlockProvider p;
    // The supplied index lists one block of 135956 bytes. Block 2 is a container of that length
    // (the 32-byte header plus zeros) followed by extra bytes, so the loader must take the length
    // from the index, not from the block.
    p.SetBlock(1, std::string("\x01\x00\x14\x13\x02\x00", 6));
    std::string block = Container(0x00, std::string(135956 - 32, '\0'));
    block += "extra bytes beyond the listed length are not part of the container";
    p.SetBlock(2, block);
    DictionaryLoader loader(p);
    ASSERT_TRUE(loader.Open(nullptr)) << loader.GetErrorText();
    ASSERT_EQ(loader.GetBlocks().size(), 1u);
    EXPECT_EQ(loader.GetBlocks()[0].length, 135956u);
    // MakeBlockIndex must build the same index bytes for that one length.
    EXPECT_EQ(MakeBlockIndex({135956}), std::string("\x01\x00\x14\x13\x02\x00", 6));
}

TEST(Loader, GoodContainersInOneOrSeveralBlocks) {
    for (const std::string& container : {Container(0x01, kBody), Compressed(kBody)}) {
        auto one = MemoryBlockProvider::FromContainer(container);
        const Result r = Load(*one);
        EXPECT_EQ(r.status, LoadStatus::kOk) << r.error;
        EXPECT_EQ(r.descriptions, 2);

        MemoryBlockProvider three;
        // Blocks of 33 bytes, 7 bytes and the rest. The first block holds the whole 32-byte
        // header, which the loader requires, and the 7-byte block splits the stream.
        const std::size_t cuts[] = {0, 33, 40, container.size()};
        std::vector<unsigned long> lengths;
        for (int i = 0; i < 3; ++i) {
            lengths.push_back(cuts[i + 1] - cuts[i]);
            three.SetBlock(2 + i, container.substr(cuts[i], cuts[i + 1] - cuts[i]));
        }
        three.SetBlock(1, MakeBlockIndex(lengths));
        const Result r3 = Load(three);
        EXPECT_EQ(r3.status, LoadStatus::kOk) << r3.error;
        EXPECT_EQ(r3.descriptions, 2);
    }
}

TEST(Loader, BadContainersFailWithAReason) {
    const std::string good = Compressed(kBody);
    // Fifty bytes keep the header but cut the stream.
    const std::string truncated = good.substr(0, 50);
    // Literal codes, then a code naming an entry that does not exist yet.
    testutil::CodeWriter w;
    for (char c : kBody.substr(0, 6))
        w.Code(static_cast<unsigned char>(c));
    w.Code(400);
    const std::string corrupt = Container(0x41, w.End());

    struct Case {
        const char* name;
        std::map<int, std::string> blocks;
        LoadStatus status;
        const char* reason;
    } cases[] = {
        {"no index", {{2, good}}, LoadStatus::kNoDictionary, "no dictionary"},
        {"count 0", {{1, U16(0)}}, LoadStatus::kNoDictionary, "no dictionary"},
        {"negative count", {{1, U16(0xFFFF)}}, LoadStatus::kNoDictionary, "no dictionary"},
        {"short index", {{1, U16(2) + testutil::Le32(10)}}, LoadStatus::kBadIndex, "block index"},
        {"missing block",
         {{1, MakeBlockIndex({good.size(), 5})}, {2, good}},
         LoadStatus::kMissingBlock,
         "data block 3 listed in the block index is missing"},
        {"short block",
         {{1, MakeBlockIndex({good.size() + 1})}, {2, good}},
         LoadStatus::kShortBlock,
         "fewer than"},
        {"header cut",
         {{1, MakeBlockIndex({20})}, {2, good.substr(0, 20)}},
         LoadStatus::kNotDictionary,
         "too short"},
        {"no signature",
         {{1, MakeBlockIndex({good.size()})}, {2, "XICT" + good.substr(4)}},
         LoadStatus::kNotDictionary,
         "not a dictionary"},
        {"truncated stream",
         {{1, MakeBlockIndex({truncated.size()})}, {2, truncated}},
         LoadStatus::kTruncated,
         "the dictionary is truncated at byte "},
        {"corrupt stream",
         {{1, MakeBlockIndex({corrupt.size()})}, {2, corrupt}},
         LoadStatus::kCorrupt,
         "corrupt"},
    };
    // Each case gets a fresh provider holding only its own blocks; the reason only has to appear
    // somewhere in the error.
    for (const auto& c : cases) {
        MemoryBlockProvider p;
        for (const auto& [number, bytes] : c.blocks)
            p.SetBlock(number, bytes);
        const Result r = Load(p);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(Loader, ProgressIsOpenedAndClosedOnce) {
    auto p = MemoryBlockProvider::FromContainer(Compressed(kBody));
    testutil::RecordingIndicator ind;
    EXPECT_EQ(Load(*p, &ind).status, LoadStatus::kOk);
    // Begin and End come exactly once each, and the last percentage reported is 100.
    EXPECT_EQ(ind.calls, (std::vector<std::string>{"Begin:(null)", "Text:", "Percent:100.000000",
                                                   "End:(null)"}));
}

TEST(Loader, FileAndDirectoryProviders) {
    namespace fs = std::filesystem;
    // The folder name includes the run's random seed.
    const fs::path dir = fs::temp_directory_path() /
                         ("tolkara_loader_test_" +
                          std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir);
    const std::string container = Compressed(kBody);
    auto write = [](const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    };
    write(dir / "dict.bin", container);
    ContainerFileProvider file((dir / "dict.bin").string());
    ASSERT_TRUE(file.IsOpen()) << file.GetErrorText();
    const Result r = Load(file);
    EXPECT_EQ(r.status, LoadStatus::kOk) << r.error;
    EXPECT_EQ(r.descriptions, 2);

    ContainerFileProvider missing((dir / "none.bin").string());
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_NE(missing.GetErrorText().find("none.bin"), std::string::npos);
    // A provider that could not open its file loads as no dictionary at all.
    EXPECT_EQ(Load(missing).status, LoadStatus::kNoDictionary);
    ContainerFileProvider folder(dir.string());
    EXPECT_FALSE(folder.IsOpen());

    const fs::path blocks = dir / "blocks";
    fs::create_directories(blocks);
    // A first data block of 30 bytes cannot hold the header, so loading fails with kNotDictionary;
    // the blocks are then rewritten with a 40-byte first block.
    write(blocks / "1", MakeBlockIndex({30, container.size() - 30}));
    write(blocks / "2", container.substr(0, 30));
    write(blocks / "3", container.substr(30));
    DirectoryBlockProvider directory(blocks.string());
    // Block 0 must hold the whole header.
    EXPECT_EQ(Load(directory).status, LoadStatus::kNotDictionary);
    write(blocks / "1", MakeBlockIndex({40, container.size() - 40}));
    write(blocks / "2", container.substr(0, 40));
    write(blocks / "3", container.substr(40));
    DirectoryBlockProvider directory2(blocks.string());
    const Result d = Load(directory2);
    EXPECT_EQ(d.status, LoadStatus::kOk) << d.error;
    EXPECT_EQ(d.descriptions, 2);
    fs::remove_all(dir);
}

namespace {

// Returns a sealed copy; the input string is left unchanged.
std::vector<unsigned char> Sealed(const std::string& container) {
    std::vector<unsigned char> bytes(container.begin(), container.end());
    SealContainer(bytes);
    return bytes;
}

std::string AsString(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

struct ContainerCase {
    const char* name;
    std::string container;
    LoadStatus status;
    const char* reason;
};

// Loads each container as one block.
void ExpectLoads(const std::vector<ContainerCase>& cases) {
    for (const auto& c : cases) {
        auto p = MemoryBlockProvider::FromContainer(c.container);
        const Result r = Load(*p);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
    }
}

}  // namespace

TEST(Loader, TheStreamMustEndWhereTheContainerEnds) {
    const std::string junk(100 * 1024, '\x5A');
    // Literal codes only; Raw leaves out the END code, and two zero bytes follow.
    testutil::CodeWriter noEnd;
    for (unsigned char c : kBody)
        noEnd.Code(c);
    ExpectLoads({
        {"plain", Container(0x01, kBody), LoadStatus::kOk, ""},
        {"compressed", Compressed(kBody), LoadStatus::kOk, ""},
        // Without compression the stream runs to the end of the container.
        {"plain, junk after it", Container(0x01, kBody) + junk, LoadStatus::kCorrupt,
         "goes on after the last section"},
        {"compressed, junk after it", Compressed(kBody) + junk, LoadStatus::kCorrupt,
         "followed by other data"},
        {"compressed, zeros after it", Compressed(kBody) + std::string(4096, '\0'),
         LoadStatus::kCorrupt, "followed by other data"},
        {"plain, one byte more in the stream", Container(0x01, kBody + "x"), LoadStatus::kCorrupt,
         "goes on after the last section"},
        {"compressed, one byte more in the stream", Compressed(kBody + "x"), LoadStatus::kCorrupt,
         "goes on after the last section"},
        {"compressed, no END code", Container(0x41, noEnd.Raw() + std::string(2, '\0')),
         LoadStatus::kTruncated, "stops without an end"},
    });
}

TEST(Loader, ASealedContainerIsVerifiedBeforeItIsRead) {
    const std::string good = AsString(Sealed(Compressed(kBody)));
    std::string changed = good;
    // Flips one bit in the middle byte while keeping the length.
    changed[good.size() / 2] ^= 0x10;
    // Each stream below is intact: only the seal can refuse them.
    ExpectLoads({
        {"sealed", good, LoadStatus::kOk, ""},
        {"one byte changed", changed, LoadStatus::kCorrupt, "checksum does not match"},
        {"one byte cut", good.substr(0, good.size() - 1), LoadStatus::kTruncated, "truncated"},
        {"one byte added", good + '\0', LoadStatus::kCorrupt, "followed by 1 bytes"},
    });

    // The seal spans blocks: the same bytes in three blocks verify the same way.
    MemoryBlockProvider three;
    // The same sealed bytes in three blocks of 33, 7 and the rest; replacing the middle block with
    // 'X's changes the bytes, and the seal must refuse them.
    three.SetBlock(1, MakeBlockIndex({33, 7, good.size() - 40}));
    three.SetBlock(2, good.substr(0, 33));
    three.SetBlock(3, good.substr(33, 7));
    three.SetBlock(4, good.substr(40));
    EXPECT_EQ(Load(three).status, LoadStatus::kOk);
    three.SetBlock(3, std::string(7, 'X'));
    EXPECT_EQ(Load(three).status, LoadStatus::kCorrupt);
}

TEST(Loader, AnOversizedFileIsRefusedBeforeItIsRead) {
    namespace fs = std::filesystem;
    const fs::path path =
        fs::temp_directory_path() / ("tolkara_huge_" + std::to_string(::getpid()) + ".dict");
    { std::ofstream(path, std::ios::binary) << Compressed(kBody); }
    // A sparse file of 2 GB: the container followed by zeros.
    fs::resize_file(path, 2ull << 30);
    ContainerFileProvider file(path.string());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_NE(file.GetErrorText().find("too large"), std::string::npos) << file.GetErrorText();
    fs::remove(path);
}
