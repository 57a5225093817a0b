#pragma once
// The LZW encoder that writes the compressed dictionary stream read by JUnarc.
//
// Code stream: codes packed most-significant bit first, 9 bits wide after the
// start and after every CLEAR (256); the width grows one code early, exactly as
// the decoder widens it (254 codes at 9 bits, then 512 at 10, ... up to 14 bits);
// the first table entry is 258; END (257) closes the stream, followed by zero
// bytes so that the decoder, which insists on 25 buffered bits, reaches END.
//
// Clearing policy: while the table has room every new string gets an entry.
// Once it is full (next free code 16384) the encoder keeps using the table as it
// is and checks the compression ratio (input bytes per output bit since the last
// start or CLEAR) every `checkInterval` input bytes; as soon as the ratio at a
// check is lower than at the check before, it sends CLEAR and starts a new table.
// The policy depends on the input alone, so the output is deterministic.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolkara {

struct LzwOptions {
    // Longest string one code may stand for. The decoder writes every string into
    // a 4000-byte buffer (a code equal to the next free code needs one byte more
    // than the string before it), so no emitted code may exceed this.
    std::size_t maxMatch = 3999;
    // Input bytes between two ratio checks once the table is full.
    std::size_t checkInterval = 8192;
    // For tests: send CLEAR after this many codes (0: never, only the ratio rule).
    std::size_t clearEveryCodes = 0;
};

struct LzwStats {
    std::size_t inputBytes = 0;
    std::size_t outputBytes = 0;  // the whole result, expected length and padding included
    std::size_t codes = 0;        // data codes, CLEAR and END excluded
    std::size_t clears = 0;
    std::size_t tableFull = 0;  // how often the table filled up
};

// Number of zero bytes written after the byte that holds the last bit of END (the
// reader allows no more: JUnarcBuf::kPaddingBytes).
constexpr std::size_t kLzwPaddingBytes = 3;

// Compresses `size` bytes. The result starts with the 4-byte little-endian
// expected length (the real length of the input), then the code stream, END and
// padding: everything that follows the header of a compressed container.
// Inputs of 4 GiB and more do not fit the length field and are refused (empty result).
std::vector<unsigned char> LzwCompress(const unsigned char* data, std::size_t size,
                                       const LzwOptions& options = LzwOptions(),
                                       LzwStats* stats = nullptr);

}  // namespace tolkara
