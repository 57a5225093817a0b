#include "analysis/base_analyzer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "analysis/analysis_run.h"
#include "analysis/result_file.h"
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

int BaseAnalyzer::Perform(const char* source, const char* destination, WordChoicePrompt* prompt,
                          Indicator* indicator) {
    outcome_ = Outcome();
    const std::string sourceName = source ? source : "";
    const std::string destinationName = destination ? destination : "";
    // Writing the result over the source would destroy the text before it is read.
    if (destinationName.empty() || tolkara::IsSameFile(source, destination)) {
        outcome_.Error =
            destinationName + ": " + std::strerror(destinationName.empty() ? ENOENT : EEXIST);
        return DestinationError;
    }
    // The source is checked before anything is created, so a missing source costs
    // nothing. A folder opens as a stream but cannot be read.
    if (tolkara::IsDirectory(source)) {
        outcome_.Error = sourceName + ": " + std::strerror(EISDIR);
        return SourceError;
    }
    std::ifstream in(sourceName, std::ios::in | std::ios::binary);
    if (sourceName.empty() || !in.is_open()) {
        outcome_.Error = sourceName + ": " + std::strerror(sourceName.empty() ? ENOENT : errno);
        return SourceError;
    }
    in.seekg(0, std::ios::end);
    const std::int64_t size = static_cast<std::int64_t>(in.tellg());
    in.seekg(0, std::ios::beg);
    in.clear();

    tolkara::ResultFile result;
    if (!result.Open(destinationName)) {
        outcome_.Error = result.Error();
        return DestinationError;
    }
    AnalysisRun run(source, in, size < 0 ? 0 : size, InputConvType, OutputConvType, result.Stream(),
                    prompt, indicator);
    run_ = &run;
    const int code = Analyze(run);
    run_ = nullptr;
    // What the result's writer still holds goes to the file's stream, whose failure
    // Commit reports.
    run.Output.Flush();
    outcome_.Lost = run.LostCharacters();
    if (run.ReadFailed) {
        outcome_.Error = sourceName + ": " + std::strerror(EIO);
        return SourceError;
    }
    if (code != Done) {
        if (code == SourceError)
            outcome_.Error = sourceName + ": the file holds no text";
        return code;  // the result file is dropped, the destination stays as it was
    }
    if (!result.Commit()) {
        outcome_.Error = result.Error();
        outcome_.WriteFailed = true;
        return DestinationError;
    }
    return Done;
}

int BaseAnalyzer::Analyze(AnalysisRun& run) {
    std::unique_ptr<char[]> buffer(new char[kBufferSize + 1]());
    Count& count = run.Counters;
    unsigned long line = 1;
    JConv& output = run.Output;
    Indicator* indicator = run.Progress;

    Tokenizer tokenizer(run.Source, &run.Input);
    tokenizer.Progress = indicator;
    const Token* token = tokenizer.GetFirstToken();
    if (!token || token->Type == Token::EndOfInput) {
        run.ReadFailed = tokenizer.ReadFailed();
        return SourceError;
    }

    CombinedTokenArray joined(5);
    while (token && token->Type != Token::EndOfInput && !run.OutputFailed()) {
        ProcessAny(output, token, buffer.get());
        if (token->Type == Token::Word) {
            if (tokenizer.DashMayFollow(*token)) {
                tokenizer.TestHyph(token, joined);
                tokenizer.TestDash(token, joined);
            }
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
    run.ReadFailed = tokenizer.ReadFailed();
    run.Lost = tokenizer.GetUnmappableCount();
    buffer[0] = '\0';
    OutputResults(output, buffer.get(), count);
    return Done;
}
