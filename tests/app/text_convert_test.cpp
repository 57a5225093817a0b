#include "app/text_convert.h"

#include <gtest/gtest.h>

#include "textutil/cp1251.h"

using tolkara::FromQString;
using tolkara::SearchWordFromInput;
using tolkara::ToQString;

TEST(TextConvert, Cp1251ToQStringAndBack) {
    const std::string word = tolkara::Utf8ToCp1251("Дума, глава — №5");
    const QString q = ToQString(word);
    EXPECT_EQ(q, QString::fromUtf8("Дума, глава — №5"));
    std::string back;
    ASSERT_TRUE(FromQString(q, back));
    EXPECT_EQ(back, word);
}

TEST(TextConvert, AccentedCodesShowAsVowelWithCombiningAcute) {
    // д, accented у (0xB2), м, а
    const std::string text = "\xE4\xB2\xEC\xE0";
    EXPECT_EQ(ToQString(text, true), QString::fromUtf8("ду\u0301ма"));
    // Without the accented display the byte is the cp1251 letter it is.
    EXPECT_EQ(ToQString(text, false), QString::fromUtf8("дІма"));
    // Every accented code of the table maps to its vowel.
    const char* codes =
        "\x80\x8A\x8C\x8E\x8F\x90\x9A\x9C\x9E\x9F\x88\x98\xA3\xA5\xB2\xB3\xB4\xBC\xBD\xBE";
    const QString shown = ToQString(codes, true);
    QString expected;
    for (QChar v : QString::fromUtf8("АЕИОУЪЫЭЮЯаеиоуъыэюя"))
        expected += QString(v) + QChar(0x0301);
    EXPECT_EQ(shown, expected);
}

TEST(TextConvert, CharactersOutsideTheCodePageAreRefused) {
    std::string out = "unchanged";
    QString bad;
    EXPECT_FALSE(FromQString(QString::fromUtf8("дума中"), out, &bad));
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(bad, QString::fromUtf8("中"));
    EXPECT_FALSE(FromQString(QString::fromUtf8("😀"), out, &bad));
    EXPECT_EQ(bad, QString::fromUtf8("😀"));
    EXPECT_TRUE(tolkara::UnsupportedCharacterMessage(bad).contains("U+1F600"));
}

TEST(TextConvert, TypedStressMarksAreIgnoredForSearch) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"ду\u0301ма", "дума"},  // combining acute
        {"ду\u0300ма", "дума"},  // combining grave
        {"ду|ма", "дума"},       // the stress marker
        {"ѝ", "и"},              // the pronoun with its grave accent
        {"Ѐ", "Е"},
        {"дума", "дума"},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_TRUE(SearchWordFromInput(QString::fromUtf8(c.typed), out)) << c.typed;
        EXPECT_EQ(out, tolkara::Utf8ToCp1251(c.expected)) << c.typed;
    }
    std::string out;
    EXPECT_FALSE(SearchWordFromInput(QString::fromUtf8("ду\u0301ма漢"), out));
}
