// Feeds arbitrary bytes as a source text through the tokenizer and the look-ahead
// joins the way the analysis loop drives them, then writes every word back out in
// an encoding. The first byte picks the input and output encodings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "textio/jconv.h"
#include "textio/tokenizer.h"

namespace {

std::string ScratchPath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/tolkara_fuzz_tokenizer_" +
               std::to_string(getpid()) + ".txt";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    auto in = static_cast<JConv::Type>(data[0] % JConv::TypeCount);
    auto out = static_cast<JConv::Type>((data[0] / JConv::TypeCount) % JConv::TypeCount);
    const std::string path = ScratchPath();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    JConv input(in, JConv::WinCyr);
    JConv output(JConv::WinCyr, out);
    std::ostringstream sink;
    output.Out = &sink;

    Tokenizer tokenizer(path.c_str(), &input);
    CombinedTokenArray joined(5);
    std::uint32_t expected = 0;
    const Token* t = tokenizer.GetFirstToken();
    while (t && t->Type != Token::EndOfInput) {
        if (t->Number != expected++ || t->GetLen() > Tokenizer::kMaxRun ||
            (t->GetLen() == 0 && t->Type != Token::Other))
            std::abort();
        if (t->Type == Token::Word) {
            tokenizer.TestHyph(t, joined);
            tokenizer.TestDash(t, joined);
            for (unsigned short i = 0; i < joined.Count; ++i)
                output.Write(joined[i]->Text);
            joined.Flush();
        }
        output.Write(t->Text);
        tokenizer.ShowProgress();
        t = tokenizer.GetNextToken(*t);
    }
    output.NewLine();
    std::remove(path.c_str());
    return 0;
}
