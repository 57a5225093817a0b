#include "textio/tokenizer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "test_files.h"
#include "textio/source_reader.h"
#include "textutil/cp1251.h"

namespace {

using Tokens = std::vector<std::pair<TokenType, std::string>>;

// Every token up to and including EndOfInput.
Tokens ReadAll(const std::string& path, JConv* conv = nullptr) {
    Tokenizer tokenizer(path.c_str(), conv);
    Tokens out;
    const Token* t = tokenizer.GetFirstToken();
    for (int guard = 0; t && guard < 100000; ++guard) {
        out.emplace_back(t->Type, t->Text ? t->Text : "");
        if (t->Type == Token::EndOfInput)
            break;
        t = tokenizer.GetNextToken(*t);
    }
    return out;
}

TEST(TokenTest, ClassifiesBytes) {
    const std::pair<int, TokenType> cases[] = {
        {0xFF, Token::Word},    {0x7F, Token::Word},       {0x80, Token::Word},
        {'A', Token::Latin},    {'z', Token::Latin},       {'[', Token::Latin},
        {'`', Token::Latin},    {'0', Token::Digits},      {'9', Token::Digits},
        {' ', Token::Space},    {'\t', Token::Space},      {'\n', Token::LineEnd},
        {'\r', Token::LineEnd}, {'.', Token::Period},      {'-', Token::Dash},
        {',', Token::Comma},    {'!', Token::Exclamation}, {'?', Token::Exclamation},
        {'{', Token::Other},    {'|', Token::Other},       {'~', Token::Other},
        {0, Token::Other},      {0x1A, Token::Other},      {'@', Token::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Token::GetType(static_cast<unsigned char>(c.first)), c.second) << c.first;
}

TEST(TokenTest, TextGrowsToExactlyWhatItHolds) {
    Token t(7, Token::Word, "abc");
    EXPECT_EQ(t.Capacity, 40u);
    EXPECT_EQ(t.GetLen(), 3u);
    std::string longText(60, 'x');
    t.SetStr(longText.c_str());
    EXPECT_EQ(t.Capacity, 60u);
    EXPECT_EQ(t.Text, longText);
    t.AddStr("yz");
    EXPECT_EQ(t.Capacity, 62u);
    EXPECT_EQ(t.Text, longText + "yz");
    t.AddStr(nullptr);
    t.SetStr(nullptr);
    EXPECT_EQ(t.GetLen(), 0u);
    Token slot;
    EXPECT_EQ(slot.GetLen(), 0u);
    slot.AddStr("ab");
    EXPECT_STREQ(slot.Text, "ab");
}

TEST(TokenCacheTest, RingOverwritesTheOldest) {
    TokenCache cache(3);
    EXPECT_EQ(cache.GetCurrentToken(), nullptr);
    const Token* first = cache.AddNewToken(Token::Word, "a");
    EXPECT_EQ(cache.GetNextToken(*first), nullptr);  // the newest
    cache.AddNewToken(Token::Space, " ");
    EXPECT_EQ(cache.GetNextToken(*first)->Text, std::string(" "));
    cache.AddNewToken(Token::Word, "b");
    cache.AddNewToken(Token::Word, "c");  // overwrites "a"
    EXPECT_EQ(cache.First, 1);
    EXPECT_EQ(cache.Current, 0);
    EXPECT_EQ(cache.Count, 4u);
    EXPECT_EQ(cache.GetCurrentToken()->Number, 3u);
    const Token& oldest = cache.Tokens[cache.First];
    EXPECT_STREQ(cache.GetNextToken(oldest)->Text, "b");
    EXPECT_STREQ(cache.GetNextToken(*cache.GetNextToken(oldest))->Text, "c");
    // A token that is no longer in the ring has no cached successor.
    Token stranger(0, Token::Word, "z");
    EXPECT_EQ(cache.GetNextToken(stranger), nullptr);
}

TEST(TokenizerTest, SplitsTextIntoTokens) {
    ScratchDir dir;
    const std::string dum = tolkara::Utf8ToCp1251("дума");
    struct Case {
        const char* name;
        std::string bytes;
        Tokens want;
    };
    const Case cases[] = {
        {"punctuation", "ab,cd", {{Token::Latin, "ab"}, {Token::Comma, ","}, {Token::Latin, "cd"}}},
        {"two blanks", "  ", {{Token::Space, " "}, {Token::Space, " "}}},
        {"word at end", dum, {{Token::Word, dum}}},
        {"CR LF",
         "a\r\nb\r\n",
         {{Token::Latin, "a"},
          {Token::LineEnd, "\n"},
          {Token::Latin, "b"},
          {Token::LineEnd, "\n"}}},
        {"lone CR", "a\rb", {{Token::Latin, "ab"}}},
        {"0x1A ends the text",
         "ab\x1A"
         "cd\nef",
         {{Token::Latin, "ab"}}},
        {"mixed runs",
         dum + "42x." + dum + "-?",
         {{Token::Word, dum},
          {Token::Digits, "42"},
          {Token::Latin, "x"},
          {Token::Period, "."},
          {Token::Word, dum},
          {Token::Dash, "-"},
          {Token::Exclamation, "?"}}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        Tokens want = c.want;
        want.emplace_back(Token::EndOfInput, "");
        EXPECT_EQ(ReadAll(dir.Write("f.txt", c.bytes)), want) << c.name;
    }
}

TEST(TokenizerTest, CutsRunsAt255Bytes) {
    ScratchDir dir;
    Tokens got = ReadAll(dir.Write("f.txt", std::string(300, 'x') + "\n" + std::string(600, '7')));
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0], std::make_pair(Token::Latin, std::string(255, 'x')));
    EXPECT_EQ(got[1], std::make_pair(Token::Latin, std::string(45, 'x')));
    EXPECT_EQ(got[2].first, Token::LineEnd);
    EXPECT_EQ(got[3].second, std::string(255, '7'));
    EXPECT_EQ(got[4].second, std::string(255, '7'));
    EXPECT_EQ(got[5].second, std::string(90, '7'));
}

TEST(TokenizerTest, ConvertsWordsIntoWindowsCyrillic) {
    ScratchDir dir;
    struct Case {
        JConv::Type type;
        std::string bytes;
        std::string want;
    };
    const Case cases[] = {
        {JConv::DOSCyr, "\x80\x81", "\xC0\xC1"},
        {JConv::DOSRus, "\xE0\xA0", "\xF0\xE0"},
        {JConv::WinCyr, "\xC0\xC1", "\xC0\xC1"},
        {JConv::NoConv, "\x80\x81", "\x80\x81"},
        {JConv::UTF8, "\xD0\xB4\xD1\x83", "\xE4\xF3"},
        {JConv::LatinCyr, "du[a", "\xE4\xF3\xF8\xE0"},
    };
    for (const auto& c : cases) {
        JConv conv(c.type, JConv::WinCyr);
        Tokens got = ReadAll(dir.Write("f.txt", c.bytes + " 12"), &conv);
        Tokens want = {{Token::Word, c.want},
                       {Token::Space, " "},
                       {Token::Digits, "12"},
                       {Token::EndOfInput, ""}};
        EXPECT_EQ(got, want) << "encoding " << c.type;
    }
}

TEST(TokenizerTest, DecodesUtf8BeforeClassifying) {
    ScratchDir dir;
    JConv conv(JConv::UTF8, JConv::WinCyr);
    // A byte-order mark, a character cp1251 lacks (ẞ), a malformed sequence, a
    // sequence cut by the end of the file.
    std::string path = dir.Write("f.txt",
                                 "\xEF\xBB\xBF"
                                 "да\xE1\xBA\x9Eне\xC3(\r\nщ\xE2\x80");
    Tokenizer tokenizer(path.c_str(), &conv);
    Tokens got;
    for (const Token* t = tokenizer.GetFirstToken(); t->Type != Token::EndOfInput;
         t = tokenizer.GetNextToken(*t))
        got.emplace_back(t->Type, t->Text);
    Tokens want = {{Token::Word, "\xE4\xE0"}, {Token::Exclamation, "?"}, {Token::Word, "\xED\xE5"},
                   {Token::Exclamation, "?"}, {Token::Other, "("},       {Token::LineEnd, "\n"},
                   {Token::Word, "\xF9"},     {Token::Exclamation, "?"}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(tokenizer.GetUnmappableCount(), 3u);
}

TEST(TokenizerTest, MissingFileGivesNoFirstToken) {
    ScratchDir dir;
    Tokenizer tokenizer(dir.Path("absent.txt").c_str(), nullptr);
    EXPECT_EQ(tokenizer.GetFirstToken(), nullptr);
    EXPECT_EQ(tokenizer.FileSize, 0);
    Tokenizer directory(dir.Path("").c_str(), nullptr);
    EXPECT_EQ(directory.GetFirstToken(), nullptr);
    Tokenizer none(nullptr, nullptr);
    EXPECT_EQ(none.GetFirstToken(), nullptr);
}

TEST(TokenizerTest, EndOfInputKeepsComingBack) {
    ScratchDir dir;
    Tokenizer tokenizer(dir.Write("f.txt", "").c_str(), nullptr);
    const Token* end = tokenizer.GetFirstToken();
    ASSERT_EQ(end->Type, Token::EndOfInput);
    EXPECT_EQ(tokenizer.GetNextToken(*end), end);
    EXPECT_EQ(tokenizer.GetNextToken(*end), end);
}

TEST(TokenizerTest, LookAheadIsServedFromTheCache) {
    ScratchDir dir;
    Tokenizer tokenizer(dir.Write("f.txt", "a b c d").c_str(), nullptr);
    const Token* a = tokenizer.GetFirstToken();
    const Token* t = a;
    for (int i = 0; i < 3; ++i)
        t = tokenizer.GetNextToken(*t);
    EXPECT_STREQ(t->Text, " ");  // a, blank, b, blank
    const Token* next = tokenizer.GetNextToken(*a);
    EXPECT_STREQ(next->Text, " ");
    EXPECT_EQ(next->Number, 1u);
    EXPECT_EQ(tokenizer.Cache.Count, 4u);  // nothing new was read
    EXPECT_STREQ(tokenizer.GetNextToken(*next)->Text, "b");
}

struct JoinCase {
    const char* name;
    std::string text;
    std::vector<std::string> joined;  // texts of the joined words, in order
};

TEST(TokenizerTest, JoinsWordsAcrossHyphens) {
    ScratchDir dir;
    auto cp = [](const char* s) { return tolkara::Utf8ToCp1251(s); };
    const JoinCase cases[] = {
        {"hyphen at line end", cp("гла-\r\nва"), {cp("глава"), cp("гла-ва")}},
        {"compound", cp("черно-бял"), {cp("черно-бял")}},
        {"dash then blank", cp("гла- \nва"), {}},
        {"dash then digits", cp("гла-2"), {}},
        {"two line ends", cp("гла-\n\nва"), {}},
        {"no dash", cp("гла ва"), {}},
        {"dash at end", cp("гла-"), {}},
    };
    for (const auto& c : cases) {
        Tokenizer tokenizer(dir.Write("f.txt", c.text).c_str(), nullptr);
        const Token* first = tokenizer.GetFirstToken();
        CombinedTokenArray joined(5);
        int hyph = tokenizer.TestHyph(first, joined);
        int dash = tokenizer.TestDash(first, joined);
        EXPECT_EQ(hyph + dash, static_cast<int>(c.joined.size())) << c.name;
        ASSERT_EQ(joined.Count, c.joined.size()) << c.name;
        for (unsigned short i = 0; i < joined.Count; ++i) {
            EXPECT_EQ(joined[i]->Text, c.joined[i]) << c.name;
            EXPECT_EQ(joined[i]->Type, Token::Word);
        }
        if (hyph) {
            const CombinedToken* word = joined[0];
            ASSERT_EQ(word->Count, 4);
            EXPECT_EQ(word->Tokens[0], first);
            EXPECT_EQ(word->Tokens[2]->Type, Token::LineEnd);
            // The parts stay in the cache: the loop meets them again in order.
            EXPECT_EQ(tokenizer.GetNextToken(*first), word->Tokens[1]);
        }
        joined.Flush();
        EXPECT_EQ(joined.Count, 0);
    }
}

TEST(TokenizerTest, DashMayFollowIsFalseOnlyWhereNoDashFollows) {
    // Each word of each text asks before the token after it is read, as the analyses'
    // loop asks; the answer must be true wherever a dash follows, and it is false for
    // the usual ends of a word.
    ScratchDir dir;
    auto cp = [](const char* s) { return tolkara::Utf8ToCp1251(s); };
    struct Case {
        const char* name;
        std::string text;
        JConv::Type in;
        int falseAnswers;  // words answered "no dash", of those the case has
    };
    const Case cases[] = {
        {"hyphen", cp("гла-ва"), JConv::NoConv, 1},
        {"carriage return then dash", cp("гла\r-ва"), JConv::NoConv, 1},
        {"line end then dash", cp("гла\r\n-ва"), JConv::NoConv, 2},
        {"blank, sign, end", cp("гла ва, да"), JConv::NoConv, 3},
        {"end mark", cp("гла\x1A-"), JConv::NoConv, 1},
        {"zero byte", cp("гла") + std::string(1, '\0') + "-", JConv::NoConv, 1},
        {"UTF-8 hyphen", "гла-ва", JConv::UTF8, 1},
        {"UTF-8 dashes are letters", "гла—ва –да", JConv::UTF8, 2},
        {"UTF-8 outside code page 1251", "гла✓-ва", JConv::UTF8, 2},
        {"UTF-8 broken sequence", "гла\xD0-ва\xFF", JConv::UTF8, 2},
        {"DOS layout", "\xA3\xAB\xA0-\xA2\xA0 \xA4\xA0", JConv::DOSCyr, 2},
        {"Latin layout", "gla-wa da", JConv::LatinCyr, 2},
    };
    for (const auto& c : cases) {
        JConv conv(c.in, JConv::WinCyr);
        Tokenizer tokenizer(dir.Write("f.txt", c.text).c_str(), &conv);
        int falseAnswers = 0;
        for (const Token* t = tokenizer.GetFirstToken(); t->Type != Token::EndOfInput;
             t = tokenizer.GetNextToken(*t)) {
            if (t->Type != Token::Word)
                continue;
            const bool may = tokenizer.DashMayFollow(*t);
            const bool dash = tokenizer.GetNextToken(*t)->Type == Token::Dash;
            EXPECT_TRUE(may || !dash) << c.name << ": " << t->Text;
            // Asked again, now that the next token is read, the ring answers.
            EXPECT_EQ(tokenizer.DashMayFollow(*t), dash) << c.name;
            falseAnswers += !may;
        }
        EXPECT_EQ(falseAnswers, c.falseAnswers) << c.name;
    }
}

TEST(TokenizerTest, TokensKnowTheirLength) {
    // A zero byte is a sign with an empty text: nothing of it is written.
    ScratchDir dir;
    const std::string text = std::string("ab") + '\0' + "c d\n" + std::string(300, 'x');
    Tokenizer tokenizer(dir.Write("f.txt", text).c_str(), nullptr);
    std::vector<unsigned long> lengths;
    for (const Token* t = tokenizer.GetFirstToken(); t->Type != Token::EndOfInput;
         t = tokenizer.GetNextToken(*t)) {
        EXPECT_EQ(t->GetLen(), std::string(t->Text).size()) << t->Text;
        lengths.push_back(t->GetLen());
    }
    EXPECT_EQ(lengths, (std::vector<unsigned long>{2, 0, 1, 1, 1, 1, 255, 45}));
}

TEST(TokenizerTest, ReportsProgressThroughTheFile) {
    struct Recorder : Indicator {
        std::vector<double> percents;
        void Begin(const char*) override {}
        void End(const char*) override {}
        void DisplayText(const char*) override {}
        void DisplayPercent(double p) override { percents.push_back(p); }
        void SetHeading(const char*) override {}
    } recorder;
    ScratchDir dir;
    Tokenizer tokenizer(
        dir.Write("f.txt", std::string(100, 'a') + " " + std::string(99, 'b')).c_str(), nullptr);
    EXPECT_EQ(tokenizer.FileSize, 200);
    tokenizer.ShowProgress();  // no indicator yet: nothing
    tokenizer.Progress = &recorder;
    const Token* t = tokenizer.GetFirstToken();
    tokenizer.ShowProgress();
    t = tokenizer.GetNextToken(*tokenizer.GetNextToken(*t));
    tokenizer.ShowProgress();
    ASSERT_EQ(recorder.percents.size(), 2u);
    EXPECT_GT(recorder.percents[0], 49.0);
    EXPECT_LE(recorder.percents[0], 51.0);
    EXPECT_DOUBLE_EQ(recorder.percents[1], 100.0);
}

TEST(TokenizerTest, BinaryInputNeverOverruns) {
    ScratchDir dir;
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += static_cast<char>((i * 7919) % 256 == 0x1A ? 0 : (i * 7919) % 256);
    bytes += std::string(1000, '\xE0');
    for (JConv::Type type : {JConv::NoConv, JConv::UTF8, JConv::LatinCyr}) {
        JConv conv(type, JConv::WinCyr);
        Tokens got = ReadAll(dir.Write("f.bin", bytes), &conv);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back().first, Token::EndOfInput);
        for (const auto& t : got)
            EXPECT_LE(t.second.size(), 255u);
    }
}

}  // namespace

