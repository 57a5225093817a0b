#include "textutil/cp1251.h"

#include <gtest/gtest.h>

using namespace tolkara;

TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    std::size_t bad = 0;
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all), '?', &bad), all);
    EXPECT_EQ(bad, 0u);
}

TEST(Cp1251, CyrillicLettersMapToTheirBytes) {
    EXPECT_EQ(Utf8ToCp1251("дума"), "\xE4\xF3\xEC\xE0");
    EXPECT_EQ(Utf8ToCp1251("Ёё№"), "\xA8\xB8\xB9");
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF"), "Ая");
}

TEST(Cp1251, UnmappableAndMalformedInputBecomesOneReplacementEach) {
    struct Case {
        const char* utf8;
        const char* expected;
        std::size_t bad;
    } cases[] = {
        {"a\xE4\xB8\xADz", "a?z", 1},  // CJK character: valid UTF-8, not in cp1251
        {"a\x80z", "a?z", 1},          // stray continuation byte
        {"a\xD0z", "a?z", 1},          // sequence broken by an ASCII byte
        {"a\xC0\xAFz", "a??z", 2},     // overlong encoding start byte, then a stray byte
        {"a\xED\xA0\x80z", "a?z", 1},  // surrogate
        {"\xD0", "?", 1},              // truncated at the end
        {"\xF0\x9F\x98\x80", "?", 1},  // emoji
    };
    for (const auto& c : cases) {
        std::size_t bad = 0;
        EXPECT_EQ(Utf8ToCp1251(c.utf8, '?', &bad), c.expected) << c.utf8;
        EXPECT_EQ(bad, c.bad) << c.utf8;
    }
}

TEST(Cp1251, DecoderHandlesSequencesSplitAcrossFeeds) {
    Utf8Decoder d;
    std::uint32_t out[2];
    EXPECT_EQ(d.Feed(0xD0, out), 0);
    EXPECT_EQ(d.Feed(0xB4, out), 1);
    EXPECT_EQ(out[0], 0x0434u);  // д
    EXPECT_EQ(d.Feed(0xE2, out), 0);
    EXPECT_EQ(d.Finish(out), 1);
    EXPECT_EQ(out[0], Utf8Decoder::kReplacement);
}
