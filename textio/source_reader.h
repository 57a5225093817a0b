#pragma once
// Byte-by-byte reading of a source file for the analyses that run their own loop over
// raw bytes. A UTF-8 source is decoded here, whole sequences at a time, into code page
// 1251; every other encoding is handed out byte for byte as it stands in the file. The
// file is read a block at a time (the stream is left past what was handed out).
#include <cstdint>
#include <istream>
#include <memory>

#include "textio/jconv.h"
#include "textutil/cp1251.h"

namespace tolkara {

class SourceReader {
  public:
    // What a UTF-8 character outside code page 1251, or a malformed sequence, becomes:
    // a sign, so that it separates words (the tokenizer does the same).
    static constexpr unsigned char kReplacement = '?';

    SourceReader(std::istream& file, JConv::Type type);

    // The next byte, or -1 at the end of the file or when reading it failed.
    int Next() {
        // ASCII and two-byte characters straight from the buffer, the rest the general way.
        if (in_ != end_ && decodedPos_ == decodedCount_) {
            const unsigned char c = *in_;
            if (!utf8_ || (c < 0x80 && decoder_.Idle())) {
                ++in_;
                ++position_;
                atStart_ = false;
                return c;
            }
            if (c >= 0xC2 && c <= 0xDF && end_ - in_ >= 2 && (in_[1] & 0xC0) == 0x80 &&
                decoder_.Idle()) {
                const int b = twoByte_[((c & 0x1F) << 6) | (in_[1] & 0x3F)];
                if (b >= 0) {
                    in_ += 2;
                    position_ += 2;
                    atStart_ = false;
                    return b;
                }
            }
        }
        return NextSlow();
    }
    bool ReadFailed() const { return failed_; }
    // Position in the file (bytes read so far).
    std::int64_t Position() const { return position_; }
    unsigned long UnmappableCount() const { return unmappable_; }

  private:
    static constexpr std::size_t kBlockBytes = 1 << 16;

    int NextSlow();
    int NextRaw();

    std::istream& file_;
    bool utf8_;
    bool atStart_ = true;
    bool failed_ = false;
    std::int64_t position_ = 0;
    Utf8Decoder decoder_;
    unsigned char decoded_[2] = {0, 0};
    int decodedCount_ = 0;
    int decodedPos_ = 0;
    unsigned long unmappable_ = 0;
    std::unique_ptr<unsigned char[]> block_;
    const unsigned char* in_ = nullptr;
    const unsigned char* end_ = nullptr;
    // Code page 1251 of each two-byte UTF-8 character (U+0080 to U+07FF), -1 for none.
    const short* twoByte_;
};

}  // namespace tolkara