namespace {

// A UTF-8 text past the reader's 64 KiB block with every kind of character at every
// offset: Cyrillic and ASCII runs, a CR LF, a two-byte character code page 1251 lacks
// (ğ), a three-byte one it has (€) and one it lacks (✓), a stray continuation byte,
// a lead byte without its continuation, and the end mark inside a run near the end.
std::string MixedUtf8() {
    const char* pieces[] = {"дума", " ", "word", "\r\n", "ğ", "€", "✓", "\x80", "\xC3(", "12"};
    std::string text = "\xEF\xBB\xBF";
    for (int i = 0; text.size() < 70000; ++i)
        text += pieces[(i * 7 + i / 10) % 10];
    return text +
           "ab\x1A"
           "cd";
}

}  // namespace

TEST(TokenizerTest, Utf8ReadsAsItsCodePage1251Text) {
    // The same tokens as the text converted whole and read as code page 1251 (where the
    // carriage return and the end mark keep their meaning).
    ScratchDir dir;
    const std::string text = MixedUtf8();
    JConv utf8(JConv::UTF8, JConv::WinCyr);
    JConv plain(JConv::WinCyr, JConv::WinCyr);
    std::size_t unmappable = 0;
    const std::string converted = tolkara::Utf8ToCp1251(text.substr(3), '?', &unmappable);
    const Tokens got = ReadAll(dir.Write("u.txt", text), &utf8);
    EXPECT_EQ(got, ReadAll(dir.Write("w.txt", converted), &plain));
    EXPECT_GT(got.size(), 20000u);
    Tokenizer tokenizer(dir.Path("u.txt").c_str(), &utf8);
    for (const Token* t = tokenizer.GetFirstToken(); t->Type != Token::EndOfInput;)
        t = tokenizer.GetNextToken(*t);
    // Characters before the end mark that became '?'.
    const std::string beforeEnd = converted.substr(0, converted.find('\x1A'));
    std::size_t marks = 0;
    for (char c : beforeEnd)
        marks += c == '?';
    EXPECT_EQ(tokenizer.GetUnmappableCount(), marks);
}

TEST(SourceReaderTest, Utf8ReadsAsItsCodePage1251Text) {
    const std::string text = MixedUtf8();
    std::size_t unmappable = 0;
    const std::string want = tolkara::Utf8ToCp1251(text.substr(3), '?', &unmappable);
    std::istringstream in(text);
    tolkara::SourceReader reader(in, JConv::UTF8);
    std::string got;
    for (int c; (c = reader.Next()) >= 0;)
        got += static_cast<char>(c);
    EXPECT_EQ(got, want);
    EXPECT_EQ(reader.UnmappableCount(), unmappable);
    EXPECT_EQ(reader.Position(), static_cast<std::int64_t>(text.size()));
}
