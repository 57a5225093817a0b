#include "dictstore/lzw_encoder.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace tolkara {
namespace {

constexpr unsigned kClear = 256;
constexpr unsigned kEnd = 257;
constexpr unsigned kFirstEntry = 258;
constexpr unsigned kTableSize = 16384;  // codes 0 ... 16383
constexpr unsigned kMaxWidth = 14;

// Packs codes most-significant bit first.
class BitWriter {
  public:
    explicit BitWriter(std::vector<unsigned char>& out) : out_(out) {}
    void Write(unsigned code, unsigned width) {
        buffer_ = (buffer_ << width) | code;
        count_ += width;
        while (count_ >= 8) {
            count_ -= 8;
            out_.push_back(static_cast<unsigned char>(buffer_ >> count_));
        }
        buffer_ &= (1u << count_) - 1;
        bits_ += width;
    }
    void Flush() {
        if (count_ > 0) {
            out_.push_back(static_cast<unsigned char>(buffer_ << (8 - count_)));
            count_ = 0;
            buffer_ = 0;
        }
    }
    std::uint64_t Bits() const { return bits_; }

  private:
    std::vector<unsigned char>& out_;
    std::uint32_t buffer_ = 0;
    unsigned count_ = 0;
    std::uint64_t bits_ = 0;
};

// The string table: (prefix code, next byte) -> code, open addressing.
class StringTable {
  public:
    StringTable() : keys_(kSlots, 0), codes_(kSlots, 0) {}
    void Clear() { std::fill(keys_.begin(), keys_.end(), 0u); }
    // The code of prefix + byte, or 0 when there is none (0 is never an entry).
    unsigned Find(unsigned prefix, unsigned char byte) const {
        std::uint32_t key = Key(prefix, byte);
        for (std::uint32_t slot = Hash(key);; slot = (slot + 1) & (kSlots - 1)) {
            if (keys_[slot] == key)
                return codes_[slot];
            if (keys_[slot] == 0)
                return 0;
        }
    }
    void Add(unsigned prefix, unsigned char byte, unsigned code) {
        std::uint32_t key = Key(prefix, byte);
        std::uint32_t slot = Hash(key);
        while (keys_[slot] != 0)
            slot = (slot + 1) & (kSlots - 1);
        keys_[slot] = key;
        codes_[slot] = static_cast<std::uint16_t>(code);
    }

  private:
    static constexpr std::uint32_t kSlots = 1u << 16;  // at most a quarter used
    static std::uint32_t Key(unsigned prefix, unsigned char byte) {
        return ((prefix << 8) | byte) + 1;
    }
    static std::uint32_t Hash(std::uint32_t key) { return (key * 2654435761u) >> 16; }
    std::vector<std::uint32_t> keys_;
    std::vector<std::uint16_t> codes_;
};

// Writes codes at the width the decoder will read them with, by following the
// decoder's own table bookkeeping code for code.
class CodeWriter {
  public:
    explicit CodeWriter(BitWriter& bits) : bits_(bits) {}
    void Emit(unsigned code) {
        assert(code < (1u << width_));
        bits_.Write(code, width_);
        if (code == kClear) {
            restart_ = true;
            width_ = 9;
            next_ = kFirstEntry;
            highest_ = 511;
        } else if (code == kEnd) {
            // nothing follows
        } else if (restart_) {
            restart_ = false;
        } else if (next_ <= highest_) {
            ++next_;
            if (next_ == highest_ && width_ < kMaxWidth) {
                ++width_;
                highest_ = (1u << width_) - 1;
            }
        }
    }

  private:
    BitWriter& bits_;
    unsigned width_ = 9;
    unsigned next_ = kFirstEntry;
    unsigned highest_ = 511;
    bool restart_ = true;
};

}  // namespace

std::vector<unsigned char> LzwCompress(const unsigned char* data, std::size_t size,
                                       const LzwOptions& options, LzwStats* stats) {
    std::vector<unsigned char> out;
    if (size > std::numeric_limits<std::uint32_t>::max())
        return out;
    LzwStats local;
    local.inputBytes = size;
    out.reserve(size / 2 + 16);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(size >> (8 * i)));

    BitWriter bits(out);
    CodeWriter writer(bits);
    const std::size_t maxMatch = options.maxMatch < 1 ? 1 : options.maxMatch;
    const std::size_t interval = options.checkInterval < 1 ? 1 : options.checkInterval;

    if (size > 0) {
        StringTable table;
        unsigned nextCode = kFirstEntry;
        std::size_t codesSinceClear = 0;
        std::size_t startPos = 0;     // input position of the last start or CLEAR
        std::uint64_t startBits = 0;  // output bits at that moment
        std::size_t checkPos = 0;     // input position of the last ratio check
        double lastRatio = 0.0;

        unsigned w = data[0];
        std::size_t wlen = 1;
        for (std::size_t pos = 1; pos < size; ++pos) {
            const unsigned char c = data[pos];
            if (wlen < maxMatch) {
                unsigned found = table.Find(w, c);
                if (found != 0) {
                    w = found;
                    ++wlen;
                    continue;
                }
            }
            writer.Emit(w);
            ++local.codes;
            ++codesSinceClear;
            bool clear = false;
            if (nextCode < kTableSize) {
                table.Add(w, c, nextCode);
                ++nextCode;
                if (nextCode == kTableSize) {
                    ++local.tableFull;
                    checkPos = pos;
                    lastRatio = double(pos - startPos) / double(bits.Bits() - startBits);
                }
            } else if (pos - checkPos >= interval) {
                double ratio = double(pos - startPos) / double(bits.Bits() - startBits);
                if (ratio < lastRatio)
                    clear = true;
                lastRatio = ratio;
                checkPos = pos;
            }
            if (options.clearEveryCodes != 0 && codesSinceClear >= options.clearEveryCodes) {
                clear = true;
            }
            if (clear) {
                writer.Emit(kClear);
                ++local.clears;
                table.Clear();
                nextCode = kFirstEntry;
                codesSinceClear = 0;
                startPos = pos;
                startBits = bits.Bits();
            }
            w = c;
            wlen = 1;
        }
        writer.Emit(w);
        ++local.codes;
    }
    writer.Emit(kEnd);
    bits.Flush();
    out.insert(out.end(), kLzwPaddingBytes, 0);
    local.outputBytes = out.size();
    if (stats)
        *stats = local;
    return out;
}

}  // namespace tolkara
