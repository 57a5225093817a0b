#pragma once
// The writing side of the dictionary stream: primitives that produce exactly what
// DictInputBase reads (ReadString, ReadNumber, Get and the 32-bit counts read with
// Read), collected in memory.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tolkara {

// The longest string the stream may hold: the reader fetches a string with one
// read, and reads are limited to a signed 16-bit count.
constexpr std::size_t kMaxStreamString = 32767;

class DictOutput {
  public:
    void Write(const void* data, std::size_t size);
    // One byte, read back with Get.
    void Put(unsigned char c) { bytes_.push_back(c); }
    // uint16 little-endian, read back with ReadNumber.
    void WriteNumber(std::uint16_t n);
    // uint32 little-endian: the node-record counts.
    void WriteLong(std::uint32_t n);
    // uint16 length and the bytes, no terminator; a null or empty string is
    // length 0 (read back as null). A string longer than kMaxStreamString is not
    // written and marks the output as failed.
    void WriteString(const char* s);
    void WriteString(std::string_view s);
    void Append(const DictOutput& other) { Write(other.bytes_.data(), other.bytes_.size()); }

    const std::vector<unsigned char>& Bytes() const { return bytes_; }
    std::vector<unsigned char>& Bytes() { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }
    // False once something could not be represented in the stream.
    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }

  private:
    std::vector<unsigned char> bytes_;
    bool ok_ = true;
};

}  // namespace tolkara
