/*
 * Tests that the dictionary input stream reads its primitives the same way whether the body is
 * stored plain or compressed (flag bit 0x40). The primitives are 16-bit length-prefixed strings,
 * 16-bit little-endian numbers, single bytes and 32-bit little-endian counts. A short read must
 * fail the stream with a truncation message, and the bytes that never arrived must read as zero.
 * The last test decodes 32-byte headers and checks which feature queries each flag bit and version
 * turns on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictstore/file_header.h"
#include "stream_util.h"

using testutil::MemoryStream;
using testutil::Str;
using testutil::U16;

namespace {
// Deleter for the char arrays that ReadString hands back, which the caller owns and frees with
// delete[].
struct Freer {
    void operator()(char* p) const { delete[] p; }
};
using Owned = std::unique_ptr<char[], Freer>;
}  // namespace

// The body holds a null string (length 0), "abc", the number 46 as bytes 2E 00, the byte FE, the
// long 04050607 in little-endian order, and a 40000-byte string.
TEST(DictInputBase, PrimitivesCompressedAndNot) {
    const std::string body = std::string("\x00\x00", 2) + Str("abc") + "\x2E" +
                             std::string(1, '\0') + "\xFE" + "\x07\x06\x05\x04" +
                             Str(std::string(40000, 'q'));
    // 0x00 feeds the body as is; 0x40 makes MemoryStream prefix a zero 32-bit word and encode the
    // body as literal codes, so every read goes through decompression.
    for (unsigned char flags : {0x00, 0x40}) {
        MemoryStream in(flags, body);
        EXPECT_EQ(in->ReadString(), nullptr) << "length 0 is a null string";
        Owned abc(in->ReadString());
        ASSERT_NE(abc, nullptr);
        EXPECT_STREQ(abc.get(), "abc");
        EXPECT_EQ(in->ReadNumber(), 46);
        unsigned char u = 0;
        EXPECT_EQ(in->Get(u), 1);
        EXPECT_EQ(u, 0xFE);
        EXPECT_EQ(in->ReadLong(), 0x04050607ul);
        // A string longer than one read (reads are at most 32767 bytes).
        Owned big(in->ReadString());
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(std::string(big.get()), std::string(40000, 'q'));
        EXPECT_FALSE(in->Failed()) << in->GetErrorText();
        // The position counts decoded body bytes only, so it equals body.size() in both modes and
        // excludes the header.
        EXPECT_EQ(in->GetPosition(), body.size());
    }
}

// Each case's truncatedAt is the number of body bytes that are present, and the error text names
// that offset. For example, U16(5) + "ab" holds 4 bytes.
TEST(DictInputBase, ShortReadsAreDetectedWhereCountsAndStringsAreTaken) {
    struct Case {
        const char* name;
        std::string body;
        int (*read)(DictInputBase&);
        unsigned long truncatedAt;
    } cases[] = {
        {"string body", U16(5) + "ab", [](DictInputBase& in) { return in.ReadString() ? 1 : 0; },
         4},
        {"string length", "\x05", [](DictInputBase& in) { return in.ReadString() ? 1 : 0; }, 1},
        {"number", "\x05", [](DictInputBase& in) { return int(in.ReadNumber()); }, 1},
        {"32-bit count", "\x01\x02", [](DictInputBase& in) { return int(in.ReadLong()); }, 2},
        {"byte", "",
         [](DictInputBase& in) {
             char c = 'x';
             in.Get(c);
             return int(c);
         },
         0},
    };
    for (unsigned char flags : {0x00, 0x40}) {
        for (const auto& c : cases) {
            MemoryStream in(flags, c.body);
            // Undelivered bytes read as zero, never as leftovers.
            const int value = c.read(*in);
            // The number case has one byte, 05, with a zero high byte, giving 5; the 32-bit case
            // has 01 02 and two zero bytes, giving 0x0201.
            if (std::string(c.name) == "number")
                EXPECT_EQ(value, 5) << c.name;
            else if (std::string(c.name) == "32-bit count")
                EXPECT_EQ(value, 0x0201) << c.name;
            else
                EXPECT_EQ(value, 0) << c.name;
            // A short read sets both the failure state and end-of-file.
            EXPECT_TRUE(in->Failed()) << c.name;
            EXPECT_TRUE(in->Eof()) << c.name;
            EXPECT_EQ(in->GetErrorText(),
                      "the dictionary is truncated at byte " + std::to_string(c.truncatedAt))
                << c.name << " flags " << int(flags);
            // A failed stream delivers nothing more.
            EXPECT_EQ(in->ReadNumber(), 0);
        }
    }
}

// A default header serializes to the magic, version 2.7, and then 26 zero bytes.
TEST(FileHeader, FieldsAndFlags) {
    FileHeader fresh;
    unsigned char bytes[32];
    fresh.ToBytes(bytes);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 32),
              std::string("DICT\x02\x07", 6) + std::string(26, '\0'));

    // From these cases: bit 0x01 means tables; 0x02 means accents and form data; 0x04 and 0x10
    // each mean form data; 0x28 gives both word data and word info; 0x40 means compressed; 0x80
    // sets none of these.
    struct Case {
        unsigned char major, minor, flags;
        bool tables, accents, formData, wordData, wordInfo, compressed, obsolete;
    } cases[] = {
        {2, 7, 0xFF, true, true, true, true, true, true, false},
        {2, 5, 0x01, true, false, false, false, false, false, true},
        {2, 6, 0x01, true, false, false, false, false, false, false},
        {1, 9, 0x01, true, false, false, false, false, false, true},
        {2, 5, 0x00, false, false, false, false, false, false, false},
        {2, 7, 0x40, false, false, false, false, false, true, false},
        {2, 7, 0x04, false, false, true, false, false, false, false},
        {2, 7, 0x10, false, false, true, false, false, false, false},
        {2, 7, 0x02, false, true, true, false, false, false, false},
        {2, 7, 0x28, false, false, false, true, true, false, false},
        {2, 7, 0x80, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const std::string raw = testutil::Header(c.flags, c.major, c.minor, 0x80);
        FileHeader h;
        h.FromBytes(reinterpret_cast<const unsigned char*>(raw.data()));
        EXPECT_TRUE(h.HasMagic());
        EXPECT_EQ(h.GetAlphabetBase(), 0x80);
        EXPECT_EQ(h.HasTables(), c.tables) << std::hex << int(c.flags);
        EXPECT_EQ(h.HasAccents(), c.accents) << std::hex << int(c.flags);
        EXPECT_EQ(h.HasFormData(), c.formData) << std::hex << int(c.flags);
        EXPECT_EQ(h.HasWordData(), c.wordData) << std::hex << int(c.flags);
        EXPECT_EQ(h.HasWordInfo(), c.wordInfo) << std::hex << int(c.flags);
        EXPECT_EQ(h.IsCompressed(), c.compressed) << std::hex << int(c.flags);
        // Obsolete descriptions need both the tables bit and a version below 2.6. Versions 2.5 and
        // 1.9 with bit 0x01 are true; 2.6 with it is false, and so is 2.5 without it.
        EXPECT_EQ(h.HasObsoleteDescriptions(), c.obsolete) << int(c.major) << "." << int(c.minor);
    }
}
