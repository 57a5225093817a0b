#include "dictstore/dict_output.h"

#include <cstring>

namespace tolkara {

void DictOutput::Write(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
}

void DictOutput::WriteNumber(std::uint16_t n) {
    Put(static_cast<unsigned char>(n & 0xFF));
    Put(static_cast<unsigned char>(n >> 8));
}

void DictOutput::WriteLong(std::uint32_t n) {
    for (int i = 0; i < 4; ++i)
        Put(static_cast<unsigned char>(n >> (8 * i)));
}

void DictOutput::WriteString(const char* s) {
    WriteString(s ? std::string_view(s, std::strlen(s)) : std::string_view());
}

void DictOutput::WriteString(std::string_view s) {
    if (s.size() > kMaxStreamString) {
        ok_ = false;
        return;
    }
    WriteNumber(static_cast<std::uint16_t>(s.size()));
    Write(s.data(), s.size());
}

}  // namespace tolkara
