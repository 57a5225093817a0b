#pragma once
// What the subcommands of dict-cli share: exit statuses, error reporting, the global
// options and loading the dictionary.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace tolkara {

// Exit statuses besides the analyses' result codes (1 to 3).
enum ExitStatus {
    kExitOk = 0,
    kExitNotFound = 1,       // lookup: a word not found; list: no such letter
    kExitUsage = 64,         // a bad argument
    kExitNoDictionary = 66,  // the dictionary cannot be loaded
    kExitOutputError = 74,   // standard output (or a settings file) cannot be written
};

extern const char kProgram[];

// The options every command accepts.
const std::vector<OptionSpec>& GlobalOptions();
// Specs of a command followed by the global ones.
std::vector<OptionSpec> WithGlobalOptions(std::vector<OptionSpec> specs);

// "dict-cli: COMMAND: message" on standard error; returns status.
int Report(const std::string& command, const std::string& message, int status);
// The same and a hint to the command's help; returns kExitUsage.
int UsageError(const std::string& command, const std::string& message);

// Value of ParseCommand when the command goes on to run.
constexpr int kContinue = -1;
// Parses a command's arguments and answers --help. Returns kContinue when the command
// should run, else the exit status (a usage error, or 0 after printing the help).
int ParseCommand(const std::string& command, const std::vector<std::string>& argv,
                 const std::vector<OptionSpec>& specs, const char* help, ParsedArguments& args);

// Applies --settings and --dict and loads the stored options and the dictionary;
// kExitOk, or the status of the error it reported.
int PrepareCommand(const std::string& command, const ParsedArguments& args, bool withProgress);

// Writes a line of UTF-8 text to standard output.
void WriteLine(const std::string& utf8);
// Checks that standard output took everything; reports and returns kExitOutputError
// when it did not, else status.
int FinishOutput(const std::string& command, int status);

int RunLookup(const std::vector<std::string>& args);
int RunList(const std::vector<std::string>& args);
int RunStats(const std::vector<std::string>& args);
int RunAnalyze(const std::vector<std::string>& args);
int RunSuggest(const std::vector<std::string>& args);

}  // namespace tolkara
