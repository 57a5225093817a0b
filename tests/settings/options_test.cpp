#include "settings/options.h"

#include <algorithm>
#include <array>

#include "config/config_names.h"
#include "config/memory_config_file.h"
#include "settings_fixture.h"

using tolkara::LogFont;

TEST(OptionsRecord, DefaultsOfAFreshInstallation) {
    const Options o;
    const unsigned char expected[16] = {0x1A, 1, 1, 0x3A, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0x7F, 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(o.Bytes()[i], expected[i]) << "offset " << i;
    for (std::size_t i = 16; i < Options::kSize; ++i)
        EXPECT_EQ(o.Bytes()[i], 0) << "offset " << i;
    EXPECT_TRUE(o.ShowSplash());
    EXPECT_TRUE(o.ShowAlphabet());
    EXPECT_TRUE(o.GenerateForms());
    EXPECT_FALSE(o.AccentedFont());
    EXPECT_FALSE(o.HasFont());
    EXPECT_EQ(o.FoundFlags() & Options::kShortDesc, 0);
    EXPECT_NE(o.GeneratedFlags() & Options::kShortDesc, 0);
}

TEST(OptionsRecord, LoadNeedsVersion6AndA76ByteBlock) {
    Options stored;
    stored.SetAccentedFont(true);
    stored.SetShowSplash(false);
    stored.Bytes()[1] = 0xEE;  // reserved bytes travel unchanged
    stored.Bytes()[14] = 0x12;
    tolkara::MemoryConfigFile file;
    stored.Save(file);
    EXPECT_EQ(file.ReadInteger("Options", "Version", 0), 6);

    Options loaded;
    loaded.Load(file);
    EXPECT_EQ(loaded.Bytes(), stored.Bytes());

    struct Damage {
        const char* what;
        void (*apply)(tolkara::MemoryConfigFile&);
    };
    const Damage damages[] = {
        {"version 5",
         [](tolkara::MemoryConfigFile& f) { f.WriteInteger("Options", "Version", 5); }},
        {"version as text",
         [](tolkara::MemoryConfigFile& f) { f.WriteString("Options", "Version", "6"); }},
        {"truncated block",
         [](tolkara::MemoryConfigFile& f) {
             unsigned char b[75] = {};
             f.WriteData("Options", "Options", b, sizeof b);
         }},
        {"block as text",
         [](tolkara::MemoryConfigFile& f) { f.WriteString("Options", "Options", "garbage"); }},
    };
    for (const Damage& d : damages) {
        tolkara::MemoryConfigFile damaged;
        stored.Save(damaged);
        d.apply(damaged);
        Options o;
        o.Load(damaged);
        EXPECT_EQ(o.Bytes(), Options().Bytes()) << d.what;
    }
}

TEST(OptionsRecord, FieldsOutOfRangeLoadAsDefaultsAndAreNotSavedBack) {
    // A record of 0xFF bytes: every field out of range, the font one pixel high.
    std::array<unsigned char, Options::kSize> ff;
    ff.fill(0xFF);
    tolkara::MemoryConfigFile file;
    file.WriteInteger("Options", "Version", 6);
    file.WriteData("Options", "Options", ff.data(), ff.size());
    Options o;
    o.Load(file);
    const Options defaults;
    for (std::size_t field : {0, 3, 4, 5, 6, 7, 10})
        EXPECT_EQ(o.Bytes()[field], defaults.Bytes()[field]) << "offset " << field;
    for (std::size_t reserved : {1, 2, 8, 9, 11, 12, 13, 14, 15})
        EXPECT_EQ(o.Bytes()[reserved], 0xFF) << "reserved offset " << reserved;
    EXPECT_FALSE(o.HasFont());
    tolkara::MemoryConfigFile saved;
    o.Save(saved);
    Options again;
    again.Load(saved);
    EXPECT_EQ(again.Bytes(), o.Bytes());

    // One field at a time: a sensible record is kept whole, each damage only resets
    // its own field.
    LogFont font;
    font.height = -13;
    font.weight = 700;
    font.faceName = "Sans";
    Options good;
    good.SetFoundFlags(0x7F);
    good.SetGenerateForms(false);
    good.SetFont(font);
    struct Damage {
        const char* what;
        std::size_t offset;
        unsigned char value;
        bool fieldReset;  // the byte at offset goes back to its default
        bool fontKept;
    } damages[] = {
        {"nothing", 0, 0x7F, false, true},
        {"found flags bit 7", 0, 0x80, true, true},
        {"generated flags bit 7", 3, 0xBA, true, true},
        {"generate forms 2", 4, 2, true, true},
        {"show alphabet 0xFF", 10, 0xFF, true, true},
        {"font one pixel high", 16, 0xFF, false, false},
        {"font weight 0xFFxx", 33, 0xFF, false, false},
        {"italic 2", 36, 2, false, false},
        {"face without its end", 75, 'x', false, false},
    };
    for (const Damage& d : damages) {
        Options stored = good;
        stored.Bytes()[d.offset] = d.value;
        if (d.offset == 16)  // height -1
            std::fill(stored.Bytes().begin() + 16, stored.Bytes().begin() + 20, 0xFF);
        if (d.offset == 75)
            std::fill(stored.Bytes().begin() + 44, stored.Bytes().end(), 'x');
        tolkara::MemoryConfigFile f;
        stored.Save(f);
        Options loaded;
        loaded.Load(f);
        for (std::size_t i = 0; i < 16; ++i) {
            const bool reset = d.fieldReset && i == d.offset;
            EXPECT_EQ(loaded.Bytes()[i], reset ? defaults.Bytes()[i] : good.Bytes()[i])
                << d.what << ", offset " << i;
        }
        EXPECT_EQ(loaded.HasFont(), d.fontKept) << d.what;
        if (d.fontKept)
            EXPECT_EQ(loaded.Font(), font) << d.what;
    }
}

TEST(OptionsRecord, FontLayout) {
    LogFont f;
    f.height = -13;
    f.weight = 700;
    f.italic = 1;
    f.charSet = 204;
    f.pitchAndFamily = 0x22;
    f.faceName = "Sans";
    Options o;
    o.SetFont(f);
    const auto& b = o.Bytes();
    EXPECT_EQ(b[16], 0xF3);  // -13, little-endian
    EXPECT_EQ(b[19], 0xFF);
    EXPECT_EQ(b[32], 700 & 0xFF);
    EXPECT_EQ(b[33], 700 >> 8);
    EXPECT_EQ(b[36], 1);
    EXPECT_EQ(b[39], 204);
    EXPECT_EQ(b[43], 0x22);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[44])), "Sans");
    EXPECT_TRUE(o.HasFont());
    EXPECT_EQ(o.Font(), f);

    f.faceName = std::string(40, 'x');
    o.SetFont(f);
    EXPECT_EQ(o.Font().faceName, std::string(31, 'x'));
    EXPECT_EQ(b[75], 0);

    // A face name that fills all 32 bytes without a terminator ends there.
    std::fill(o.Bytes().begin() + 44, o.Bytes().end(), 'y');
    EXPECT_EQ(o.Font().faceName, std::string(32, 'y'));
    o.ClearFont();
    EXPECT_FALSE(o.HasFont());
}

using OptionsStore = TempSettings;

TEST_F(OptionsStore, RoundTripThroughThePersistentStore) {
    Options o;
    o.SetFoundFlags(0x07);
    o.SetShowAlphabet(false);
    std::string error;
    ASSERT_TRUE(o.Save(error)) << error;
    Options back;
    back.SetShowSplash(false);
    back.Load();
    EXPECT_EQ(back.Bytes(), o.Bytes());
}

TEST_F(OptionsStore, DamagedFileKeepsDefaults) {
    const char* files[] = {
        "[V1.0]\nOptions\\Version=6\nOptions\\Options=@ByteArray(\\x1a\\x1\\x1)\n",
        "[V1.0]\nOptions\\Version=6\nOptions\\Options=just text\n",
        "[V1.0]\nOptions\\Version=@ByteArray(6)\nOptions\\Options=@ByteArray()\n",
        "\x01\x02\xff\xfe[[[==\n\n\\",
    };
    for (const char* text : files) {
        WriteFile(text);
        Options o;
        o.Load();
        EXPECT_EQ(o.Bytes(), Options().Bytes()) << text;
    }
}
