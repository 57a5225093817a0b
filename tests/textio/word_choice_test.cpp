#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "textio/word_choice.h"
#include "textio/word_prompt.h"
#include "textutil/cp1251.h"

namespace {

using tolkara::Utf8ToCp1251;

TEST(UserDictionaryTest, FindsExactWordsOnly) {
    UserDictionary dictionary;
    EXPECT_EQ(dictionary.FindWord("sofia"), nullptr);
    EXPECT_EQ(dictionary.AddReplaceWord("sofia", "софия"), 0);
    EXPECT_EQ(dictionary.AddIgnoreWord("USA"), 1);
    EXPECT_EQ(dictionary.AddReplaceWord("sofia", "other"), 2);  // duplicates not looked for
    ASSERT_NE(dictionary.FindWord("sofia"), nullptr);
    EXPECT_STREQ(dictionary.FindWord("sofia")->GetReplacement(), "софия");
    EXPECT_EQ(dictionary.FindWord("Sofia"), nullptr);  // case matters
    EXPECT_EQ(dictionary.FindWord("sofi"), nullptr);
    EXPECT_STREQ(dictionary.FindWord("USA")->GetReplacement(), "USA");
    EXPECT_EQ(dictionary.FindWord(nullptr), nullptr);
}

TEST(WordChoiceTest, ViewShowsWhatTheDialogOpensWith) {
    AmbigousWordInfo unknown("xyz", "some xyz text");
    WordChoiceView view = MakeWordChoiceView(unknown, nullptr);
    EXPECT_EQ(view.Caption, "Unknown word");
    EXPECT_EQ(view.Items, std::vector<std::string>{"(none)"});
    EXPECT_FALSE(view.ListEnabled);
    EXPECT_FALSE(view.CanAdd);
    EXPECT_FALSE(view.CanIgnore);
    EXPECT_EQ(view.Original, "xyz");
    EXPECT_EQ(view.ReplaceWith, "xyz");
    EXPECT_EQ(view.Context, "some xyz text");

    AmbigousWordInfo ambiguous("sofia", nullptr);
    ambiguous.AddSuggestion("one");
    ambiguous.AddSuggestion("two");
    UserDictionary dictionary;
    view = MakeWordChoiceView(ambiguous, &dictionary);
    EXPECT_EQ(view.Caption, "Ambigous word");
    EXPECT_EQ(view.Items, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(view.ListEnabled);
    EXPECT_TRUE(view.CanAdd && view.CanIgnore);
    EXPECT_EQ(view.Context, "");
}

struct ActionCase {
    const char* name;
    bool withDictionary;
    std::vector<WordChoiceAction> script;
    int wantResult;
    std::string wantWord;
    short wantSelected;
    int wantEntries;          // entries added to the user dictionary
    const char* wantMapping;  // GetReplacement of the entry for "sofia", if any
    size_t wantAsked;         // how often the question was shown
};

TEST(WordChoiceTest, ActionsDecideTheWord) {
    using A = WordChoiceAction;
    const ActionCase cases[] = {
        {"replace unedited",
         true,
         {A::Pressed(A::Replace, "sofia")},
         205,
         "sofia",
         -1,
         0,
         nullptr,
         1},
        {"replace edited", false, {A::Pressed(A::Replace, "x")}, 205, "x", -1, 0, nullptr, 1},
        {"add", true, {A::Pressed(A::Add, "typed")}, 206, "typed", -1, 1, "typed", 1},
        {"ignore", true, {A::Pressed(A::Ignore, "sofia")}, 207, "sofia", -1, 1, "sofia", 1},
        {"ignore edited", true, {A::Pressed(A::Ignore, "y")}, 207, "y", -1, 1, "sofia", 1},
        {"double click second", true, {A::Picked(1)}, 205, "two", 1, 0, nullptr, 1},
        {"cancel", true, {A()}, 2, "sofia", -1, 0, nullptr, 1},
        {"script spent", true, {}, 2, "sofia", -1, 0, nullptr, 1},
        {"add without dictionary stays open",
         false,
         {A::Pressed(A::Add, "q"), A::Pressed(A::Ignore, "q"), A::Pressed(A::Replace, "r")},
         205,
         "r",
         -1,
         0,
         nullptr,
         3},
        {"double click outside the list stays open",
         true,
         {A::Picked(5), A::Picked(-1), A()},
         2,
         "sofia",
         -1,
         0,
         nullptr,
         3},
    };
    for (const auto& c : cases) {
        AmbigousWordInfo info("sofia", "context");
        info.AddSuggestion("one");
        info.AddSuggestion("two");
        UserDictionary dictionary;
        ScriptedWordPrompt prompt(c.script);
        int result = RunWordChoice(&prompt, info, c.withDictionary ? &dictionary : nullptr);
        EXPECT_EQ(result, c.wantResult) << c.name;
        EXPECT_STREQ(info.Word, c.wantWord.c_str()) << c.name;
        EXPECT_EQ(info.SelectedIndex, c.wantSelected) << c.name;
        EXPECT_EQ(dictionary.GetCount(), c.wantEntries) << c.name;
        const UserDictEntry* entry = dictionary.FindWord("sofia");
        if (c.wantMapping) {
            ASSERT_NE(entry, nullptr) << c.name;
            EXPECT_STREQ(entry->GetReplacement(), c.wantMapping) << c.name;
        }
        EXPECT_EQ(prompt.Shown.size(), c.wantAsked) << c.name;
    }
}

TEST(WordChoiceTest, UnknownWordHasNothingToPick) {
    AmbigousWordInfo info("xyz", nullptr);
    ScriptedWordPrompt prompt({WordChoiceAction::Picked(0)});
    EXPECT_EQ(RunWordChoice(&prompt, info, nullptr), 2);
    EXPECT_EQ(info.SelectedIndex, -1);
    EXPECT_EQ(RunWordChoice(nullptr, info, nullptr), 2);
}

TEST(WordChoiceTest, TerminalPromptReadsCommands) {
    struct Case {
        const char* input;
        int want;
        std::string word;
    };
    const Case cases[] = {
        {"\n", 205, "sofia"},
        {"r софия\n", 205, Utf8ToCp1251("софия")},
        {"a софия\r\n", 206, Utf8ToCp1251("софия")},
        {"i\n", 207, "sofia"},
        {"2\n", 205, "two"},
        {"9\nzz\n1\n", 205, "one"},
        {"c\n", 2, "sofia"},
        {"", 2, "sofia"},
    };
    for (const auto& c : cases) {
        AmbigousWordInfo info("sofia", "the sofia text");
        info.AddSuggestion("one");
        info.AddSuggestion("two");
        UserDictionary dictionary;
        std::istringstream in(c.input);
        std::ostringstream out;
        StreamWordPrompt prompt(in, out);
        EXPECT_EQ(prompt.Run(info, &dictionary), c.want) << c.input;
        EXPECT_EQ(info.Word, c.word) << c.input;
        EXPECT_NE(out.str().find("2) two"), std::string::npos);
    }
}

}  // namespace
