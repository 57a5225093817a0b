#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictstore/dict_input_buf.h"
#include "dictstore/junarc.h"
#include "dictstore/junarc_buf.h"
#include "lzw_test_util.h"

using testutil::CodeWriter;
using testutil::Container;

namespace {

// Reads a whole stream in chunks of `chunk` bytes.
std::string ReadAll(DictInputBuf& in, short chunk = 1000) {
    std::string out;
    std::vector<char> buf(static_cast<std::size_t>(chunk));
    for (;;) {
        const short got = in.Read(buf.data(), chunk);
        out.append(buf.data(), static_cast<std::size_t>(got));
        if (got < chunk)
            return out;
    }
}

struct Decoded {
    std::string bytes;
    bool corrupt;
    bool failed;
};

// Decodes a compressed container held in the given blocks.
Decoded DecodeBlocks(const std::vector<std::string>& blocks, short chunk = 1000) {
    std::vector<JBufInfo> info;
    for (const auto& b : blocks)
        info.push_back(JBufInfo{b.data(), b.size()});
    DictInputBuf in(info.data(), static_cast<short>(info.size()), nullptr);
    Decoded d;
    d.bytes = ReadAll(in, chunk);
    d.corrupt = in.IsCorrupt();
    d.failed = in.GetStatus() == DictInputBase::Status::kCorrupt;
    return d;
}

Decoded DecodeCodes(const std::string& codeBytes, unsigned long expected = 0) {
    return DecodeBlocks({Container(0x40, codeBytes, expected)});
}

// n literal codes cycling through 'a'..'z', the string they decode to.
std::string Letters(long n) {
    std::string s;
    for (long i = 0; i < n; ++i)
        s += static_cast<char>('a' + i % 26);
    return s;
}

}  // namespace

TEST(Lzw, SpecimenStreams) {
    // The literal 65 and END: 9-bit codes 0x041, 0x101, then padding.
    const std::string single("\x20\xC0\x40\x00\x00\x00", 6);
    EXPECT_EQ(DecodeCodes(single).bytes, "A");
    CodeWriter one;
    one.Code(65);
    EXPECT_EQ(one.End(), single);
    // 65, 66, 258, 260 (the entry defined by this very code) and END.
    const std::string abab("\x20\x90\xA0\x50\x48\x08\x00\x00\x00", 9);
    EXPECT_EQ(DecodeCodes(abab, 7).bytes, "ABABABA");
    // The same stream from the bit-packer.
    CodeWriter w;
    for (unsigned c : {65u, 66u, 258u, 260u})
        w.Code(c);
    EXPECT_EQ(w.End(), abab);
    // Only END: an empty stream.
    CodeWriter e;
    EXPECT_EQ(DecodeCodes(e.End()).bytes, "");
}

TEST(Lzw, CodeStraddlingBlocksDecodesAsOneBlock) {
    CodeWriter w;
    const std::string text = Letters(300);
    for (unsigned char c : text)
        w.Code(c);
    w.Code(258);
    w.Code(300);
    const std::string container = Container(0x40, w.End());
    const std::string expected = DecodeBlocks({container}).bytes;
    ASSERT_EQ(expected.size(), 300u + 2 + 2);
    // Split after the header and expected length at every position, and into three.
    for (std::size_t cut = 32; cut < container.size(); ++cut) {
        const Decoded d = DecodeBlocks({container.substr(0, cut), container.substr(cut)}, 7);
        ASSERT_EQ(d.bytes, expected) << "cut at " << cut;
        ASSERT_FALSE(d.corrupt);
    }
    EXPECT_EQ(
        DecodeBlocks({container.substr(0, 33), "", container.substr(33, 5), container.substr(38)})
            .bytes,
        expected);
}

