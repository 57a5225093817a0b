// dictbuild: builds a dictionary container from a lexicon (see docs/dictbuild.md).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dictstore/container_writer.h"
#include "tolkara_version.h"
#include "tools/dictbuild/builder.h"
#include "tools/dictbuild/lexicon.h"
#include "tools/dictbuild/output_files.h"

namespace {

// Printed by -h/--help to stdout with exit status 0; it mirrors the options that the loop in main
// parses.
const char kUsage[] =
    "Usage: dictbuild [options] TABLES ENTRIES -o OUTPUT\n"
    "\n"
    "Builds a dictionary container from a lexicon: TABLES holds the description\n"
    "tables, index groups and vowel set, ENTRIES the lemmas and their forms (both\n"
    "UTF-8 text, format in docs/lexicon-format.md).\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE     the container file to write (required)\n"
    "      --blocks DIR      also write the container as numbered blocks into DIR:\n"
    "                        1 is the block index, 2, 3, ... the data blocks\n"
    "      --block-size N    size of each data block for --blocks (default 65536;\n"
    "                        at least 32)\n"
    "      --uncompressed    store the dictionary stream without LZW compression\n"
    "      --flags HEX       sections and node data to write, header bits 0-5\n"
    "                        (default 0x3F, everything): 0x01 tables, 0x02 accents,\n"
    "                        0x04/0x10 form data, 0x08 word data, 0x20 word information\n"
    "  -q, --quiet           no progress line and no summary\n"
    "  -h, --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "\n"
    "Nothing is written unless the whole build succeeds; files are replaced atomically.\n"
    "Exit status: 0 on success, 1 on a lexicon or build error, 2 on a usage error.\n";

// Usage errors exit with status 2 and point the user to --help; lexicon and build errors go
// through Error below and exit with status 1.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "dictbuild: %s\nTry 'dictbuild --help'.\n", message.c_str());
    return 2;
}

int Error(const std::string& message) {
    std::fprintf(stderr, "dictbuild: %s\n", message.c_str());
    return 1;
}

// Groups decimal digits in threes from the right: for 1234567 a comma goes in at 4 and then at 1,
// giving "1,234,567"; the loop stops at i > 0, so 123456 becomes "123,456" with no leading comma.
std::string Thousands(std::size_t n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, ",");
    return digits;
}

// Accepts only a whole unsigned decimal string: trailing text, an empty string and out-of-range
// values fail, and a leading '-' is refused because strtoull would otherwise wrap it to a huge
// value.
bool ParseSize(const char* text, std::size_t& value) {
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(text, &end, 10);
    if (errno || !end || *end || end == text || text[0] == '-')
        return false;
    value = static_cast<std::size_t>(v);
    return true;
}

// The progress line on a terminal: the share of the entries file read so far.
class Progress {
  public:
    // Shown only when not quiet and when stderr is a terminal, so redirected output never gets
    // carriage-return lines.
    Progress(bool enabled, std::uint64_t total) : enabled_(enabled && isatty(2)), total_(total) {}
    // Prints only when the whole percentage changes, and never when the total size is unknown
    // (zero), which also avoids dividing by it; for example, 5,000,000 bytes read of 20,000,000
    // gives 25%.
    void Update(std::uint64_t done, std::size_t lemmas) {
        if (!enabled_ || total_ == 0)
            return;
        int percent = static_cast<int>(done * 100 / total_);
        if (percent == last_)
            return;
        last_ = percent;
        std::fprintf(stderr, "\rReading entries: %3d%% (%s lemmas)", percent,
                     Thousands(lemmas).c_str());
        std::fflush(stderr);
        shown_ = true;
    }
    // Pads the text to 60 columns so it covers whatever is left of the percentage line after the
    // carriage return; unlike Update, it also shows when the size is unknown.
    void Message(const char* text) {
        if (!enabled_)
            return;
        std::fprintf(stderr, "\r%-60s", text);
        std::fflush(stderr);
        shown_ = true;
    }
    // Blanks the 60 columns and returns to the start of the line, so later messages on stderr
    // begin on a clean line; it does nothing if nothing was shown.
    void Done() {
        if (shown_)
            std::fprintf(stderr, "\r%60s\r", "");
        shown_ = false;
    }

