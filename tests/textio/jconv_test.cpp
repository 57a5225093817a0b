#include "textio/jconv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "textutil/cp1251.h"

namespace {

struct TranslateCase {
    unsigned char in;
    JConv::Type from, to;
    unsigned char want;
};

TEST(JConvTest, TranslatesBetweenAnyTwoTypes) {
    const TranslateCase cases[] = {
        {0xA0, JConv::DOSCyr, JConv::WinCyr, 0xE0},    // а
        {0xE0, JConv::DOSRus, JConv::WinCyr, 0xF0},    // р
        {0xF0, JConv::WinCyr, JConv::DOSRus, 0xE0},    // р
        {0xD6, JConv::DOSCyr, JConv::DOSRus, 0x15},    // §
        {0x15, JConv::DOSRus, JConv::DOSCyr, 0x15},    // not turned back
        {0xDD, JConv::WinCyr, JConv::LatinCyr, 0xDD},  // Э has no Latin key
        {'q', JConv::LatinCyr, JConv::WinCyr, 0xFF},   // я
        {'1', JConv::LatinCyr, JConv::WinCyr, '1'},
        {'[', JConv::LatinCyr, JConv::DOSRus, 0xE8},  // ш through Windows and DOS cyrillic
        {0xAB, JConv::WinCyr, JConv::DOSCyr, 0xAB},   // « stays, reads as л in DOS
        {0xCF, JConv::DOSCyr, JConv::DOSRus, 0xBF},   // ┐ both ways
        {0xBF, JConv::DOSRus, JConv::DOSCyr, 0xCF},
        {0xD5, JConv::DOSCyr, JConv::DOSRus, 0xFC},  // №
        {0xFC, JConv::DOSRus, JConv::DOSCyr, 0xD5},
        {0x85, JConv::DOSRus, JConv::WinCyr, 0xC5},     // Е, same in both DOS layouts
        {0xE0, JConv::WinCyr, JConv::DOSCyr, 0xA0},     // а
        {0xF8, JConv::WinCyr, JConv::LatinCyr, '['},    // ш
        {0xE0, JConv::DOSRus, JConv::LatinCyr, 'r'},    // р through Windows
        {'w', JConv::LatinCyr, JConv::LatinCyr, 'w'},   // back to ASCII
        {0xE0, JConv::LatinCyr, JConv::LatinCyr, 'a'},  // a Windows letter comes out Latin
        {'w', JConv::LatinCyr, JConv::NoConv, 0xE2},    // read as Windows cyrillic
        {0xE2, JConv::NoConv, JConv::LatinCyr, 'w'},    // written as if Windows
        {0xA0, JConv::NoConv, JConv::WinCyr, 0xA0},     // NoConv pairs leave bytes
        {0xE0, JConv::WinCyr, JConv::NoConv, 0xE0},
        {0xA0, JConv::DOSCyr, JConv::DOSCyr, 0xA0},                // equal types
        {0xA0, JConv::DOSCyr, static_cast<JConv::Type>(9), 0xA0},  // unknown type
        {0xE4, JConv::UTF8, JConv::WinCyr, 0xE4},  // UTF-8 bytes are already decoded
        {0xE4, JConv::UTF8, JConv::DOSCyr, 0xA4},
        {0xA4, JConv::DOSCyr, JConv::UTF8, 0xE4},
        {'d', JConv::LatinCyr, JConv::UTF8, 0xE4},
    };
    for (const auto& c : cases) {
        unsigned char b = c.in;
        JConv::Translate(b, c.from, c.to);
        EXPECT_EQ(b, c.want) << std::hex << "byte 0x" << int(c.in) << " from " << c.from << " to "
                             << c.to;
    }
}

TEST(JConvTest, OneStepMapsInvertWhereTheyShould) {
    int latinKeys = 0;
    for (int i = 0; i < 256; ++i) {
        // Each map changes exactly the bytes of its side of the 60 pairs, and the
        // other map takes them back.
        unsigned char b = static_cast<unsigned char>(i);
        JConv::LatinCyr2WinCyr(b);
        if (b != i) {
            ++latinKeys;
            EXPECT_LT(i, 0x80);
            JConv::WinCyr2LatinCyr(b);
            EXPECT_EQ(b, i) << "Latin byte " << i;
        }
        b = static_cast<unsigned char>(i);
        JConv::WinCyr2LatinCyr(b);
        if (b != i) {
            JConv::LatinCyr2WinCyr(b);
            EXPECT_EQ(b, i) << "Windows byte " << i;
        }
        b = static_cast<unsigned char>(i);
        JConv::DOSCyr2DOSRus(b);
        if (b != i && i != 0xD6) {
            JConv::DOSRus2DOSCyr(b);
            EXPECT_EQ(b, i) << "DOS byte " << i;
        }
    }
    EXPECT_EQ(latinKeys, 60);
    // The 64 Cyrillic capitals and small letters survive Windows -> DOS -> Windows.
    int latinLetters = 0;
    for (int i = 0xC0; i <= 0xFF; ++i) {
        unsigned char b = static_cast<unsigned char>(i);
        JConv::WinCyr2DOSCyr(b);
        EXPECT_TRUE(b >= 0x80 && b <= 0xBF);
        JConv::DOSCyr2WinCyr(b);
        EXPECT_EQ(b, i);
        b = static_cast<unsigned char>(i);
        JConv::WinCyr2LatinCyr(b);
        if (b < 0x80)
            ++latinLetters;
    }
    EXPECT_EQ(latinLetters, 60);  // all but Ы, Э, ы, э
}

TEST(JConvTest, NamesTheEncodings) {
    JConv conv(JConv::NoConv, JConv::NoConv);
    const char* names[] = {"No conversion",    "DOS cyrillic",   "DOS russian cyrillic",
                           "Windows cyrillic", "Latin cyrillic", "UTF-8"};
    for (int i = 0; i < JConv::TypeCount; ++i)
        EXPECT_STREQ(conv.GetConvName(static_cast<JConv::Type>(i)), names[i]);
    EXPECT_STREQ(conv.GetConvName(static_cast<JConv::Type>(7)), "No conversion");
    EXPECT_STREQ(conv.GetConvName(static_cast<JConv::Type>(-1)), "No conversion");
}

TEST(JConvTest, WritesThroughTheOutputEncoding) {
    std::ostringstream out;
    JConv conv(JConv::WinCyr, JConv::DOSCyr);
    conv.Write("x");  // Out still null: nothing happens
    conv.NewLine();
    conv.Out = &out;
    conv.Write(tolkara::Utf8ToCp1251("Дума").c_str());
    conv.Write(' ');
    conv.Write(static_cast<unsigned char>(0xE0));
    conv.Write(12345ul);
    conv.Write(-7l);
    conv.Write(static_cast<unsigned short>(65535));
    conv.Write(static_cast<short>(-32768));
    conv.NewLine();
    EXPECT_EQ(out.str(),
              "\x84\xB3\xAC\xA0 \xA0"
              "12345-765535-32768\r\n");
}

TEST(JConvTest, WritesDoublesWithThreeSignificantDigits) {
    std::ostringstream out;
    JConv conv(JConv::WinCyr, JConv::NoConv);
    conv.Out = &out;
    conv.Write(12.345);
    conv.Write(' ');
    conv.Write(0.0);
    conv.Write(' ');
    conv.Write(2.0 / 3.0 * 100.0);
    EXPECT_EQ(out.str(), "12.3 0 66.7");
}

TEST(JConvTest, WritesUtf8) {
    std::ostringstream out;
    JConv conv(JConv::WinCyr, JConv::UTF8);
    conv.Out = &out;
    std::string text = tolkara::Utf8ToCp1251("Щом „чета“ № 5 — ъ");
    conv.Write(text.c_str());
    conv.NewLine();
    EXPECT_EQ(out.str(), "Щом „чета“ № 5 — ъ\r\n");
    // Every byte of code page 1251 has its character.
    std::string all;
    for (int i = 1; i < 256; ++i)
        all += static_cast<char>(i);
    out.str("");
    conv.Write(all.c_str());
    EXPECT_EQ(out.str(), tolkara::Cp1251ToUtf8(all));
}

TEST(JConvTest, TextsAreWrittenAsTheirTranslatedBytes) {
    // Texts longer than the writer's chunk, single bytes and one-byte texts, in every
    // pair of encodings, on one converter whose types change between writes: the
    // bytes that Translate gives, encoded as UTF-8 where asked.
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += static_cast<char>(1 + (i * 7) % 255);
    JConv conv(JConv::NoConv, JConv::NoConv);
    for (int from = 0; from < JConv::TypeCount; ++from) {
        for (int to = 0; to < JConv::TypeCount; ++to) {
            conv.InType = static_cast<JConv::Type>(from);
            conv.OutType = static_cast<JConv::Type>(to);
            std::string translated;
            for (char c : text) {
                unsigned char u = static_cast<unsigned char>(c);
                JConv::Translate(u, conv.InType, conv.OutType);
                translated += static_cast<char>(u);
            }
            std::string want = to == JConv::UTF8 ? tolkara::Cp1251ToUtf8(translated) : translated;
            // Code page 1251 punctuation has no place in the DOS layouts (below).
            const bool dos = to == JConv::DOSCyr || to == JConv::DOSRus;
            if (dos && (from == JConv::WinCyr || from == JConv::UTF8 || from == JConv::LatinCyr))
                for (std::size_t i = 0; i < want.size(); ++i)
                    if (static_cast<unsigned char>(text[i]) >= 0x80 &&
                        static_cast<unsigned char>(text[i]) <= 0xBF)
                        want[i] = '?';
            std::ostringstream whole, bytes, singles;
            conv.Out = &whole;
            conv.Write(text.c_str());
            conv.Out = &bytes;
            for (char c : text)
                conv.Write(c);
            conv.Out = &singles;
            for (char c : text)
                conv.Write(std::string(1, c).c_str());
            EXPECT_EQ(whole.str(), want) << from << " to " << to;
            EXPECT_EQ(bytes.str(), want) << from << " to " << to;
            EXPECT_EQ(singles.str(), want) << from << " to " << to;
            unsigned char first = static_cast<unsigned char>(text[0]);
            conv.Translate(first);
            EXPECT_EQ(static_cast<char>(first), translated[0]);
        }
    }
}

// The DOS layouts keep letters at 0x80-0xBF, where code page 1251 has quotation marks,
// dashes and №: those go out as '?' and are counted, never as a letter.
TEST(JConvTest, PunctuationTheDosLayoutsLackIsWrittenAsAQuestionMarkAndCounted) {
    const std::string text = tolkara::Utf8ToCp1251("«Дума» — № 5 ‘а’");
    const std::string dosLetters = "\xB0\xBF";  // р and я of the DOS cyrillic layout
    struct Case {
        JConv::Type from, to;
        std::string text, want;
        unsigned long lost;
    } cases[] = {
        {JConv::WinCyr, JConv::DOSCyr, text, "?\x84\xB3\xAC\xA0? ? ? 5 ?\xA0?", 6},
        {JConv::UTF8, JConv::DOSRus, text, "?\x84\xE3\xAC\xA0? ? ? 5 ?\xA0?", 6},
        {JConv::LatinCyr, JConv::DOSCyr, text, "?\x84\xB3\xAC\xA0? ? ? 5 ?\xA0?", 6},
        {JConv::WinCyr, JConv::UTF8, text, "«Дума» — № 5 ‘а’", 0},
        {JConv::WinCyr, JConv::NoConv, text, text, 0},
        {JConv::DOSCyr, JConv::DOSRus, dosLetters, "\xE0\xEF", 0},  // letters, not 1251
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        JConv conv(c.from, c.to);
        conv.Out = &out;
        conv.Write(c.text.c_str());
        EXPECT_EQ(out.str(), c.want) << c.from << " to " << c.to;
        EXPECT_EQ(conv.LostCount(), c.lost) << c.from << " to " << c.to;
        // Byte by byte the same, and the count goes on.
        out.str("");
        for (char b : c.text)
            conv.Write(b);
        EXPECT_EQ(out.str(), c.want);
        EXPECT_EQ(conv.LostCount(), 2 * c.lost);
        // Buffered, as the analyses write: the same bytes after the flush, counted alike.
        out.str("");
        conv.SetBuffered(true);
        conv.Write(c.text.c_str());
        EXPECT_TRUE(conv.Flush());
        EXPECT_EQ(out.str(), c.want) << c.from << " to " << c.to << ", buffered";
        EXPECT_EQ(conv.LostCount(), 3 * c.lost);
    }
}

TEST(JConvTest, AFailingStreamKeepsItsBadState) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    JConv conv(JConv::WinCyr, JConv::UTF8);
    conv.Out = &out;
    conv.Write("abc\xE0");
    conv.NewLine();
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(out.str(), "");
}

}  // namespace

