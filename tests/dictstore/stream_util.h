#pragma once
// A dictionary stream over a container held in memory, compressed or not.
#include <memory>
#include <string>

#include "dictstore/dict_input_buf.h"
#include "lzw_test_util.h"

namespace testutil {

class MemoryStream {
  public:
    // body: the dictionary stream after the header; compressed with literal codes when
    // flags has bit 6.
    MemoryStream(unsigned char flags, const std::string& body, unsigned char major = 2,
                 unsigned char minor = 7, unsigned char base = 0xC0)
        : container_(Header(flags, major, minor, base) +
                     ((flags & 0x40) ? Le32(0) + LiteralLzw(body) : body)),
          block_{container_.data(), container_.size()},
          stream_(std::make_unique<DictInputBuf>(&block_, 1, nullptr)) {}
    DictInputBuf& operator*() { return *stream_; }
    DictInputBuf* operator->() { return stream_.get(); }

  private:
    std::string container_;
    JBufInfo block_;
    std::unique_ptr<DictInputBuf> stream_;
};

inline std::string U16(unsigned v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
// A length-prefixed string (length 0 for an empty one).
inline std::string Str(const std::string& s) {
    return U16(static_cast<unsigned>(s.size())) + s;
}

}  // namespace testutil
