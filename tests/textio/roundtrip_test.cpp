// A real text in Windows Cyrillic, written in each other encoding and read back
// through the tokenizer, gives the same words.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "test_files.h"
#include "textio/jconv.h"
#include "textio/tokenizer.h"
#include "textutil/cp1251.h"

namespace {

std::vector<std::string> Tokens(const std::string& path, JConv::Type type, bool wordsOnly) {
    JConv conv(type, JConv::WinCyr);
    Tokenizer tokenizer(path.c_str(), &conv);
    std::vector<std::string> out;
    const Token* t = tokenizer.GetFirstToken();
    for (; t && t->Type != Token::EndOfInput; t = tokenizer.GetNextToken(*t)) {
        if (!wordsOnly || t->Type == Token::Word)
            out.push_back(t->Text);
    }
    return out;
}

TEST(RoundTripTest, WindowsCyrillicSurvivesEveryEncoding) {
    ScratchDir dir;
    std::string text = tolkara::Utf8ToCp1251(
        ScratchDir::Read(std::string(TOLKARA_FIXTURES_DIR) + "/bg_proverbs.txt"));
    // The text holds Cyrillic letters and ASCII signs only: the DOS layouts have no
    // room for the Windows signs in 0x80-0xBF, and Latin cyrillic reads every ASCII
    // letter as Cyrillic, so such characters could not come back.
    for (unsigned char c : text) {
        ASSERT_TRUE(c >= 0xC0 || (c < 0x80 && !(c >= 'A' && c <= 'z') && c != '{' && c != '}' &&
                                  c != '|' && c != '~'))
            << "byte " << int(c);
    }
    std::string original = dir.Write("original.txt", text);
    const std::vector<std::string> words = Tokens(original, JConv::WinCyr, true);
    const std::vector<std::string> all = Tokens(original, JConv::WinCyr, false);
    ASSERT_GT(words.size(), 1000u);

    for (JConv::Type type : {JConv::DOSCyr, JConv::DOSRus, JConv::LatinCyr, JConv::UTF8}) {
        std::string path = dir.Path("converted.txt");
        {
            std::ofstream out(path, std::ios::binary);
            JConv writer(JConv::WinCyr, type);
            writer.Out = &out;
            writer.Write(text.c_str());
        }
        std::string written = ScratchDir::Read(path);
        EXPECT_NE(written, text) << "encoding " << type;
        EXPECT_EQ(Tokens(path, type, true), words) << "encoding " << type;
        EXPECT_EQ(Tokens(path, type, false), all) << "encoding " << type;
    }
}

}  // namespace
