// The lexicon reader: a small valid lexicon read field by field, and one case per
// kind of malformed input, each of which must name file and line.
#include "tools/dictbuild/lexicon.h"

#include <gtest/gtest.h>

#include <sstream>

#include "textutil/cp1251.h"

namespace tolkara {
namespace {

const char* const kTables =
    "# comment line\n"
    "[word]\n"
    "Снм\tсъщ. м.р.\tсъществително име, мъжки род\n"
    "С_ж\t\tсобствено име\n"
    "[form]\r\n"
    "Снмен\tед.ч.\tединствено число\n"
    "Снмм\tмн.ч.\n"
    "[rarity]\n"
    "0\tостар.\tостаряла форма\n"
    "\n"
    "[groups]\n"
    "С\tм\tж\tс\n"
    "Г\n"
    "[vowels]\n"
    "аъеиоуяюэыАЪЕИОУЯЮЭЫ\n";

std::string W(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

LexTables ParseTables(const std::string& text) {
    std::istringstream in(text);
    LexTables tables;
    std::string error;
    EXPECT_TRUE(ReadTables(in, "tables.txt", tables, &error)) << error;
    return tables;
}

TEST(LexiconReader, ReadsTablesAndEntries) {
    LexTables tables = ParseTables("\xEF\xBB\xBF" + std::string(kTables));
    ASSERT_EQ(tables.word.size(), 2u);
    EXPECT_EQ(tables.word[0].code, W("Снм"));
    EXPECT_EQ(tables.word[0].longDesc, W("съществително име, мъжки род"));
    EXPECT_EQ(tables.word[1].shortDesc, "");  // empty field: null string
    ASSERT_EQ(tables.form.size(), 2u);
    EXPECT_EQ(tables.form[1].longDesc, "");  // missing trailing field
    ASSERT_EQ(tables.rarity.size(), 1u);
    ASSERT_EQ(tables.groups.size(), 2u);
    EXPECT_EQ(tables.groups[0].members.size(), 3u);
    EXPECT_TRUE(tables.groups[1].members.empty());
    EXPECT_EQ(tables.vowels, W("аъеиоуяюэыАЪЕИОУЯЮЭЫ"));

    std::istringstream entries(
        "L\tстол\tСнм\tI:речник\t+:1 се\n"
        "F\tстол\tСнмен\t0\t-\tM\r\n"
        "F\tстолове\tСнмм\t2,0\t0\t-\n"
        "# between\n"
        "L\tСофия\t-\tcap\tstem=соф\n"
        "F\tСофия\t-\t-\t-\tM\t\n");
    EntriesReader reader(entries, "entries.txt", tables);
    LexLemma lemma;
    ASSERT_TRUE(reader.Next(lemma)) << reader.Error();
    EXPECT_EQ(lemma.headword, W("стол"));
    EXPECT_EQ(lemma.wordDesc, 0);
    EXPECT_FALSE(lemma.capital);
    ASSERT_EQ(lemma.info.size(), 2u);
    EXPECT_EQ(lemma.info[0].type, 'I');
    EXPECT_EQ(lemma.info[1].text, W("1 се"));
    ASSERT_EQ(lemma.forms.size(), 2u);
    EXPECT_TRUE(lemma.forms[0].main);
    EXPECT_EQ(lemma.forms[1].formDesc, 1);
    EXPECT_EQ(lemma.forms[1].accents, (std::vector<unsigned char>{2, 0}));
    EXPECT_EQ(lemma.forms[1].rarity, 0);
    EXPECT_EQ(lemma.forms[1].line, 3);
    ASSERT_TRUE(reader.Next(lemma)) << reader.Error();
    EXPECT_EQ(lemma.line, 5);
    EXPECT_TRUE(lemma.capital);
    EXPECT_TRUE(lemma.hasStem);
    EXPECT_EQ(lemma.stem, W("соф"));
    EXPECT_EQ(lemma.wordDesc, -1);
    EXPECT_EQ(lemma.forms[0].formDesc, -1);
    EXPECT_EQ(lemma.forms[0].rarity, -1);
    EXPECT_TRUE(lemma.forms[0].accents.empty());
    EXPECT_FALSE(reader.Next(lemma));
    EXPECT_FALSE(reader.Failed());
}

struct BadCase {
    const char* name;
    const char* tables;   // null: kTables
    const char* entries;  // null: tables case only
    const char* message;  // expected part of the error, file and line included
};

const BadCase kBadCases[] = {
    {"unknown section", "[word]\n[forms]\n", nullptr, "tables.txt:2: unknown section"},
    {"record before section", "Снм\tx\ty\n", nullptr, "tables.txt:1: record before"},
    {"duplicate code", "[word]\nA\t\t\nA\t\t\n", nullptr, "tables.txt:3: duplicate word"},
    {"four description fields", "[form]\nA\tb\tc\td\n", nullptr, "tables.txt:2:"},
    {"too many rarity", "[rarity]\n0\n1\n2\n3\n", nullptr, "tables.txt:5: too many rarity"},
    {"two vowel lines", "[vowels]\nаеи\nоу\n", nullptr, "tables.txt:3: the [vowels]"},
    {"section twice", "[word]\n[form]\n[word]\n", nullptr, "tables.txt:3: section [word]"},
    {"not cp1251", "[word]\nA\tƒ\t\n", nullptr, "tables.txt:2: character U+0192"},
    {"Bulgarian i grave", nullptr, "L\tѝ\t-\nF\tѝ\t-\t-\t-\tM\n",
     "entries.txt:1: character U+045D"},
    {"bad utf8", nullptr, "L\t\xC3\t-\n", "entries.txt:1: malformed UTF-8"},
    {"binary", nullptr, "L\tx\x01y\t-\n", "entries.txt:1: control character U+0001"},
    {"form before lemma", nullptr, "F\tстол\t-\t-\t-\tM\n", "entries.txt:1: a form line before"},
    {"unknown record", nullptr, "L\tстол\t-\nX\n", "entries.txt:2: unknown record"},
    {"unknown word code", nullptr, "L\tстол\tZZ\n", "entries.txt:1: lemma \"стол\": unknown word"},
    {"unknown form code", nullptr, "L\tстол\t-\nF\tстол\tZZ\t-\t-\tM\n",
     "entries.txt:2: form \"стол\": unknown form"},
    {"unknown rarity", nullptr, "L\tстол\t-\nF\tстол\t-\t-\t7\tM\n", "entries.txt:2:"},
    {"bad stress", nullptr, "L\tстол\t-\nF\tстол\t-\t1,,2\t-\tM\n", "entries.txt:2:"},
    {"stress above 127", nullptr, "L\tстол\t-\nF\tстол\t-\t128\t-\tM\n",
     "entries.txt:2: form \"стол\": vowel index 128"},
    {"short form line", nullptr, "L\tстол\t-\nF\tстол\t-\t-\tM\n", "entries.txt:2: a form line"},
    {"no forms", nullptr, "L\tстол\t-\nL\tмаса\t-\nF\tмаса\t-\t-\t-\tM\n",
     "entries.txt:1: lemma \"стол\" has no forms"},
    {"no main form", nullptr, "L\tстол\t-\nF\tстол\t-\t-\t-\t-\n",
     "entries.txt:1: lemma \"стол\" has no main form"},
    {"two main forms", nullptr, "L\tстол\t-\nF\tстол\t-\t-\t-\tM\nF\tстола\t-\t-\t-\tM\n",
     "entries.txt:3: lemma \"стол\" has more than one main"},
    {"headword differs", nullptr, "L\tстол\t-\nF\tстола\t-\t-\t-\tM\n",
     "entries.txt:2: lemma \"стол\": the main form"},
    {"stem not a prefix", nullptr,
     "L\tстол\t-\tstem=сто\nF\tстол\t-\t-\t-\tM\nF\tмаса\t-\t-\t-\t-\n",
     "entries.txt:3: lemma \"стол\": form \"маса\" does not begin"},
    {"duplicate info type", nullptr, "L\tстол\t-\t+:се\t+:си\n", "entries.txt:1:"},
    {"unknown lemma field", nullptr, "L\tстол\t-\tcapital\n", "entries.txt:1:"},
    {"form too long", nullptr,
     "L\tа\t-\nF\tаааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааа"
     "ааааааааааааааааааааааааааааааааааааааааааааааааааааааа\t-\t-\t-\tM\n",
     "entries.txt:2: form"},
};

TEST(LexiconReader, MalformedInputNamesFileAndLine) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.name);
        std::istringstream tin(c.tables ? c.tables : kTables);
        LexTables tables;
        std::string error;
        bool ok = ReadTables(tin, "tables.txt", tables, &error);
        if (!c.entries) {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(ok) << error;
        std::istringstream ein(c.entries);
        EntriesReader reader(ein, "entries.txt", tables);
        LexLemma lemma;
        while (reader.Next(lemma)) {
        }
        EXPECT_TRUE(reader.Failed());
        EXPECT_NE(reader.Error().find(c.message), std::string::npos) << reader.Error();
    }
}

TEST(LexiconReader, DescriptionLimits) {
    std::string text = "[word]\n";
    for (int i = 0; i < 256; ++i)
        text += "w" + std::to_string(i) + "\n";
    std::istringstream in(text);
    LexTables tables;
    std::string error;
    EXPECT_FALSE(ReadTables(in, "t", tables, &error));
    EXPECT_NE(error.find("t:257: too many word descriptions"), std::string::npos) << error;
    EXPECT_NE(error.find("\"w255\""), std::string::npos) << error;

    text = "[form]\n";
    for (int i = 0; i < 1023; ++i)
        text += "f" + std::to_string(i) + "\n";
    std::istringstream ok(text);
    EXPECT_TRUE(ReadTables(ok, "t", tables, &error)) << error;
    std::istringstream over(text + "f1023\n");
    EXPECT_FALSE(ReadTables(over, "t", tables, &error));
    EXPECT_NE(error.find("t:1025: too many form descriptions"), std::string::npos) << error;
}

}  // namespace
}  // namespace tolkara
