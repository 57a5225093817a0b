// dict-cli: the dictionary and the text analyses from the command line.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "textutil/temp_files.h"
#include "tolkara_version.h"

namespace {

const char kHelp[] =
    "Usage: dict-cli [--dict FILE] [--settings FILE] COMMAND [options] [arguments]\n"
    "\n"
    "The Bulgarian spelling and pronunciation dictionary from the command line.\n"
    "Text on the terminal is UTF-8.\n"
    "\n"
    "Commands:\n"
    "  lookup WORD...                 the lemmas, found forms and paradigms of words\n"
    "                                 (\"-\" reads words from standard input)\n"
    "  suggest WORD...                the words closest to a misspelt word\n"
    "  list [LETTER]                  the alphabetical word list of a letter\n"
    "  stats                          word, form and node counts\n"
    "  analyze TYPE SOURCE DEST       run a text analysis over a file\n"
    "\n"
    "Options (accepted by every command):\n"
    "      --dict FILE        use this dictionary container (or a folder of numbered\n"
    "                         blocks) instead of the built-in dictionary\n"
    "      --settings FILE    keep the settings in this INI file instead of the\n"
    "                         user's (also TOLKARA_SETTINGS_FILE)\n"
    "  -h, --help             show this help; 'dict-cli COMMAND --help' for a command\n"
    "      --version          show the version and exit\n"
    "\n"
    "Exit status: 0 on success; 1 a word or letter not found; 1 to 3 the result\n"
    "codes of an analysis; 64 a bad argument; 66 the dictionary cannot be loaded;\n"
    "74 the output cannot be written.\n";

struct Command {
    const char* Name;
    int (*Run)(const std::vector<std::string>&);
};

const Command kCommands[] = {
    {"lookup", tolkara::RunLookup},   {"list", tolkara::RunList},
    {"stats", tolkara::RunStats},     {"suggest", tolkara::RunSuggest},
    {"analyze", tolkara::RunAnalyze},
};

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    // Ctrl+C, a closed pipe or a kill must not leave the run's temporary files behind.
    tolkara::RemoveTempFilesOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);

    // Global options may stand before the command; they are handed on to it.
    std::vector<std::string> before;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kHelp, stdout);
            return tolkara::FinishOutput("", tolkara::kExitOk);
        }
        if (arg == "--version") {
            std::fputs("dict-cli (Tolkara) " TOLKARA_VERSION "\n", stdout);
            return tolkara::FinishOutput("", tolkara::kExitOk);
        }
        if (arg == "--dict" || arg == "--settings") {
            if (i + 1 >= args.size())
                return tolkara::UsageError("", "option '" + arg + "' needs a value");
            before.push_back(arg);
            before.push_back(args[++i]);
            continue;
        }
        if (arg.rfind("--dict=", 0) == 0 || arg.rfind("--settings=", 0) == 0) {
            before.push_back(arg);
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-')
            return tolkara::UsageError("", "unknown option '" + arg + "'");
        break;
    }
    if (i >= args.size())
        return tolkara::UsageError("", "no command given");

    const std::string name = args[i];
    for (const Command& command : kCommands) {
        if (name == command.Name) {
            std::vector<std::string> rest(before);
            rest.insert(rest.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            return command.Run(rest);
        }
    }
    return tolkara::UsageError("", "unknown command '" + name + "'");
}
