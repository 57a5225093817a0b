#include "settings/history_list.h"

#include "config/config_names.h"
#include "config/memory_config_file.h"
#include "settings_fixture.h"
#include "textutil/cp1251.h"

using tolkara::LoadHistory;
using tolkara::RememberEntry;
using tolkara::SaveHistory;

TEST(HistoryList, TwentySixthWordPushesTheOldestOut) {
    std::vector<std::string> words;
    for (int i = 0; i < 26; ++i)
        EXPECT_TRUE(RememberEntry(words, "w" + std::to_string(i)));
    tolkara::MemoryConfigFile file;
    SaveHistory(file, "InputWord", words);
    EXPECT_EQ(file.ReadInteger("History Lists\\InputWord", "Count", 0), 25);
    const auto back = LoadHistory(file, "InputWord");
    ASSERT_EQ(back.size(), 25u);
    EXPECT_EQ(back.front(), "w25");
    EXPECT_EQ(back.back(), "w1");
}

TEST(HistoryList, KnownWordKeepsItsPlaceAndEmptyIsIgnored) {
    std::vector<std::string> words = {"a", "b", "c"};
    EXPECT_FALSE(RememberEntry(words, "c"));
    EXPECT_FALSE(RememberEntry(words, ""));
    EXPECT_TRUE(RememberEntry(words, "C"));  // exact comparison
    EXPECT_EQ(words, (std::vector<std::string>{"C", "a", "b", "c"}));
}

TEST(HistoryList, DamagedCountAndMissingValues) {
    tolkara::MemoryConfigFile file;
    const std::string s = tolkara::HistorySection("InputWord");
    EXPECT_EQ(s, "History Lists\\InputWord");
    file.WriteInteger(s, "Count", 1000000);
    file.WriteString(s, "Value0", "x");
    file.WriteString(s, "Value2", "z");
    file.WriteInteger(s, "Value3", 5);
    EXPECT_EQ(LoadHistory(file, "InputWord"), (std::vector<std::string>{"x", "z"}));
    file.WriteInteger(s, "Count", -4);
    EXPECT_TRUE(LoadHistory(file, "InputWord").empty());
}

using HistoryStore = TempSettings;

TEST_F(HistoryStore, PersistsInTheShellStore) {
    {
        TRegConfigFile file(_ConfigName);
        SaveHistory(file, "InputWord", {tolkara::Utf8ToCp1251("глава"), "abc"});
    }
    TRegConfigFile file(_ConfigName);
    EXPECT_EQ(LoadHistory(file, "InputWord"),
              (std::vector<std::string>{tolkara::Utf8ToCp1251("глава"), "abc"}));
}
