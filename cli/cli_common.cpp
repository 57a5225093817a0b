/*
 * Shared steps of every subcommand, in order: ParseCommand parses the arguments and answers
 * --help, PrepareCommand applies the global options and loads the stored settings and the
 * dictionary, the command writes with WriteLine, and FinishOutput checks standard output. Report
 * and UsageError print to standard error and return the status, so callers can return their result
 * directly.
 */
#include "cli/cli_common.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "cli/dictionary_source.h"
#include "cli/terminal_indicator.h"
#include "settings/options.h"
#include "settings/reg_config_file.h"

namespace tolkara {

const char kProgram[] = "dict-cli";

const std::vector<OptionSpec>& GlobalOptions() {
    static const std::vector<OptionSpec> specs = {
        {"dict", 0, true},
        {"settings", 0, true},
        {"help", 'h', false},
    };
    return specs;
}

std::vector<OptionSpec> WithGlobalOptions(std::vector<OptionSpec> specs) {
    // These are appended after the command's own specs, and the parser takes the first spec with a
    // matching name, so a command entry of the same name wins.
    for (const OptionSpec& spec : GlobalOptions())
        specs.push_back(spec);
    return specs;
}

int Report(const std::string& command, const std::string& message, int status) {
    // Flushing first keeps earlier output ahead of the message when both streams reach the same
    // terminal.
    std::fflush(stdout);
    if (command.empty())
        std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    else
        std::fprintf(stderr, "%s: %s: %s\n", kProgram, command.c_str(), message.c_str());
    return status;
}

int UsageError(const std::string& command, const std::string& message) {
    Report(command, message, kExitUsage);
    if (command.empty())
        std::fprintf(stderr, "Try '%s --help'.\n", kProgram);
    else
        std::fprintf(stderr, "Try '%s %s --help'.\n", kProgram, command.c_str());
    return kExitUsage;
}

int PrepareCommand(const std::string& command, const ParsedArguments& args, bool withProgress) {
    if (args.Has("settings")) {
        // An empty name would quietly fall back to the user's own settings.
        if (args.Value("settings").empty())
            return UsageError(command, "option '--settings' needs a file name");
        // The store is replaced when it is written: it must never be a device or a pipe.
        struct stat info {};
        // A name that does not exist yet passes, since stat fails for it; only an existing file of
        // another kind is refused.
        if (::stat(args.Value("settings").c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return UsageError(command, "'" + args.Value("settings") + "' is not a settings file");
        TRegConfigFile::SetFileName(QString::fromLocal8Bit(args.Value("settings").c_str()));
    }
    Options::GetInstance().Load();

    std::unique_ptr<TerminalIndicator> indicator;
    if (withProgress && TerminalIndicator::StandardErrorIsTerminal())
        indicator = std::make_unique<TerminalIndicator>();
    std::string error;
    const std::string path = args.Has("dict") ? args.Value("dict") : std::string();
    // An empty path means the built-in dictionary, so an explicitly empty --dict is refused rather
    // than silently falling back to it.
    if (args.Has("dict") && path.empty()) {
        return UsageError(command, "option '--dict' needs a file name");
    }
    const bool loaded = LoadDictionary(path, indicator.get(), error);
    // The indicator is destroyed as soon as loading ends, before any command output.
    indicator.reset();
    if (!loaded)
        return Report(command, error, kExitNoDictionary);
    return kExitOk;
}

void WriteLine(const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

int ParseCommand(const std::string& command, const std::vector<std::string>& argv,
                 const std::vector<OptionSpec>& specs, const char* help, ParsedArguments& args) {
    std::string error;
    if (!ParseArguments(argv, specs, args, error))
        return UsageError(command, error);
    if (args.Has("help")) {
        std::fputs(help, stdout);
        // Help goes to standard output, so a failed write is still reported with kExitOutputError.
        return FinishOutput(command, kExitOk);
    }
    return kContinue;
}

int FinishOutput(const std::string& command, int status) {
    // ferror also catches a write that failed earlier, for example in WriteLine, whose results are
    // not checked there.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Report(command, std::string("cannot write the output: ") + std::strerror(errno),
                      kExitOutputError);
    return status;
}

}  // namespace tolkara
