/*
 * Tests the dictionary tables that are loaded from the stream: descriptions, index groups, accent
 * sets, and word-information lists with their per-word records. Each test builds a body from the
 * U16/Str helpers, reads it through a MemoryStream in plain or compressed mode, and then checks
 * lookups, translation to another alphabet base, and deduplication. The final test checks that a
 * count promising more entries than the stream holds stops the read and leaves the stream in the
 * truncated state.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dictstore/accents.h"
#include "dictstore/description.h"
#include "dictstore/index_group.h"
#include "dictstore/word_info.h"
#include "stream_util.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

using testutil::MemoryStream;
using testutil::Str;
using testutil::U16;
using tolkara::kNotFound;

TEST(DescriptionArray, ReadLookupAndTranslate) {
    const std::string noun = tolkara::Utf8ToCp1251("съществително");
    // The count is 2; entry 0 is code "N1", short "n" and the long noun text; entry 1 is code "V"
    // with two empty strings. The trailing U16(0) is the count for the second read at the end of
    // the test.
    const std::string body =
        U16(2) + Str("N1") + Str("n") + Str(noun) + Str("V") + Str("") + Str("") + U16(0);
    MemoryStream in(0x40, body);
    DescriptionArray table;
    // The pre-existing "old" entry is replaced by the read: afterwards there are exactly two
    // entries and "old" is not found.
    table.AddDescription(new Description("old", nullptr, nullptr));
    table.ReadDescriptions(*in);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_STREQ(table.GetDescription(0)->GetCode(), "N1");
    EXPECT_STREQ(table.GetDescription(0)->GetShortDesc(), "n");
    EXPECT_EQ(table.GetDescription(0)->GetLongDesc(), noun);
    EXPECT_EQ(table.GetDescription(1)->GetShortDesc(), nullptr) << "length 0 is null";
    EXPECT_EQ(table.GetDescription(1)->GetLongDesc(), nullptr);
    EXPECT_EQ(table.GetDescription(2), nullptr);
    EXPECT_EQ(table.GetDescriptionIndex("V"), 1);
    EXPECT_EQ(table.GetDescriptionIndex("old"), kNotFound);
    EXPECT_EQ(table.GetDescriptionIndex(nullptr), kNotFound);

    // Translation applies the same TranslateString to every text, so the long description matches
    // a copy translated directly, while the ASCII code keeps its bytes.
    table.TranslateDescriptions(0x80);
    std::string dos = noun;
    TranslateString(dos.data(), 0x80);
    EXPECT_EQ(table.GetDescription(0)->GetLongDesc(), dos);
    EXPECT_STREQ(table.GetDescription(0)->GetCode(), "N1") << "ASCII stays";

    // A table of count 0 empties the array.
    table.ReadDescriptions(*in);
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_FALSE(in->Failed());
}

// SetCode stores its own copy, so changing the source buffer afterwards has no effect;
// AssignShortDesc keeps the very pointer it is given.
TEST(Description, SetCopiesAssignTakesOwnership) {
    Description d("a", "b", "c");
    char text[] = "x";
    d.SetCode(text);
    text[0] = 'y';
    EXPECT_STREQ(d.GetCode(), "x");
    char* owned = new char[2]{'z', '\0'};
    d.AssignShortDesc(owned);
    EXPECT_EQ(d.GetShortDesc(), owned);
    d.SetLongDesc(nullptr);
    EXPECT_EQ(d.GetLongDesc(), nullptr);
}

// GetMemberIndex returns a member's position, returns the count when given the tag (4 here), and
// returns -1 otherwise. SetMember at or beyond the count is ignored, SetCount drops existing
// members, and after ClearMembers the tag maps to 0.
TEST(IndexGroup, MemberLookups) {
    IndexGroup g("noun", 4);
    const char* members[] = {"m", "f", "n", "pl"};
    for (unsigned short i = 0; i < 4; ++i)
        g.SetMember(i, members[i]);
    g.SetMember(4, "ignored");
    EXPECT_EQ(g.GetMemberIndex("noun"), 4);
    EXPECT_EQ(g.GetMemberIndex("f"), 1);
    EXPECT_EQ(g.GetMemberIndex("x"), -1);
    EXPECT_EQ(g.GetMemberIndex(nullptr), -1);
    EXPECT_STREQ(g.GetMember(3), "pl");
    EXPECT_EQ(g.GetMember(4), nullptr);
    g.SetCount(2);
    EXPECT_EQ(g.GetMember(0), nullptr);
    g.ClearMembers();
    EXPECT_EQ(g.GetCount(), 0);
    EXPECT_EQ(g.GetMemberIndex("noun"), 0);
}

TEST(IndexGroupArray, StreamAndTextForms) {
    // Three groups: "noun" with members m and f, "adj" with none, and "verb" with "f" and an empty
    // string; the empty string reads back as a null member.
    const std::string body = U16(3) + Str("noun") + U16(2) + Str("m") + Str("f") + Str("adj") +
                             U16(0) + Str("verb") + U16(2) + Str("f") + Str("");
    MemoryStream in(0x00, body);
    IndexGroupArray groups;
    groups.ReadIndexGroups(*in);
    EXPECT_FALSE(in->Failed());
    ASSERT_EQ(groups.GetCount(), 3);
    EXPECT_EQ(groups.Get(2)->GetMember(1), nullptr);
    short group = -1, member = -1;
    // "f" occurs in groups 0 and 2, and the search returns the first match. Asking for the tag
    // "verb" yields group 2 and member index 2, which is its count.
    EXPECT_TRUE(groups.GetMemberIndexes("f", group, member));
    EXPECT_EQ(group, 0) << "the first group in table order";
    EXPECT_EQ(member, 1);
    EXPECT_TRUE(groups.GetMemberIndexes("verb", group, member));
    EXPECT_EQ(group, 2);
    EXPECT_EQ(member, 2);
    EXPECT_FALSE(groups.GetMemberIndexes("none", group, member));
    const std::string ya = tolkara::Utf8ToCp1251("я");
    groups.Get(0)->SetMember(0, ya.c_str());
    // Cyrillic я is 0xFF in cp1251 and comes out as 0xBF, a shift of 0x40 from a 0xC0-based
    // alphabet to one based at 0x80; the ASCII tag is unchanged.
    groups.Translate(0x80);
    EXPECT_STREQ(groups.Get(0)->GetMember(0), "\xBF");
    EXPECT_STREQ(groups.Get(0)->GetTag(), "noun");

    // The text form is a tag line, a count line, then one line per member; a trailing \r is
    // dropped, and ---ENDDESC--- ends the table.
    std::istringstream text("noun\n2\nm\r\nf\nadj\nx\nverb\n1\nsg\n---ENDDESC---\nmore\n0\n");
    // Reading the text form replaces the three groups read from the stream earlier.
    groups.ReadIndexGroups(text);
    ASSERT_EQ(groups.GetCount(), 3);
    EXPECT_STREQ(groups.Get(0)->GetMember(0), "m");
    EXPECT_STREQ(groups.Get(0)->GetMember(1), "f");
    EXPECT_EQ(groups.Get(1)->GetCount(), 0) << "a count that is not a number reads as 0";
    EXPECT_STREQ(groups.Get(1)->GetTag(), "adj");
    EXPECT_STREQ(groups.Get(2)->GetTag(), "verb");
    EXPECT_STREQ(groups.Get(2)->GetMember(0), "sg");
    std::string rest;
    std::getline(text, rest);
    EXPECT_EQ(rest, "more") << "reading stopped after the terminator";
}

TEST(IndexGroupArray, TextFormTerminatorAndLongLines) {
    // A 600-character member line comes back cut to 511 characters, and the terminator on the next
    // line is still recognized.
    std::istringstream text("a\n1\n" + std::string(600, 'z') + "\n---ENDDESC---\nb\n0\n");
    IndexGroupArray groups;
    groups.ReadIndexGroups(text);
    ASSERT_EQ(groups.GetCount(), 1);
    EXPECT_EQ(std::string(groups.Get(0)->GetMember(0)).size(), 511u);
    std::istringstream eof("only\n");
    groups.ReadIndexGroups(eof);
    EXPECT_EQ(groups.GetCount(), 1);
}

TEST(AccentsArray, ReadFindAndDeduplicate) {
    // Three sets: {1}, {} and {0, 0x82}.
    const std::string body = std::string("\x03\x01\x01\x00\x02\x00\x82", 7);
    MemoryStream in(0x40, body);
    AccentsArray table;
    table.Read(*in);
    EXPECT_FALSE(in->Failed());
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.GetAccents(1)->GetCount(), 0) << "an empty set is valid";
    const MyArray<Accent>& third = *table.GetAccents(2);
    // 0x82 reads as vowel index 2 with the flag set, so the high bit is the flag and the low bits
    // are the index.
    EXPECT_EQ(third[1].GetVowelIndex(), 2);
    EXPECT_TRUE(third[1].GetFlag());

    MyArray<Accent> probe;
    probe.Add(Accent(0));
    probe.Add(Accent(2));
    EXPECT_EQ(table.FindAccents(probe), kNotFound) << "the flag takes part in the comparison";
    probe[1].SetFlag(true);
    EXPECT_EQ(table.FindAccents(probe), 2);
    // Adding a set equal to an existing one returns that set's index and adds nothing; a new set
    // is appended as a copy whose capacity equals its count.
    EXPECT_EQ(table.AddAccents(probe), 2);
    EXPECT_EQ(table.GetCount(), 3);
    probe.Add(Accent(3));
    EXPECT_EQ(table.AddAccents(probe), 3);
    EXPECT_EQ(table.GetAccents(3)->GetCount(), 3);
    EXPECT_EQ(table.GetAccents(3)->GetCapacity(), 3) << "a copy sized to the set";
    probe.Remove();
    EXPECT_EQ(table.GetAccents(3)->GetCount(), 3) << "the table holds its own copy";
    EXPECT_FALSE(AccentsArray::AreSame(nullptr, &probe));
    EXPECT_EQ(Accent().GetValue(), 0);
}

TEST(WordInfo, AddFindAndGrow) {
    // AddInfo returns the index of the added string, or of an equal string already present;
    // capacity grows in steps of 10, so 12 entries give a capacity of 20.
    WordInfo info('G', 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(info.AddInfo(std::to_string(i).c_str()), i);
    EXPECT_EQ(info.GetCapacity(), 20) << "grows by 10";
    EXPECT_EQ(info.AddInfo("3"), 3) << "an equal string is not added twice";
    EXPECT_EQ(info.GetCount(), 12);
    EXPECT_EQ(info.FindInfo("11"), 11);
    EXPECT_EQ(info.FindInfo("12"), kNotFound);
    EXPECT_EQ(info.GetInfo(12), nullptr);
    info.Flush();
    EXPECT_EQ(info.GetCount(), 0);
}

TEST(WordInfoData, LookupsAndEquality) {
    // Each WordInfoData holds a fixed number of (type, value) slots. An index outside them is
    // ignored by SetData and gives 0 from GetType and -1 from GetDataByIndex.
    WordInfoData a(2), b(2), c(1);
    a.SetData(0, 'G', 5);
    a.SetData(1, '+', 7);
    a.SetData(2, 'X', 9);  // out of range: nothing
    b.SetData(0, '+', 7);
    b.SetData(1, 'G', 5);
    c.SetData(0, 'G', 5);
    EXPECT_EQ(a.GetType(1), '+');
    EXPECT_EQ(a.GetType(2), 0);
    EXPECT_EQ(a.GetDataByIndex(0), 5);
    EXPECT_EQ(a.GetDataByIndex(2), -1);
    EXPECT_EQ(a.GetDataByType('+'), 7);
    EXPECT_EQ(a.GetDataByType('T'), -1);
    // Equality compares the set of (type, value) pairs regardless of slot order, and changing one
    // value breaks it.
    EXPECT_TRUE(a == b) << "order of entries does not matter";
    EXPECT_FALSE(a == c);
    b.SetData(0, '+', 8);
    EXPECT_FALSE(a == b);
}

TEST(WordInfoArray, ReadAndLookups) {
    // Two lists: 'G' holding g0 and g1, and '+' holding "plus". Then three records: record 0 is
    // {G:1}, record 1 is {G:0, +:0}, and record 2 is empty. So GetWordInfo('G', 0) resolves G
    // index 1 and returns "g1".
    const std::string body = U16(2) + "G" + U16(2) + Str("g0") + Str("g1") + "+" + U16(1) +
                             Str("plus") + U16(3) + std::string("\x01", 1) + "G" + U16(1) +
                             std::string("\x02", 1) + "G" + U16(0) + "+" + U16(0) +
                             std::string("\x00", 1);
    MemoryStream in(0x40, body);
    WordInfoArray table;
    table.ReadData(*in);
    EXPECT_FALSE(in->Failed()) << in->GetErrorText();
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetData().GetCount(), 3);
    EXPECT_STREQ(table.GetWordInfo('G', 0), "g1");
    EXPECT_STREQ(table.GetWordInfo('+', 1), "plus");
    EXPECT_EQ(table.GetWordInfo('+', 0), nullptr) << "record without a + entry";
    EXPECT_EQ(table.GetWordInfoIndex('+', 0), kNotFound);
    EXPECT_EQ(table.GetWordInfoIndex('G', 1), 0);
    EXPECT_EQ(table.GetWordInfo('G', 3), nullptr) << "record out of range";
    EXPECT_EQ(table.GetWordInfoIndex('G', 3), kNotFound);
    EXPECT_EQ(table.GetWordInfo('T', 1), nullptr) << "no list of that type";
    EXPECT_EQ(table.GetWordInfoData(2)->GetCount(), 0);
    EXPECT_EQ(table.GetWordInfo('T'), nullptr);
    EXPECT_EQ(table.GetWordInfo('+')->GetCount(), 1);
}

// Each body declares a count larger than the entries that follow, for example 60000 descriptions
// followed by only two strings, or an accent set of length 5 with one byte.
TEST(Tables, TruncatedTablesStopEarlyAndFailTheStream) {
    // Counts that promise more than the stream holds.
    struct Case {
        const char* name;
        std::string body;
        void (*read)(DictInputBase&);
    } cases[] = {
        {"descriptions", U16(60000) + Str("a") + Str("b"),
         [](DictInputBase& in) { DescriptionArray().ReadDescriptions(in); }},
        {"index groups", U16(3) + Str("noun") + U16(65535) + Str("m"),
         [](DictInputBase& in) { IndexGroupArray().ReadIndexGroups(in); }},
        {"accents", std::string("\xFF\x05\x01", 3),
         [](DictInputBase& in) { AccentsArray().Read(in); }},
        {"word info", U16(1) + "G" + U16(65535) + Str("x"),
         [](DictInputBase& in) { WordInfoArray().ReadData(in); }},
        {"word info records", U16(0) + U16(65535) + std::string("\xFF", 1) + "G",
         [](DictInputBase& in) { WordInfoArray().ReadData(in); }},
    };
    for (const auto& c : cases) {
        MemoryStream in(0x40, c.body);
        c.read(*in);
        EXPECT_TRUE(in->Failed()) << c.name;
        EXPECT_EQ(in->GetStatus(), DictInputBase::Status::kTruncated) << c.name;
        EXPECT_NE(in->GetErrorText().find("truncated at byte"), std::string::npos) << c.name;
    }
}
