#include "textio/source_reader.h"

namespace tolkara {

SourceReader::SourceReader(std::istream& file, JConv::Type type)
    : file_(file),
      utf8_(type == JConv::UTF8),
      block_(new unsigned char[kBlockBytes]),
      twoByte_(TwoByteCp1251()) {}

int SourceReader::NextRaw() {
    if (in_ == end_) {
        if (failed_)
            return -1;
        std::streamsize n = 0;
        // The library's file buffer reports a failed read by throwing.
        try {
            n = file_.rdbuf()->sgetn(reinterpret_cast<char*>(block_.get()),
                                     static_cast<std::streamsize>(kBlockBytes));
        } catch (...) {
            failed_ = true;
            return -1;
        }
        if (n <= 0)
            return -1;
        in_ = block_.get();
        end_ = in_ + n;
    }
    ++position_;
    return *in_++;
}

int SourceReader::NextSlow() {
    if (!utf8_)
        return NextRaw();
    if (decodedPos_ == decodedCount_ && decoder_.Idle() && end_ - in_ >= 2) {
        const unsigned char c = in_[0];
        if (c >= 0xC2 && c <= 0xDF && (in_[1] & 0xC0) == 0x80) {
            const int b = twoByte_[((c & 0x1F) << 6) | (in_[1] & 0x3F)];
            in_ += 2;
            position_ += 2;
            atStart_ = false;
            if (b >= 0)
                return b;
            ++unmappable_;
            return kReplacement;
        }
    }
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
