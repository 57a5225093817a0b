// Arbitrary bytes through the LZW encoder and back through the loader's decoder: the
// decoded stream must be the input, whatever its content and however often the
// encoder clears its table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "dictstore/container_writer.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/file_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    tolkara::LzwOptions options;
    // A byte 0 below 128 gives 0; from 128 up, the clear interval is data[0] * 8 codes, e.g. 200
    // gives 1600.
    options.clearEveryCodes = data[0] < 128 ? 0 : data[0] * 8u;
    // Byte 1 sets both the check interval, 1 + 16 * b, and below it the block size, 32 + 4 * b;
    // e.g. b = 10 gives 161 and 72.
    options.checkInterval = 1 + data[1] * 16u;
    const std::vector<unsigned char> stream(data + 2, data + size);

    FileHeader header;
    // The header marks the payload as compressed.
    header.flags = FileHeader::kCompressed;
    unsigned char bytes[FileHeader::kSize];
    header.ToBytes(bytes);
    const std::vector<unsigned char> container = tolkara::MakeContainer(bytes, stream, options);
    tolkara::BlockSet set;
    if (!tolkara::SplitIntoBlocks(container, 32 + data[1] * 4u, set, nullptr))
        std::abort();
    std::vector<JBufInfo> blocks;
    for (const auto& b : set.blocks)
        blocks.push_back({reinterpret_cast<const char*>(b.data()), b.size()});

    DictInputBuf in(blocks.data(), static_cast<short>(blocks.size()), nullptr);
    // One byte more than the input is asked for, so a decoder that runs past the stream's end
    // makes a result that fails the comparison.
    std::vector<unsigned char> out(stream.size() + 1);
    std::size_t got = 0;
    while (got < out.size()) {
        // Pieces of at most 1000 bytes fit the short count; a read shorter than asked ends the
        // loop.
        const short n = static_cast<short>(out.size() - got > 1000 ? 1000 : out.size() - got);
        const short r = in.Read(reinterpret_cast<char*>(out.data() + got), n);
        got += r > 0 ? r : 0;
        if (r < n)
            break;
    }
    out.resize(got);
    // Any byte lost, changed or added, or a decoder that flagged corruption, aborts.
    if (out != stream || in.IsCorrupt())
        std::abort();
    return 0;
}
