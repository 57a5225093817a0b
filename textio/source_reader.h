#pragma once
// Byte-by-byte reading of a source file for the analyses that run their own loop over
// raw bytes. A UTF-8 source is decoded here, whole sequences at a time, into code page
// 1251; every other encoding is handed out byte for byte as it stands in the file.
#include <cstdint>
#include <istream>

#include "textio/jconv.h"
#include "textutil/cp1251.h"

namespace tolkara {

class SourceReader {
  public:
    // What a UTF-8 character outside code page 1251, or a malformed sequence, becomes:
    // a sign, so that it separates words (the tokenizer does the same).
    static constexpr unsigned char kReplacement = '?';

    SourceReader(std::istream& file, JConv::Type type) : file_(file), utf8_(type == JConv::UTF8) {}

    // The next byte, or -1 at the end of the file or when reading it failed.
    int Next();
    bool ReadFailed() const { return failed_; }
    // Position in the file (bytes read so far).
    std::int64_t Position() const { return position_; }
    unsigned long UnmappableCount() const { return unmappable_; }

  private:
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
};

}  // namespace tolkara
