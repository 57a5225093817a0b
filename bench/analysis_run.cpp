// Runs one analysis over a file from the command line: the driver of the peer
// comparison (bench/compare-peers.sh) and a quick way to try an analysis by hand.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "analysis/analyze_info.h"
#include "analysis/base_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/latin_cyr_conversion.h"
#include "bench/analysis_bench_support.h"
#include "bench/plain_tokenize.h"
#include "textio/word_prompt.h"

namespace {

void Usage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: tolkara-analysis-run [options] SOURCE DESTINATION\n"
                 "Runs one text analysis of SOURCE into DESTINATION.\n\n"
                 "  --analysis N       0 text analysis (default), 1 word frequency,\n"
                 "                     2 word occurrences, 3 Latin conversion,\n"
                 "                     4 word group frequency, 5 all word forms\n"
                 "  --in N, --out N    encodings: 0 none (code page 1251, default), 1 DOS\n"
                 "                     cyrillic, 2 DOS russian, 3 Windows cyrillic, 4 Latin\n"
                 "                     cyrillic, 5 UTF-8\n"
                 "  --dict FILE        dictionary container to load (default: the Bulgarian\n"
                 "                     dictionary data/dictionary/bg.dict of the source tree)\n"
                 "  --lexicon T E      lexicon tables and entries files to build in memory\n"
                 "                     instead\n"
                 "  --prompt           ask about ambiguous and unknown words on the terminal\n"
                 "  --plain            no analysis and no dictionary: only split SOURCE into\n"
                 "                     tokens and write them to DESTINATION as they are,\n"
                 "                     through the analyses' tokenizer and writer (the\n"
                 "                     floor the analyses are measured against)\n"
                 "  --time             print the seconds the analysis took to stderr\n"
                 "  --help             this text\n\n"
                 "Exit status: the analysis' result code (0 done, 2 source cannot be opened\n"
                 "or is empty, 3 destination cannot be opened), 64 for a usage error,\n"
                 "65 when the dictionary cannot be loaded.\n");
}

bool ParseInt(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (!*text || *end || n < low || n > high)
        return false;
    value = static_cast<int>(n);
    return true;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int analysis = 0, in = 0, out = 0;
    bool prompt = false, timing = false, plain = false;
    std::string dict = std::string(TOLKARA_SOURCE_DIR) + "/data/dictionary/bg.dict";
    std::string tables, entries;
    const char* files[2] = {nullptr, nullptr};
    int fileCount = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto number = [&](int low, int high, int& value) {
            if (i + 1 >= argc || !ParseInt(argv[++i], low, high, value)) {
                std::fprintf(stderr, "tolkara-analysis-run: %s needs a number from %d to %d\n",
                             arg.c_str(), low, high);
                std::exit(64);
            }
        };
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else if (arg == "--analysis") {
            number(0, 5, analysis);
        } else if (arg == "--in") {
            number(0, 5, in);
        } else if (arg == "--out") {
            number(0, 5, out);
        } else if (arg == "--dict" && i + 1 < argc) {
            dict = argv[++i];
        } else if (arg == "--lexicon" && i + 2 < argc) {
            tables = argv[++i];
            entries = argv[++i];
            dict.clear();
        } else if (arg == "--prompt") {
            prompt = true;
        } else if (arg == "--plain") {
            plain = true;
        } else if (arg == "--time") {
            timing = true;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::fprintf(stderr, "tolkara-analysis-run: unknown option %s\n", arg.c_str());
            Usage(stderr);
            return 64;
        } else if (fileCount < 2) {
            files[fileCount++] = argv[i];
        } else {
            Usage(stderr);
            return 64;
        }
    }
    if (fileCount != 2) {
        Usage(stderr);
        return 64;
    }
    if (plain) {
        const auto start = std::chrono::steady_clock::now();
        const int code = tolkara::bench::TokenizeAndWrite(
            files[0], files[1], static_cast<JConv::Type>(in), static_cast<JConv::Type>(out));
        if (timing)
            std::fprintf(stderr, "%.3f\n", Since(start));
        return code;
    }
    std::string error;
    bool loaded = dict.empty() ? tolkara::bench::LoadLexicon(tables, entries, &error)
                               : tolkara::bench::LoadContainer(dict, &error);
    if (!loaded) {
        std::fprintf(stderr, "tolkara-analysis-run: cannot load the dictionary: %s\n",
                     error.c_str());
        return 65;
    }
    std::unique_ptr<AnalyzeInfoArray> list(tolkara::CreateAnalyzeInfoArray());
    AnalyzeInfo* info = (*list)[analysis];
    if (info->Analyzer->CanSetInConv())
        info->Analyzer->InputConvType = static_cast<JConv::Type>(in);
    if (info->Analyzer->CanSetOutConv())
        info->Analyzer->OutputConvType = static_cast<JConv::Type>(out);
    if (prompt) {
        if (auto* latin = dynamic_cast<LatinCyrConversionOptions*>(info->Analyzer))
            latin->PromptUnknownWords = true;
        if (auto* groups = dynamic_cast<GroupFreqAnalyzer*>(info->Analyzer))
            groups->PromptUnknownWords = true;
    }
    StreamWordPrompt terminal(std::cin, std::cerr);
    const auto start = std::chrono::steady_clock::now();
    int code = info->Perform(files[0], files[1], prompt ? &terminal : nullptr, nullptr);
    if (timing)
        std::fprintf(stderr, "%.3f\n", Since(start));
    static const char* const messages[] = {nullptr, "Analyze not defined yet",
                                           "Cannot open source file",
                                           "Cannot open destination file"};
    if (code > 0 && code < 4)
        std::fprintf(stderr, "tolkara-analysis-run: %s\n", messages[code]);
    return code;
}
