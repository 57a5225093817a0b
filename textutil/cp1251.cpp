#include "textutil/cp1251.h"

#include <array>

namespace tolkara {
namespace {

// Code points of the bytes 0x80..0xFF.
constexpr std::uint16_t kHighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

}  // namespace

std::uint32_t Cp1251ToUnicode(unsigned char c) {
    return c < 0x80 ? c : kHighHalf[c - 0x80];
}

int UnicodeToCp1251(std::uint32_t codePoint) {
    if (codePoint < 0x80)
        return static_cast<int>(codePoint);
    if (codePoint >= 0x0410 && codePoint <= 0x044F)
        return static_cast<int>(codePoint - 0x0410 + 0xC0);
    for (int i = 0; i < 64; ++i) {
        if (kHighHalf[i] == codePoint)
            return 0x80 + i;
    }
    return -1;
}

const short* TwoByteCp1251() {
    static const short* const table = [] {
        auto* t = new short[0x800];
        for (std::uint32_t cp = 0; cp < 0x800; ++cp)
            t[cp] = static_cast<short>(UnicodeToCp1251(cp));
        return t;
    }();
    return table;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = Utf8Decoder::kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int Utf8Decoder::Start(unsigned char byte, std::uint32_t* out) {
    if (byte < 0x80) {
        *out = byte;
        return 1;
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        cp_ = byte & 0x1F, need_ = 1, min_ = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        cp_ = byte & 0x0F, need_ = 2, min_ = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        cp_ = byte & 0x07, need_ = 3, min_ = 0x10000;
    } else {
        *out = kReplacement;  // a stray continuation byte or a byte UTF-8 never uses
        return 1;
    }
    return 0;
}

int Utf8Decoder::Feed(unsigned char byte, std::uint32_t out[2]) {
    if (need_ == 0)
        return Start(byte, out);
    if ((byte & 0xC0) != 0x80) {
        // The open sequence is broken; the byte begins something new.
        need_ = 0;
        out[0] = kReplacement;
        return 1 + Start(byte, out + 1);
    }
    cp_ = (cp_ << 6) | (byte & 0x3F);
    if (--need_ > 0)
        return 0;
    bool bad = cp_ < min_ || cp_ > 0x10FFFF || (cp_ >= 0xD800 && cp_ <= 0xDFFF);
    out[0] = bad ? kReplacement : cp_;
    return 1;
}

int Utf8Decoder::Finish(std::uint32_t* out) {
    if (need_ == 0)
        return 0;
    need_ = 0;
    *out = kReplacement;
    return 1;
}

std::string Utf8ToCp1251(std::string_view utf8, char replacement, std::size_t* unmappable) {
    std::string result;
    result.reserve(utf8.size());
    Utf8Decoder decoder;
    std::uint32_t cps[2];
    auto emit = [&](std::uint32_t cp) {
        int c = cp == Utf8Decoder::kReplacement ? -1 : UnicodeToCp1251(cp);
        if (c < 0) {
            result += replacement;
            if (unmappable)
                ++*unmappable;
        } else {
            result += static_cast<char>(c);
        }
    };
    for (unsigned char byte : utf8) {
        int n = decoder.Feed(byte, cps);
        for (int i = 0; i < n; ++i)
            emit(cps[i]);
    }
    if (decoder.Finish(cps))
        emit(cps[0]);
    return result;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string result;
    result.reserve(cp1251.size() * 2);
    for (unsigned char c : cp1251)
        AppendUtf8(result, Cp1251ToUnicode(c));
    return result;
}

}  // namespace tolkara