  private:
    bool enabled_;
    std::uint64_t total_;
    int last_ = -1;
    bool shown_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace tolkara;
    std::vector<std::string> inputs;
    std::string output, blocksDir;
    std::size_t blockSize = 65536;
    BuildOptions options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        // Each option that takes an argument consumes the next argv entry through value, which
        // advances i so the loop skips that entry; at the end of argv, value gives null and the
        // option reports a usage error.
        std::string arg = argv[i];
        // The argument of an option, null when there is none.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::fputs("dictbuild (Tolkara) " TOLKARA_VERSION "\n", stdout);
            return 0;
        } else if (arg == "-o" || arg == "--output") {
            const char* v = value();
            if (!v)
                return UsageError(arg + " needs a file name");
            output = v;
        } else if (arg == "--blocks") {
            const char* v = value();
            if (!v)
                return UsageError("--blocks needs a folder");
            blocksDir = v;
        } else if (arg == "--block-size") {
            const char* v = value();
            if (!v || !ParseSize(v, blockSize) || blockSize < 32) {
                return UsageError("--block-size needs a number of bytes, at least 32");
            }
        } else if (arg == "--uncompressed") {
            options.compress = false;
        } else if (arg == "--flags") {
            const char* v = value();
            char* end = nullptr;
            // strtoul in base 16 also accepts a 0x prefix, so 3F and 0x3F both work; values above
            // kAllSections are rejected before the value is narrowed to a byte.
            unsigned long flags = v ? std::strtoul(v, &end, 16) : 0;
            if (!v || !end || *end || end == v || flags > kAllSections) {
                return UsageError("--flags needs a hexadecimal value from 0 to 3F");
            }
            options.flags = static_cast<unsigned char>(flags);
        } else if (arg == "-q" || arg == "--quiet") {
            quiet = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option " + arg);
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.size() != 2)
        return UsageError("give the tables file and the entries file");
    if (output.empty())
        return UsageError("give the output file with -o");

    // Folders are rejected with their own message before any file is opened; a failing stat is
    // left for the open below to report.
    for (const std::string& input : inputs) {
        struct stat st;
        if (stat(input.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            return Error(input + " is a folder, not a lexicon file");
        }
    }
    const auto start = std::chrono::steady_clock::now();
    std::ifstream tablesIn(inputs[0], std::ios::binary);
    if (!tablesIn)
        return Error("cannot open " + inputs[0] + ": " + std::strerror(errno));
    LexTables tables;
    std::string error;
    // The tables are read in full before the entries file is opened, because the entries reader is
    // built on them.
    if (!ReadTables(tablesIn, inputs[0], tables, &error))
        return Error(error);

    std::ifstream entriesIn(inputs[1], std::ios::binary);
    if (!entriesIn)
        return Error("cannot open " + inputs[1] + ": " + std::strerror(errno));
    // The size is only for the progress line; a pipe has none.
    std::uint64_t entriesSize = 0;
    struct stat st;
    if (stat(inputs[1].c_str(), &st) == 0 && S_ISREG(st.st_mode))
        entriesSize = static_cast<std::uint64_t>(st.st_size);

    Progress progress(!quiet, entriesSize);
    DictionaryBuilder builder(tables, inputs[1]);
    EntriesReader reader(entriesIn, inputs[1], tables);
    LexLemma lemma;
    // Each lemma goes to the builder as soon as it is read; the first builder or reader error ends
    // the run before anything is written.
    while (reader.Next(lemma)) {
        if (!builder.AddLemma(lemma, &error)) {
            progress.Done();
            return Error(error);
        }
        // The progress line is refreshed only every 256 lemmas, when the low eight bits of the
        // count are zero, which keeps terminal writes infrequent.
        if ((builder.Summary().lemmas & 255) == 0) {
            progress.Update(reader.BytesRead(), builder.Summary().lemmas);
        }
    }
    if (reader.Failed()) {
        progress.Done();
        return Error(reader.Error());
    }
    // An entries file that parses but yields no lemma is treated as an error rather than producing
    // an empty container.
    if (builder.Summary().lemmas == 0) {
        progress.Done();
        return Error(inputs[1] + ": no lemmas");
    }
    progress.Message(options.compress ? "Writing and compressing..." : "Writing...");
    std::vector<unsigned char> container;
    if (!builder.Finish(options, container, &error)) {
        progress.Done();
        return Error(error);
    }
    BlockSet blocks;
    // Splitting happens before the container is written, so a split failure leaves both the output
    // file and the block folder untouched; the blocks are written only after the container.
    if (!blocksDir.empty() && !SplitIntoBlocks(container, blockSize, blocks, &error)) {
        progress.Done();
        return Error(error);
    }
    if (!WriteFileAtomically(output, container, &error)) {
        progress.Done();
        return Error(error);
    }
    if (!blocksDir.empty() && !WriteBlockFiles(blocksDir, blocks.index, blocks.blocks, &error)) {
        progress.Done();
        return Error(error);
    }
    progress.Done();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const BuildSummary& s = builder.Summary();
    // At most 20 warnings are printed, followed by a count of the rest: with 25 warnings, that is
    // 20 lines and then "5 more warnings".
    for (std::size_t i = 0; i < s.warnings.size() && i < 20; ++i) {
        std::fprintf(stderr, "dictbuild: warning: %s\n", s.warnings[i].c_str());
    }
    if (s.warnings.size() > 20) {
        std::fprintf(stderr, "dictbuild: %s more warnings\n",
                     Thousands(s.warnings.size() - 20).c_str());
    }
    // The summary goes to stdout, while progress, warnings and errors go to stderr.
    if (!quiet) {
        std::printf("Lemmas:              %s\n", Thousands(s.lemmas).c_str());
        std::printf("Forms:               %s\n", Thousands(s.forms).c_str());
        std::printf("Word tree nodes:     %s\n", Thousands(s.wordTreeNodes).c_str());
        std::printf("Ending table nodes:  %s\n", Thousands(s.endingNodes).c_str());
        std::printf("Ending trees:        %s\n", Thousands(s.endingTrees).c_str());
        std::printf("Accent sets:         %s\n", Thousands(s.accentSets).c_str());
        std::printf("Information records: %s\n", Thousands(s.infoRecords).c_str());
        std::printf("Stream:              %s bytes\n", Thousands(s.streamBytes).c_str());
        if (options.compress) {
            std::printf("Container:           %s bytes (compressed to %.1f%%, %s CLEAR codes)\n",
                        Thousands(s.containerBytes).c_str(),
                        s.streamBytes ? 100.0 * (s.containerBytes - 32) / s.streamBytes : 0.0,
                        Thousands(s.lzw.clears).c_str());
        } else {
            std::printf("Container:           %s bytes (not compressed)\n",
                        Thousands(s.containerBytes).c_str());
        }
        if (!blocksDir.empty()) {
            std::printf("Blocks:              %s in %s\n", Thousands(blocks.blocks.size()).c_str(),
                        blocksDir.c_str());
        }
        std::printf("Time:                %.2f s\n", seconds);
        std::printf("Written:             %s\n", output.c_str());
    }
    return 0;
}
