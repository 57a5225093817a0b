#include "textio/source_reader.h"

namespace tolkara {

int SourceReader::NextRaw() {
    if (failed_)
        return -1;
    int c;
    // The library's file buffer reports a failed read by throwing.
    try {
        c = file_.rdbuf()->sbumpc();
    } catch (...) {
        failed_ = true;
        return -1;
    }
    if (c == std::char_traits<char>::eof())
        return -1;
    ++position_;
    return c;
}

int SourceReader::Next() {
    if (!utf8_)
        return NextRaw();
    while (decodedPos_ == decodedCount_) {
        decodedPos_ = decodedCount_ = 0;
        std::uint32_t points[2];
        int n;
        int c = NextRaw();
        if (c < 0) {
            n = decoder_.Finish(points);
            if (n == 0)
                return -1;
        } else {
            n = decoder_.Feed(static_cast<unsigned char>(c), points);
        }
        for (int i = 0; i < n; ++i) {
            bool first = atStart_;
            atStart_ = false;
            if (first && points[i] == 0xFEFF)
                continue;  // the byte-order mark
            int b = points[i] == Utf8Decoder::kReplacement ? -1 : UnicodeToCp1251(points[i]);
            if (b < 0) {
                ++unmappable_;
                b = kReplacement;
            }
            decoded_[decodedCount_++] = static_cast<unsigned char>(b);
        }
    }
    return decoded_[decodedPos_++];
}

}  // namespace tolkara