TEST(Lzw, WidthGrowsOneCodeEarlyFromNineToFourteenBits) {
    // n literals, then the newest entry (the last two literals), then END: any width
    // misread on the way garbles the output.
    const long counts[] = {2,    253,  254,  255,  765,  766,  767,   1789,
                           1790, 3837, 3838, 7933, 7934, 7935, 16127, 16500};
    for (long n : counts) {
        CodeWriter w;
        const std::string text = Letters(n);
        for (unsigned char c : text)
            w.Code(c);
        const long entries = n - 1 < 16126 ? n - 1 : 16126;
        w.Code(static_cast<unsigned>(257 + entries));
        const std::string newest = text.substr(static_cast<std::size_t>(entries - 1), 2);
        const Decoded d = DecodeCodes(w.End());
        EXPECT_FALSE(d.corrupt) << n;
        EXPECT_EQ(d.bytes, text + newest) << n << " literals";
    }
}

TEST(Lzw, FullTableAndClear) {
    // Fill the table (entries up to 16383), keep decoding without adding entries, then
    // CLEAR restarts at 9 bits with a literal and fresh entries.
    CodeWriter w;
    const std::string text = Letters(17000);
    for (unsigned char c : text)
        w.Code(c);
    w.Code(16383);  // the last entry: literals 16125 and 16126
    w.Code(258);    // still the first entry: no entry was replaced
    w.Clear();
    w.Code('X');
    w.Code('Y');
    w.Code(258);  // the fresh entry 258 is "XY"
    const Decoded d = DecodeCodes(w.End());
    EXPECT_FALSE(d.corrupt);
    EXPECT_EQ(d.bytes, text + text.substr(16125, 2) + "ab" + "XYXY");

    // After a CLEAR the next code must be a literal.
    CodeWriter bad;
    bad.Code('a');
    bad.Code('b');
    bad.Clear();
    bad.Code(258);
    const Decoded c = DecodeCodes(bad.End());
    EXPECT_TRUE(c.corrupt);
    EXPECT_EQ(c.bytes, "ab");
}

TEST(Lzw, CorruptCodesStopDecoding) {
    struct Case {
        const char* name;
        std::vector<unsigned> codes;
        std::string good;  // what was decoded before the fault
    } cases[] = {
        {"non-literal first code", {300}, ""},
        {"CLEAR as first code", {256, 'a'}, ""},
        {"END entry named as string", {'a', 'b', 257 + 0}, "ab"},  // 257 is END: stops cleanly
        {"code beyond the next free one", {'a', 'b', 260}, "ab"},
        {"code far beyond the table", {'a', 'b', 'c', 511}, "abc"},
    };
    for (const auto& c : cases) {
        CodeWriter w;
        for (unsigned code : c.codes)
            w.Code(code);
        w.Code('z');
        const Decoded d = DecodeCodes(w.End());
        EXPECT_EQ(d.bytes, c.good) << c.name;
        const bool endOnly = std::string(c.name).find("END") != std::string::npos;
        EXPECT_EQ(d.corrupt, !endOnly) << c.name;
        EXPECT_EQ(d.failed, !endOnly) << c.name;
    }
}

TEST(Lzw, StringLongerThanTheDecodeBufferIsCorrupt) {
    // 'a', then each newest entry: strings of 2, 3, ... bytes of 'a'. Strings up to 4000
    // bytes fit the decode buffer; the one of 4001 does not.
    auto build = [](int longest) {
        CodeWriter w;
        w.Code('a');
        for (int len = 2; len <= longest; ++len)
            w.Code(static_cast<unsigned>(258 + len - 2));
        return w.End();
    };
    const Decoded ok = DecodeCodes(build(4000));
    EXPECT_FALSE(ok.corrupt);
    EXPECT_EQ(ok.bytes.size(), 4000u * 4001u / 2u);
    EXPECT_EQ(ok.bytes.find_first_not_of('a'), std::string::npos);
    const Decoded bad = DecodeCodes(build(4001));
    EXPECT_TRUE(bad.corrupt);
    EXPECT_EQ(bad.bytes.size(), 4000u * 4001u / 2u);
}

