#include "analysis/base_analyzer.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "analysis/same_file.h"
#include "config/config_file.h"
#include "textio/tokenizer.h"
#include "textutil/indicator.h"

namespace tolkara {

void FormatCounters(char* text, unsigned size, const BaseAnalyzer::Count& count) {
    std::snprintf(text, size, "%d total, %d found, %d unknown", static_cast<int>(count.Total),
                  static_cast<int>(count.Found), static_cast<int>(count.Unknown));
}

}  // namespace tolkara

void BaseAnalyzer::BaseSave(TConfigFileSection& section) {
    section.WriteInteger("InputConvType", static_cast<std::int32_t>(InputConvType));
    section.WriteInteger("OutputConvType", static_cast<std::int32_t>(OutputConvType));
}

void BaseAnalyzer::BaseLoad(TConfigFileSection& section) {
    InputConvType = static_cast<JConv::Type>(
        section.ReadInteger("InputConvType", static_cast<std::int32_t>(InputConvType)));
    OutputConvType = static_cast<JConv::Type>(
        section.ReadInteger("OutputConvType", static_cast<std::int32_t>(OutputConvType)));
}

short BaseAnalyzer::Process(JConv&, const Token*, unsigned long, char*, bool) {
    return 0;
}

void BaseAnalyzer::ProcessAny(JConv&, const Token*, char*) {}

void BaseAnalyzer::OutputResult(JConv&, char*) {}

void BaseAnalyzer::OutputResults(JConv&, char*, Count&) {}

int BaseAnalyzer::Perform(const char* source, const char* destination, WordChoicePrompt*,
                          Indicator* indicator) {
    // Writing the result over the source would destroy the text before it is read.
    if (!destination || !*destination || tolkara::IsSameFile(source, destination))
        return DestinationError;
    std::ofstream file(destination, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!file)
        return DestinationError;

    BeginRun();
    std::unique_ptr<char[]> buffer(new char[kBufferSize + 1]());
    Count count;
    unsigned long line = 1;

    JConv input(InputConvType, JConv::WinCyr);
    JConv output(JConv::WinCyr, OutputConvType);
    output.Out = &file;

    Tokenizer tokenizer(source ? source : "", &input);
    tokenizer.Progress = indicator;
    const Token* token = tokenizer.GetFirstToken();
    if (!token || token->Type == Token::EndOfInput)
        return SourceError;

    CombinedTokenArray joined(5);
    while (token && token->Type != Token::EndOfInput) {
        ProcessAny(output, token, buffer.get());
        if (token->Type == Token::Word) {
            tokenizer.TestHyph(token, joined);
            tokenizer.TestDash(token, joined);
            short result = 0;
            bool accepted = false;
            unsigned lineEnds = 0;
            for (unsigned short i = 0; i < joined.Count && !accepted; ++i) {
                const CombinedToken* word = joined[i];
                buffer[0] = '\0';
                result = Process(output, word, line, buffer.get(), false);
                if (result > 0) {
                    accepted = true;
                    for (unsigned p = 1; p < word->Count; ++p) {
                        ProcessAny(output, word->Tokens[p], buffer.get());
                        if (word->Tokens[p]->Type == Token::LineEnd)
                            ++lineEnds;
                    }
                    token = word->Tokens[word->Count - 1];
                }
            }
            joined.Flush();
            if (!accepted) {
                buffer[0] = '\0';
                result = Process(output, token, line, buffer.get(), true);
            }
            OutputResult(output, buffer.get());
            if (result > 0) {
                ++count.Found;
                if (result == 1)
                    ++count.Unambiguous;
            } else {
                ++count.Unknown;
            }
            ++count.Total;
            line += lineEnds;
        } else if (token->Type == Token::LineEnd) {
            ++line;
        }
        if (indicator && count.Total % 10 == 0) {
            tolkara::FormatCounters(buffer.get(), kBufferSize + 1, count);
            indicator->DisplayText(buffer.get());
            tokenizer.ShowProgress();
        }
        token = tokenizer.GetNextToken(*token);
    }
    buffer[0] = '\0';
    OutputResults(output, buffer.get(), count);
    return Done;
}
