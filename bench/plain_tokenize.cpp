#include "bench/plain_tokenize.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "textio/tokenizer.h"

namespace tolkara::bench {

int TokenizeAndWrite(const char* source, const char* destination, JConv::Type in, JConv::Type out) {
    JConv input(in, JConv::WinCyr);
    Tokenizer tokenizer(source, &input);
    const Token* token = tokenizer.GetFirstToken();
    if (!token) {
        std::fprintf(stderr, "%s: %s\n", source, std::strerror(errno ? errno : ENOENT));
        return 2;
    }
    std::ofstream file(destination, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", destination, std::strerror(errno ? errno : EIO));
        return 3;
    }
    JConv output(JConv::WinCyr, out);
    output.Out = &file;
    output.SetBuffered(true);
    for (; token->Type != Token::EndOfInput; token = tokenizer.GetNextToken(*token)) {
        if (token->Type == Token::LineEnd) {
            output.NewLine();
        } else {
            output.Write(token->Text, token->Length);
        }
    }
    const bool written = output.Flush() && file.flush();
    if (tokenizer.ReadFailed()) {
        std::fprintf(stderr, "%s: %s\n", source, std::strerror(EIO));
        return 2;
    }
    if (!written) {
        std::fprintf(stderr, "%s: %s\n", destination, std::strerror(EIO));
        return 3;
    }
    return 0;
}

}  // namespace tolkara::bench
