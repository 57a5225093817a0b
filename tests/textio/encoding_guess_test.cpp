#include "textio/encoding_guess.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "test_files.h"
#include "textutil/cp1251.h"

namespace {

using tolkara::LooksLikeUtf8Cyrillic;

TEST(EncodingGuessTest, TellsUtf8CyrillicFromTheSingleByteLayouts) {
    const std::string utf8 = "Стола и маса.\n";
    struct Case {
        std::string text;
        bool cutOff;
        bool want;
    } cases[] = {
        {utf8, false, true},
        {"\xEF\xBB\xBF" + utf8, false, true},              // with a byte-order mark
        {tolkara::Utf8ToCp1251(utf8), false, false},       // code page 1251
        {"plain ASCII text\n", false, false},              // nothing Cyrillic to protect
        {"caf\xC3\xA9 \xF0\x9F\x98\x80\n", false, false},  // UTF-8, but no Cyrillic
        {utf8 + "\xD0", false, false},                     // the file ends inside a letter
        {utf8 + "\xD0", true, true},                       // the sample does
        {utf8 + "\xD0\xD0", true, false},                  // a broken sequence
        {"", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LooksLikeUtf8Cyrillic(c.text, c.cutOff), c.want) << c.text;
}

TEST(EncodingGuessTest, OnlyASingleByteChoiceOfAUtf8FileIsQuestioned) {
    ScratchDir dir;
    const std::string utf8 = dir.Write("utf8.txt", "Стола и маса.\n");
    const std::string cp = dir.Write("cp.txt", tolkara::Utf8ToCp1251("Стола и маса.\n"));
    EXPECT_TRUE(tolkara::ShouldReadAsUtf8(JConv::NoConv, utf8.c_str()));
    EXPECT_TRUE(tolkara::ShouldReadAsUtf8(JConv::DOSCyr, utf8.c_str()));
    EXPECT_FALSE(tolkara::ShouldReadAsUtf8(JConv::UTF8, utf8.c_str()));
    EXPECT_FALSE(tolkara::ShouldReadAsUtf8(JConv::NoConv, cp.c_str()));
    EXPECT_FALSE(tolkara::ShouldReadAsUtf8(JConv::NoConv, dir.Path("missing.txt").c_str()));
    // A long file is judged by its start, even when that ends inside a letter.
    std::string text = "a";
    while (text.size() < 70000)
        text += "Стола и маса. ";
    EXPECT_TRUE(tolkara::ShouldReadAsUtf8(JConv::NoConv, dir.Write("long.txt", text).c_str()));
}

TEST(EncodingGuessTest, TheLocaleChoosesTheDefault) {
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(tolkara::LocaleFileEncoding(), JConv::NoConv);
    if (std::setlocale(LC_CTYPE, "C.UTF-8")) {
        EXPECT_EQ(tolkara::LocaleFileEncoding(), JConv::UTF8);
    }
    std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
