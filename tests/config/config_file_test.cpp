#include "config/config_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "config/config_names.h"
#include "config/memory_config_file.h"

using tolkara::ConfigRect;
using tolkara::MemoryConfigFile;

TEST(ConfigNames, StoreNames) {
    EXPECT_STREQ(_ConfigName, "Quillmore\\Tolkara\\V1.0");
    EXPECT_STREQ(_AnalyzeConfigName, "Quillmore\\Tolkara\\V1.0\\Analyze");
}

TEST(ConfigFile, BooleanTextForms) {
    struct Case {
        const char* text;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"yes", false, true},    {"On", false, true}, {"TRUE", false, true},
        {"1", false, true},      {"no", true, false}, {"OFF", true, false},
        {"False", true, false},  {"0", true, false},  {"maybe", true, true},
        {"maybe", false, false}, {"", true, true},    {" yes", false, false},
        {"2", false, false},
    };
    MemoryConfigFile file;
    for (const Case& c : cases) {
        file.WriteString("S", "B", c.text);
        EXPECT_EQ(file.ReadBool("S", "B", c.defaultValue), c.expected)
            << "text \"" << c.text << "\" default " << c.defaultValue;
    }
    file.WriteBool("S", "B", true);
    EXPECT_EQ(file.ReadString("S", "B", ""), "yes");
    file.WriteBool("S", "B", false);
    EXPECT_EQ(file.ReadString("S", "B", ""), "no");
    EXPECT_TRUE(file.ReadBool("S", "Missing", true));
}

TEST(ConfigFile, RectangleTextForms) {
    MemoryConfigFile file;
    file.WriteRect("MainWindow", "Position", ConfigRect{-8, -30, 792, 545});
    EXPECT_EQ(file.ReadString("MainWindow", "Position", ""), "L=-8,T=-30,W=800,H=575");
    ConfigRect r;
    ASSERT_TRUE(file.ReadRect("MainWindow", "Position", r));
    EXPECT_EQ(r, (ConfigRect{-8, -30, 792, 545}));

    struct Case {
        const char* text;
        bool ok;
        ConfigRect expected;
    };
    const Case cases[] = {
        {"L=1,T=2,W=3,H=4", true, {1, 2, 4, 6}},
        {"X=1;Y=2;A=3;B=4", true, {1, 2, 4, 6}},  // only the "=" signs count
        {"L=1,T=2,W=3,H=4,Z=9", true, {1, 2, 4, 6}},
        {"L=1,T=2,W=3", false, {}},
        {"L=1,T=2,W=,H=4", false, {}},
        {"L=-,T=2,W=3,H=4", false, {}},
        {"L=1,T=2,W=3,H=99999999999", false, {}},
        {"L=2147483647,T=0,W=1,H=1", false, {}},  // right edge beyond int
        {"", false, {}},
        {"garbage", false, {}},
    };
    const ConfigRect sentinel{7, 7, 7, 7};
    for (const Case& c : cases) {
        file.WriteString("S", "R", c.text);
        ConfigRect got = sentinel;
        EXPECT_EQ(file.ReadRect("S", "R", got), c.ok) << c.text;
        EXPECT_EQ(got, c.ok ? c.expected : sentinel) << c.text;
    }
    EXPECT_EQ(file.ReadRect("S", "Missing", sentinel), sentinel);
}

TEST(ConfigFile, IntegerParsing) {
    EXPECT_EQ(tolkara::ParseInteger("6"), 6);
    EXPECT_EQ(tolkara::ParseInteger("-2147483648"), INT32_MIN);
    EXPECT_EQ(tolkara::ParseInteger("+12"), 12);
    EXPECT_FALSE(tolkara::ParseInteger("2147483648"));
    EXPECT_FALSE(tolkara::ParseInteger("6x"));
    EXPECT_FALSE(tolkara::ParseInteger(" 6"));
    EXPECT_FALSE(tolkara::ParseInteger(""));
    EXPECT_FALSE(tolkara::ParseInteger("-"));
    EXPECT_FALSE(tolkara::ParseInteger("+-5"));
}

TEST(ConfigFile, ReadsOfAnotherKindGiveTheDefault) {
    MemoryConfigFile file;
    file.WriteString("Options", "Version", "6");
    EXPECT_EQ(file.ReadInteger("Options", "Version", 0), 0);
    file.WriteInteger("Options", "Version", 6);
    EXPECT_EQ(file.ReadInteger("Options", "Version", 0), 6);
    EXPECT_EQ(file.ReadString("Options", "Version", "d"), "d");
    EXPECT_TRUE(file.ReadBool("Options", "Version", true));
    unsigned char b[4] = {1, 2, 3, 4};
    EXPECT_FALSE(file.ReadData("Options", "Version", b, sizeof b));
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(file.ReadInteger("Missing", "Version", -3), -3);
}

TEST(ConfigFile, ByteBlocksMustHaveTheRequestedLength) {
    MemoryConfigFile file;
    const unsigned char stored[5] = {9, 8, 7, 6, 5};
    file.WriteData("S", "D", stored, sizeof stored);

    unsigned char exact[5] = {};
    EXPECT_TRUE(file.ReadData("S", "D", exact, sizeof exact));
    EXPECT_EQ(std::memcmp(exact, stored, 5), 0);

    unsigned char longer[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(file.ReadData("S", "D", longer, sizeof longer));
    EXPECT_EQ(longer[0], 1);
    unsigned char shorter[4] = {1, 1, 1, 1};
    EXPECT_FALSE(file.ReadData("S", "D", shorter, sizeof shorter));
    EXPECT_EQ(shorter[0], 1);
}

TEST(ConfigFile, FixedBufferStrings) {
    MemoryConfigFile file;
    file.WriteString("Analyze", "SourceFile", "/home/u/text.txt");
    char buf[8];
    EXPECT_EQ(file.ReadString("Analyze", "SourceFile", buf, sizeof buf, ""), 7);
    EXPECT_STREQ(buf, "/home/u");
    EXPECT_EQ(file.ReadString("Analyze", "Missing", buf, sizeof buf, "def"), 3);
    EXPECT_STREQ(buf, "def");
    EXPECT_EQ(file.ReadString("Analyze", "Missing", buf, sizeof buf, nullptr), 0);
    EXPECT_STREQ(buf, "");
    buf[0] = 'x';
    EXPECT_EQ(file.ReadString("Analyze", "SourceFile", buf, 0, ""), 0);
    EXPECT_EQ(buf[0], 'x');
}

TEST(ConfigFile, SectionsKeepKeysApart) {
    MemoryConfigFile file;
    TConfigFileSection text(file, "TextAnalyze");
    TConfigFileSection freq(file, "FrequencyAnalyze");
    text.WriteInteger("InputConvType", 2);
    freq.WriteInteger("InputConvType", 4);
    text.WriteBool("ShowStatistics", false);
    EXPECT_EQ(text.ReadInteger("InputConvType", 0), 2);
    EXPECT_EQ(freq.ReadInteger("InputConvType", 0), 4);
    EXPECT_FALSE(text.ReadBool("ShowStatistics", true));
    EXPECT_TRUE(freq.ReadBool("ShowStatistics", true));
    EXPECT_TRUE(file.HasValue("TextAnalyze", "ShowStatistics"));
    EXPECT_FALSE(file.HasValue("FrequencyAnalyze", "ShowStatistics"));
    EXPECT_EQ(file.Size(), 3u);
}