TEST(Lzw, DecoderInSmallStepsOverItsOwnSource) {
    // Runs of one byte and room for three bytes at a time: a code straddles runs, and a
    // string cut off by the end of the room goes on in the next call.
    struct Source : JArcInput {
        std::string bytes;
        std::size_t pos = 0;
        bool NextRun(const unsigned char*& begin, const unsigned char*& end) override {
            if (pos >= bytes.size())
                return false;
            begin = reinterpret_cast<const unsigned char*>(bytes.data()) + pos++;
            end = begin + 1;
            return true;
        }
    };
    Source in;
    in.bytes = testutil::Le32(7) + std::string("\x20\x90\xA0\x50\x48\x08\x00\x00\x00", 9);
    JUnarc d(&in, nullptr);
    EXPECT_EQ(d.GetExpectedLength(), 7u);
    EXPECT_EQ(in.pos, 4u) << "the expected length is read at construction";
    std::vector<std::string> steps;
    unsigned char buf[3];
    for (std::size_t n; (n = d.Decode(buf, 3)) > 0;)
        steps.emplace_back(reinterpret_cast<char*>(buf), n);
    EXPECT_EQ(steps, (std::vector<std::string>{"ABA", "BAB", "A"}));
    EXPECT_TRUE(d.IsFinished());
    EXPECT_TRUE(d.SawEndCode());
    EXPECT_FALSE(d.IsCorrupt());
    EXPECT_FALSE(d.HasPending());
    EXPECT_EQ(d.GetOutputCount(), 7u);
    EXPECT_EQ(d.GetNextCode(), 261);
    EXPECT_EQ(d.Decode(buf, 3), 0u) << "nothing after END";
    // The padding after END reads as zero codes, then the dry input gives END.
    unsigned short code = 0;
    for (int i = 0; i < 4 && code == 0; ++i)
        code = d.InputCode();
    EXPECT_EQ(code, JUnarc::kEnd);
    unsigned char other[JUnarc::kDecodeBufferSize];
    EXPECT_EQ(d.DecodeString(other, 'Q'), nullptr) << "only the decoder's own buffer";
}

TEST(Lzw, DecodingRunsAChunkAheadOfTheReader) {
    const std::string text = Letters(3 * JUnarcBuf::kChunkBytes / 2);
    const std::string container = Container(0x40, testutil::LiteralLzw(text));
    JBufInfo block{container.data(), container.size()};
    JUnarcBuf buf(&block, 1, 32, true, nullptr);
    EXPECT_EQ(buf.GetLength(), container.size());
    EXPECT_EQ(buf.GetInputOffset(), 36u);  // header skipped, expected length read
    const char *begin, *end;
    ASSERT_TRUE(buf.NextWindow(begin, end));
    ASSERT_EQ(static_cast<std::size_t>(end - begin), JUnarcBuf::kChunkBytes);
    EXPECT_EQ(std::string(begin, end), text.substr(0, JUnarcBuf::kChunkBytes));
    // Only the codes of the first chunk were taken from the input.
    EXPECT_LT(buf.GetInputOffset(), container.size() * 3 / 4);
    EXPECT_FALSE(buf.Terminated());
    ASSERT_TRUE(buf.NextWindow(begin, end));
    EXPECT_EQ(std::string(begin, end), text.substr(JUnarcBuf::kChunkBytes));
    EXPECT_TRUE(buf.Terminated());
    EXPECT_FALSE(buf.NextWindow(begin, end));
    EXPECT_EQ(buf.CheckEnd(), JUnarcBuf::EndCheck::kClean);
}

TEST(Lzw, TruncatedStreamIsAShortReadNotCorruption) {
    const std::string text = Letters(100);
    CodeWriter w;
    for (unsigned char c : text)
        w.Code(c);
    const std::string raw = w.Raw();  // no END, no padding
    std::vector<JBufInfo> info;
    const std::string container = Container(0x40, raw.substr(0, raw.size() / 2));
    JBufInfo block{container.data(), container.size()};
    DictInputBuf in(&block, 1, nullptr);
    char out[100];
    const short got = in.Read(out, 100);
    EXPECT_LT(got, 100);
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(got)), text.substr(0, got));
    EXPECT_TRUE(in.Failed());
    EXPECT_FALSE(in.IsCorrupt());
    EXPECT_EQ(in.GetErrorText(), "the dictionary is truncated at byte " + std::to_string(got));
    EXPECT_TRUE(in.Eof());
    for (short i = got; i < 100; ++i)
        EXPECT_EQ(out[i], 0) << "undelivered byte " << i << " is zero";
}