TEST(JConvTest, BufferedWritingGivesTheSameBytesAfterFlush) {
    // Every kind of write, in every output encoding, longer than the writer's buffer;
    // then a stream with flags of its own, whose numbers the stream must spell.
    std::string text;
    for (int i = 0; i < 70000; ++i)
        text += static_cast<char>(1 + (i * 13) % 255);
    auto writeAll = [&](JConv& conv) {
        conv.Write(text.c_str());
        conv.Write(text.data() + 1, text.size() - 1);  // by length, past the buffer too
        conv.Write("abc", 2);
        conv.Write("", 0);
        conv.Write('x');
        conv.Write(static_cast<unsigned char>(0xE0));
        conv.Write(4294967295ul);
        conv.Write(-7l);
        conv.Write(static_cast<unsigned short>(65535));
        conv.Write(static_cast<short>(-32768));
        conv.Write(2.0 / 3.0);
        conv.NewLine();
        conv.Write("");
        conv.Write("\xE0");
    };
    for (int to = 0; to < JConv::TypeCount; ++to) {
        for (bool hex : {false, true}) {
            std::ostringstream direct, buffered;
            if (hex) {
                direct << std::hex;
                buffered << std::hex;
            }
            JConv plain(JConv::WinCyr, static_cast<JConv::Type>(to));
            plain.Out = &direct;
            writeAll(plain);
            JConv conv(JConv::WinCyr, static_cast<JConv::Type>(to));
            conv.Out = &buffered;
            conv.SetBuffered(true);
            writeAll(conv);
            EXPECT_LT(buffered.str().size(), direct.str().size()) << "the rest is still held";
            EXPECT_TRUE(conv.Flush());
            EXPECT_EQ(buffered.str(), direct.str()) << "to " << to << (hex ? " hex" : "");
        }
    }
    // A stream that fails shows it at the flush.
    std::ostringstream failing;
    failing.setstate(std::ios::badbit);
    JConv conv(JConv::WinCyr, JConv::UTF8);
    conv.Out = &failing;
    conv.SetBuffered(true);
    conv.Write("abc");
    EXPECT_FALSE(conv.Flush());
}
