#include "settings/log_font.h"

#include <algorithm>
#include <cstring>

namespace tolkara {
namespace {

std::int32_t GetLe32(const unsigned char* p) {
    const std::uint32_t v = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                            std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
    return static_cast<std::int32_t>(v);
}

void PutLe32(unsigned char* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace

LogFont LogFont::Decode(const unsigned char* b) {
    LogFont f;
    f.height = GetLe32(b);
    f.width = GetLe32(b + 4);
    f.escapement = GetLe32(b + 8);
    f.orientation = GetLe32(b + 12);
    f.weight = GetLe32(b + 16);
    f.italic = b[20];
    f.underline = b[21];
    f.strikeOut = b[22];
    f.charSet = b[23];
    f.outPrecision = b[24];
    f.clipPrecision = b[25];
    f.quality = b[26];
    f.pitchAndFamily = b[27];
    const auto* face = reinterpret_cast<const char*>(b + 28);
    f.faceName.assign(face, std::find(face, face + kFaceSize, '\0'));
    return f;
}

void LogFont::Encode(unsigned char* b) const {
    PutLe32(b, height);
    PutLe32(b + 4, width);
    PutLe32(b + 8, escapement);
    PutLe32(b + 12, orientation);
    PutLe32(b + 16, weight);
    b[20] = italic;
    b[21] = underline;
    b[22] = strikeOut;
    b[23] = charSet;
    b[24] = outPrecision;
    b[25] = clipPrecision;
    b[26] = quality;
    b[27] = pitchAndFamily;
    std::memset(b + 28, 0, kFaceSize);
    const std::size_t n = std::min(faceName.size(), kFaceSize - 1);
    std::memcpy(b + 28, faceName.data(), n);
}

bool LogFont::operator==(const LogFont& o) const {
    return height == o.height && width == o.width && escapement == o.escapement &&
           orientation == o.orientation && weight == o.weight && italic == o.italic &&
           underline == o.underline && strikeOut == o.strikeOut && charSet == o.charSet &&
           outPrecision == o.outPrecision && clipPrecision == o.clipPrecision &&
           quality == o.quality && pitchAndFamily == o.pitchAndFamily && faceName == o.faceName;
}

}  // namespace tolkara