TEST(Lzw, ExpectedLengthStopsDecodingAndDrivesProgress) {
    const std::string text = Letters(250);
    // Progress every 100 output bytes only when the expected length is given.
    for (unsigned long expected : {0ul, 250ul}) {
        testutil::RecordingIndicator ind;
        const std::string container = Container(0x40, testutil::LiteralLzw(text), expected);
        JBufInfo block{container.data(), container.size()};
        {
            DictInputBuf in(&block, 1, &ind);
            ASSERT_EQ(ind.calls, std::vector<std::string>{"Begin:(null)"});
            char out[250];
            EXPECT_EQ(in.Read(out, 250), 250);
        }
        std::vector<std::string> want{"Begin:(null)"};
        if (expected) {
            for (double p : {40.0, 80.0}) {
                want.push_back("Text:");
                want.push_back("Percent:" + std::to_string(p));
            }
        }
        for (const char* s : {"Text:", "Percent:100.000000", "End:(null)"})
            want.push_back(s);
        EXPECT_EQ(ind.calls, want) << "expected length " << expected;
    }
    // Once the output exceeds a non-zero expected length nothing more is decoded: the
    // stream stops at the first code past it, however it is read.
    const std::string container = Container(0x40, testutil::LiteralLzw(text), 5);
    JBufInfo block{container.data(), container.size()};
    for (short first : {1, 3, 6, 100}) {
        DictInputBuf in(&block, 1, nullptr);
        char out[250];
        const short got = in.Read(out, first);
        const short rest = got == first ? in.Read(out + first, 100) : 0;
        EXPECT_EQ(got + rest, 6) << "first read of " << first;
        EXPECT_EQ(std::string(out, 6), text.substr(0, 6));
        EXPECT_TRUE(in.Failed());
    }
}

TEST(DictInputBuf, StreamSizeIsLimited) {
    const std::string container = Container(0x40, testutil::LiteralLzw(Letters(300)));
    JBufInfo block{container.data(), container.size()};
    DictInputBuf in(&block, 1, nullptr);
    in.SetSizeLimit(200);
    char out[150];
    EXPECT_EQ(in.Read(out, 150), 150);
    EXPECT_EQ(in.Read(out, 50), 50);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.Read(out, 1), 0);
    EXPECT_EQ(in.GetStatus(), DictInputBase::Status::kCorrupt);
    EXPECT_EQ(in.GetErrorText(), "the dictionary is corrupt: its stream goes on past 200 bytes");
    EXPECT_EQ(DictInputBuf::kDefaultSizeLimit, 64ul << 20);
}

TEST(DictInputBuf, UncompressedContainerAcrossBlocks) {
    const std::string body = "0123456789abcdef";
    const std::string container = Container(0x08, body);
    const std::string a = container.substr(0, 34), b = container.substr(34, 4),
                      c = container.substr(38);
    std::vector<JBufInfo> info{
        {a.data(), a.size()}, {b.data(), 0}, {b.data(), b.size()}, {c.data(), c.size() + 0}};
    DictInputBuf in(info.data(), 4, nullptr);
    EXPECT_EQ(in.header.flags, 0x08);
    EXPECT_FALSE(in.header.IsCompressed());
    char out[32] = {};
    EXPECT_EQ(in.Read(out, 5), 5);
    EXPECT_EQ(std::string(out, 5), "01234");
    EXPECT_FALSE(in.Eof());
    EXPECT_EQ(in.Read(out, 32), 11);  // stops at the last block
    EXPECT_EQ(std::string(out, 11), "56789abcdef");
    EXPECT_TRUE(in.Eof());
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.GetErrorText(), "the dictionary is truncated at byte 16");

    // A block 0 too short for the header gives a stream that fails at once.
    JBufInfo tiny{a.data(), 20};
    DictInputBuf none(&tiny, 1, nullptr);
    EXPECT_TRUE(none.Failed());
    EXPECT_TRUE(none.Eof());
    EXPECT_EQ(none.Read(out, 4), 0);
}
