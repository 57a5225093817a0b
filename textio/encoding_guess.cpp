#include "textio/encoding_guess.h"

#include <langinfo.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "textutil/cp1251.h"

namespace tolkara {
namespace {

// Enough of a file to tell UTF-8 from the 8-bit Cyrillic layouts.
constexpr std::size_t kSampleSize = 64 * 1024;

}  // namespace

JConv::Type LocaleFileEncoding() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && std::strcmp(codeset, "UTF-8") == 0 ? JConv::UTF8 : JConv::NoConv;
}

bool LooksLikeUtf8Cyrillic(const std::string& start, bool cutOff) {
    Utf8Decoder decoder;
    bool cyrillic = false;
    std::size_t open = 0;  // bytes of a sequence not yet complete
    for (unsigned char byte : start) {
        std::uint32_t points[2];
        const int n = decoder.Feed(byte, points);
        open = n == 0 ? open + 1 : 0;
        for (int i = 0; i < n; ++i) {
            if (points[i] == Utf8Decoder::kReplacement)
                return false;
            if (points[i] >= 0x400 && points[i] <= 0x4FF)
                cyrillic = true;
        }
    }
    std::uint32_t last;
    if (!cutOff && decoder.Finish(&last) > 0)
        return false;
    // A cut-off sample may end inside a character of at most four bytes.
    return cyrillic && open < 4;
}

bool ShouldReadAsUtf8(JConv::Type chosen, const char* path) {
    if (chosen == JConv::UTF8 || !path)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string sample(kSampleSize, '\0');
    in.read(&sample[0], static_cast<std::streamsize>(sample.size()));
    sample.resize(static_cast<std::size_t>(in.gcount()));
    return LooksLikeUtf8Cyrillic(sample, sample.size() == kSampleSize);
}

}  // namespace tolkara
