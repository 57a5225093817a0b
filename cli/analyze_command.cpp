// dict-cli analyze: one of the six text analyses over a file, standard input or output.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <set>

#include "analysis/analyze_info.h"
#include "analysis/base_analyzer.h"
#include "analysis/line_ends.h"
#include "cli/cli_common.h"
#include "cli/flag_options_editor.h"
#include "cli/terminal_indicator.h"
#include "config/config_names.h"
#include "settings/reg_config_file.h"
#include "textio/encoding_guess.h"
#include "textio/word_prompt.h"
#include "textutil/cp1251.h"
#include "textutil/temp_files.h"

namespace tolkara {
namespace {

const char kCommand[] = "analyze";

const char kHelp[] =
    "Usage: dict-cli analyze [options] TYPE SOURCE DEST\n"
    "\n"
    "Runs a text analysis over SOURCE and writes the result to DEST (\"-\" for\n"
    "standard input or output). TYPE is the analysis' number or name:\n"
    "  0  text        \"Text analysis\": the text annotated word by word\n"
    "  1  frequency   \"Word frequency\": how often each lemma occurs\n"
    "  2  occurrences \"Words occurances\": the unknown (or known) words with lines\n"
    "  3  latin       \"Latin conversion\": Bulgarian typed in Latin letters to Cyrillic\n"
    "  4  groups      \"Word group frequency\": counts by grammatical group\n"
    "  5  forms       \"All word forms\": the paradigm of every word\n"
    "\n"
    "Options not given are taken from the stored analysis settings; --save stores\n"
    "the options of this run (and the file names) as the new settings.\n"
    "\n"
    "Encodings (not for latin): none, dos, dos-russian, windows, latin, utf-8 (or\n"
    "0 to 5); \"none\" and \"windows\" both mean code page 1251.\n"
    "      --input-encoding ENC     the encoding of SOURCE\n"
    "      --output-encoding ENC    the encoding of DEST\n"
    "text:\n"
    "      --[no-]forms-info        the descriptions of each known word\n"
    "      --[no-]main-forms        the main form of each lemma\n"
    "      --[no-]additional-info   the additional word information\n"
    "      --[no-]unknown-words     mark unknown words\n"
    "      --[no-]statistics        word statistics at the end\n"
    "      --desc code|short|long   which description texts to write\n"
    "frequency:\n"
    "      --sort none|word|hits|unique-hits\n"
    "      --ascending, --descending\n"
    "occurrences:\n"
    "      --known, --unknown       list the known or the unknown words\n"
    "      --[no-]main-forms-only   only main forms count as known\n"
    "      --[no-]sort-words        sort the words\n"
    "      --[no-]line-numbers      the line of each occurrence\n"
    "      --[no-]duplicates        every occurrence, not only the first\n"
    "latin, groups:\n"
    "      --prompt                 ask about ambiguous and unknown words on the\n"
    "                               terminal (standard input must be a terminal)\n"
    "      --no-prompt              never ask\n"
    "\n"
    "      --line-ends lf|crlf      the line ends of the result: CR LF in files\n"
    "                               unless the stored setting says LF, LF on\n"
    "                               standard output (LF turns every CR LF into LF)\n"
    "      --save                   store the options as the analysis settings\n"
    "Common options:\n"
    "      --dict FILE              use this dictionary container\n"
    "      --settings FILE          keep the settings in this INI file\n"
    "  -h, --help                   show this help\n"
    "\n"
    "Progress is shown on standard error when it is a terminal.\n"
    "Exit status: 0 done; 1 \"Analyze not defined yet\"; 2 \"Cannot open source\n"
    "file\" (also an empty source); 3 \"Cannot open destination file\"; 64 a bad\n"
    "argument; 66 the dictionary cannot be loaded; 74 the output cannot be written.\n";

const char* const kShortNames[] = {"text", "frequency", "occurrences", "latin", "groups", "forms"};

// Options and the analyses they belong to (-1: every analysis that takes encodings).
struct AnalysisOption {
    OptionSpec Spec;
    int Type;
};

const std::vector<AnalysisOption>& AnalysisOptions() {
    static const std::vector<AnalysisOption> options = {
        {{"input-encoding", 0, true}, -1},
        {{"output-encoding", 0, true}, -1},
        {{"save", 0, false}, -2},
        {{"line-ends", 0, true}, -2},
        {{"forms-info", 0, false}, 0},
        {{"no-forms-info", 0, false}, 0},
        {{"main-forms", 0, false}, 0},
        {{"no-main-forms", 0, false}, 0},
        {{"additional-info", 0, false}, 0},
        {{"no-additional-info", 0, false}, 0},
        {{"unknown-words", 0, false}, 0},
        {{"no-unknown-words", 0, false}, 0},
        {{"statistics", 0, false}, 0},
        {{"no-statistics", 0, false}, 0},
        {{"desc", 0, true}, 0},
        {{"sort", 0, true}, 1},
        {{"ascending", 0, false}, 1},
        {{"descending", 0, false}, 1},
        {{"known", 0, false}, 2},
        {{"unknown", 0, false}, 2},
        {{"main-forms-only", 0, false}, 2},
        {{"no-main-forms-only", 0, false}, 2},
        {{"sort-words", 0, false}, 2},
        {{"no-sort-words", 0, false}, 2},
        {{"line-numbers", 0, false}, 2},
        {{"no-line-numbers", 0, false}, 2},
        {{"duplicates", 0, false}, 2},
        {{"no-duplicates", 0, false}, 2},
        {{"prompt", 0, false}, 34},
        {{"no-prompt", 0, false}, 34},
    };
    return options;
}

std::vector<OptionSpec> Specs() {
    std::vector<OptionSpec> specs;
    for (const AnalysisOption& option : AnalysisOptions())
        specs.push_back(option.Spec);
    return WithGlobalOptions(specs);
}

bool Applies(const AnalysisOption& option, int type, BaseAnalyzer& analyzer) {
    switch (option.Type) {
        case -2:
            return true;
        case -1:
            return std::strcmp(option.Spec.Name, "input-encoding") == 0 ? analyzer.CanSetInConv()
                                                                        : analyzer.CanSetOutConv();
        case 34:
            return type == 3 || type == 4;
        default:
            return option.Type == type;
    }
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The analysis by number, short name or the name the program shows.
int FindType(const std::string& text, AnalyzeInfoArray& list) {
    long number = 0;
    if (ParseInteger(text, 0, list.Size - 1, number))
        return static_cast<int>(number);
    const std::string wanted = Lower(text);
    for (int i = 0; i < list.Size; ++i) {
        if (wanted == kShortNames[i] || wanted == Lower(list[i]->Name))
            return i;
    }
    return -1;
}

bool ParseEncoding(const std::string& text, JConv::Type& type) {
    static const struct {
        const char* Name;
        JConv::Type Type;
    } kNames[] = {
        {"none", JConv::NoConv},        {"no-conversion", JConv::NoConv},
        {"dos", JConv::DOSCyr},         {"dos-cyrillic", JConv::DOSCyr},
        {"dos-russian", JConv::DOSRus}, {"windows", JConv::WinCyr},
        {"cp1251", JConv::WinCyr},      {"windows-1251", JConv::WinCyr},
        {"latin", JConv::LatinCyr},     {"utf-8", JConv::UTF8},
        {"utf8", JConv::UTF8},
    };
    long number = 0;
    if (ParseInteger(text, 0, JConv::TypeCount - 1, number)) {
        type = static_cast<JConv::Type>(number);
        return true;
    }
    const std::string wanted = Lower(text);
    for (const auto& entry : kNames) {
        if (wanted == entry.Name) {
            type = entry.Type;
            return true;
        }
    }
    return false;
}

// Applies the options given, in order; false with a message naming the bad one.
bool ApplyOptions(const ParsedArguments& args, BaseAnalyzer& analyzer, std::string& error) {
    for (const std::string& name : args.Order) {
        const std::string value = args.Values.at(name);
        if (name == "input-encoding" || name == "output-encoding") {
            JConv::Type encoding;
            if (!ParseEncoding(value, encoding)) {
                error = "unknown encoding '" + value + "' for '--" + name + "'";
                return false;
            }
            (name == "input-encoding" ? analyzer.InputConvType : analyzer.OutputConvType) =
                encoding;
        }
    }
    // The analysis takes its own options from the flags, as it takes them from its
    // option dialog in the desktop program.
    FlagOptionsEditor editor(args);
    analyzer.Edit(&editor);
    error = editor.Error();
    return error.empty();
}

// A file name for a run: the name given, or a temporary file standing in for
// standard input or output. The temporary file is removed at the end.
class RunFile {
  public:
    ~RunFile() {
        if (!temporary_.empty()) {
            std::remove(temporary_.c_str());
            ForgetTempFile(temporary_.c_str());
        }
    }
    bool MakeTemporary(std::string& error) {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/dict-cli-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            error = "cannot create a temporary file in " + pattern.substr(0, pattern.rfind('/')) +
                    ": " + std::strerror(errno);
            return false;
        }
        ::close(fd);
        temporary_ = name.data();
        RegisterTempFile(temporary_.c_str());
        return true;
    }
    const std::string& Temporary() const { return temporary_; }

  private:
    std::string temporary_;
};

// The file-name history of the Analyze dialog (section "Analyze": the last name under
// `key`, the ten recent ones under key0 .. key9), updated as the dialog does.
void RememberFileName(TConfigFile& store, const std::string& key, const std::string& path) {
    std::size_t bad = 0;
    const std::string name = Utf8ToCp1251(path, '?', &bad);
    if (bad != 0 || name.empty() || name.size() > 260)
        return;  // the store holds code page 1251 names of up to 260 characters
    store.WriteString("Analyze", key, name);
    std::vector<std::string> items;
    for (int i = 0; i < 10; ++i)
        items.push_back(store.ReadString("Analyze", key + std::to_string(i), ""));
    for (const std::string& item : items)
        if (item == name)
            return;
    store.WriteString("Analyze", key + "0", name);
    for (int j = 0; j < 9; ++j)
        store.WriteString("Analyze", key + std::to_string(j + 1), items[j]);
}

}  // namespace

int RunAnalyze(const std::vector<std::string>& argv) {
    ParsedArguments args;
    if (int status = ParseCommand(kCommand, argv, Specs(), kHelp, args); status != kContinue)
        return status;
    std::string error;
    if (args.Positional.size() < 3)
        return UsageError(kCommand, args.Positional.empty()       ? "no analysis type given"
                                    : args.Positional.size() == 1 ? "no source file given"
                                                                  : "no destination file given");
    if (args.Positional.size() > 3)
        return UsageError(kCommand, "unexpected argument '" + args.Positional[3] + "'");
    const std::string& source = args.Positional[1];
    const std::string& destination = args.Positional[2];

    std::unique_ptr<AnalyzeInfoArray> list(CreateAnalyzeInfoArray());
    const int type = FindType(args.Positional[0], *list);
    if (type < 0)
        return UsageError(kCommand, "unknown analysis type '" + args.Positional[0] + "'");
    AnalyzeInfo& info = *(*list)[type];
    if (!info.Analyzer)
        return Report(kCommand, "Analyze not defined yet", BaseAnalyzer::NotDefined);
    for (const std::string& name : args.Order) {
        for (const AnalysisOption& option : AnalysisOptions()) {
            if (name == option.Spec.Name && !Applies(option, type, *info.Analyzer))
                return UsageError(kCommand, "option '--" + name + "' does not apply to \"" +
                                                std::string(info.Name) + "\"");
        }
    }
    bool prompt = false;
    for (const std::string& name : args.Order) {
        if (name == "prompt")
            prompt = true;
        else if (name == "no-prompt")
            prompt = false;
    }
    if (prompt && source == "-")
        return UsageError(kCommand, "'--prompt' needs the terminal: the source cannot be '-'");

    if (int status = PrepareCommand(kCommand, args, true))
        return status;
    LineEnds lineEnds = LineEnds::Lf;  // standard output, unless asked otherwise
    const bool lineEndsGiven = args.Has("line-ends");
    if (lineEndsGiven && !ParseLineEnds(args.Value("line-ends"), lineEnds))
        return UsageError(kCommand, "unknown line ends '" + args.Value("line-ends") +
                                        "' for '--line-ends' (lf or crlf)");

    // The stored settings are the defaults; the options given override them. A fresh
    // installation reads and writes files in the locale's encoding.
    SetDefaultEncodings(*list, LocaleFileEncoding());
    {
        TRegConfigFile store(_AnalyzeConfigName);
        list->Load(store);
        if (!lineEndsGiven && destination != "-")
            lineEnds = LoadLineEnds(store);
    }
    list->SetCurrent(type);
    if (!ApplyOptions(args, *info.Analyzer, error))
        return UsageError(kCommand, error);
    if (args.Has("save")) {
        TRegConfigFile store(_AnalyzeConfigName);
        list->Save(store);
        if (lineEndsGiven)
            SaveLineEnds(store, lineEnds);
        if (source != "-")
            RememberFileName(store, "SourceFile", source);
        if (destination != "-")
            RememberFileName(store, "DestFile", destination);
        if (!store.Sync(error))
            return Report(kCommand, "cannot save the settings: " + error, kExitOutputError);
    }

    RunFile input;
    RunFile output;
    std::string sourceName = source;
    std::string destinationName = destination;
    if (source == "-") {
        if (!input.MakeTemporary(error))
            return Report(kCommand, error, BaseAnalyzer::SourceError);
        std::FILE* file = std::fopen(input.Temporary().c_str(), "wb");
        const bool copied = file && CopyWithLineEnds(stdin, file, LineEnds::CrLf);
        if (!file || std::fclose(file) != 0 || !copied)
            return Report(kCommand, "cannot read standard input", BaseAnalyzer::SourceError);
        sourceName = input.Temporary();
    }
    if (destination == "-") {
        if (!output.MakeTemporary(error))
            return Report(kCommand, error, kExitOutputError);
        destinationName = output.Temporary();
    }

    std::unique_ptr<StreamWordPrompt> terminalPrompt;
    if (prompt) {
        if (isatty(STDIN_FILENO))
            terminalPrompt = std::make_unique<StreamWordPrompt>(std::cin, std::cerr);
        else
            Report(kCommand, "standard input is not a terminal: words are not asked about", 0);
    }
    std::unique_ptr<TerminalIndicator> indicator;
    if (TerminalIndicator::StandardErrorIsTerminal()) {
        indicator = std::make_unique<TerminalIndicator>();
        indicator->SetHeading(Utf8ToCp1251(source == "-" ? "standard input" : source).c_str());
    }
    const std::string sourceLabel = source == "-" ? "standard input" : source;
    if (info.Analyzer->CanSetInConv() &&
        ShouldReadAsUtf8(info.Analyzer->InputConvType, sourceName.c_str())) {
        JConv names(JConv::NoConv, JConv::NoConv);
        Report(kCommand,
               "warning: " + sourceLabel + " looks like UTF-8 text but is read as \"" +
                   names.GetConvName(info.Analyzer->InputConvType) +
                   "\" (try --input-encoding utf-8)",
               0);
    }
    const int result = info.Perform(sourceName.c_str(), destinationName.c_str(),
                                    terminalPrompt.get(), indicator.get());
    indicator.reset();
    const BaseAnalyzer::Outcome& outcome = info.Analyzer->LastOutcome();

    switch (result) {
        case BaseAnalyzer::Done:
            if (outcome.Lost > 0)
                Report(kCommand,
                       "warning: " + std::to_string(outcome.Lost) + " characters of " +
                           sourceLabel + " cannot be represented and were written as '?'",
                       0);
            break;
        case BaseAnalyzer::NotDefined:
            return Report(kCommand, "Analyze not defined yet", result);
        case BaseAnalyzer::SourceError:
            return Report(kCommand, "Cannot open source file: " + source, result);
        case BaseAnalyzer::DestinationError:
            if (outcome.WriteFailed) {
                // The reason follows the file's name; standard output has no name of its own.
                const std::string reason = outcome.Error.substr(
                    std::min(outcome.Error.size(), destinationName.size() + 2));
                return Report(
                    kCommand,
                    "cannot write " +
                        (destination == "-" ? std::string("standard output") : destination) + ": " +
                        reason,
                    kExitOutputError);
            }
            return Report(kCommand, "Cannot open destination file: " + destination, result);
        default:
            return Report(kCommand, "the analysis ended with code " + std::to_string(result),
                          result);
    }
    if (destination == "-") {
        std::FILE* file = std::fopen(destinationName.c_str(), "rb");
        const bool copied =
            file && CopyWithLineEnds(file, stdout, lineEnds) && std::fflush(stdout) == 0;
        if (file)
            std::fclose(file);
        if (!copied)
            return Report(
                kCommand,
                std::string("cannot write the result to standard output: ") + std::strerror(errno),
                kExitOutputError);
    } else if (!ApplyLineEnds(destinationName, lineEnds, error)) {
        return Report(kCommand, error, kExitOutputError);
    }
    return FinishOutput(kCommand, kExitOk);
}

}  // namespace tolkara
