// dict-cli lookup: what the dictionary window shows for each word.
#include <cstdio>

#include "cli/cli_common.h"
#include "cli/terminal_text.h"
#include "present/result_view.h"
#include "settings/options.h"

namespace tolkara {
namespace {

const char kCommand[] = "lookup";

const char kHelp[] =
    "Usage: dict-cli lookup [options] WORD...\n"
    "\n"
    "Looks each WORD up as the dictionary window does. For every lemma that has a\n"
    "form spelled like the word it prints the title line (\"Paradigm - \" and the\n"
    "main form with its word description), the found forms (lines starting with\n"
    "\"* \") and the lemma's generated paradigm (lines starting with two blanks).\n"
    "Lemmas are separated by an empty line. Stress marks (a combining accent, an\n"
    "accented vowel, \"|\") in a WORD are ignored.\n"
    "\n"
    "What a line shows comes from the stored display options; these flags\n"
    "override them for both the found forms and the paradigm:\n"
    "      --short            short descriptions\n"
    "      --long             long descriptions\n"
    "      --word-desc        the word description on every line\n"
    "      --no-word-desc     no word description\n"
    "      --form-desc        the form description\n"
    "      --no-form-desc     no form description\n"
    "      --accents          stress marks\n"
    "      --no-accents       no stress marks\n"
    "      --rarity           the rarity of rare forms\n"
    "      --no-rarity        no rarity\n"
    "      --additional-info  end the descriptions with \";\"\n"
    "      --codes            form description codes instead of texts\n"
    "      --paradigm         the generated paradigm\n"
    "      --no-paradigm      only the found forms\n"
    "      --accent-marks     show stress as a combining acute accent (U+0301)\n"
    "                         after the vowel instead of \"|\" before it\n"
    "\n"
    "Common options:\n"
    "      --dict FILE        use this dictionary container (or folder of blocks)\n"
    "                         instead of the built-in dictionary\n"
    "      --settings FILE    read the stored options from this INI file\n"
    "  -h, --help             show this help\n"
    "\n"
    "Exit status: 0 when every word was found, 1 when a word was not found\n"
    "(\"Word not found\" on standard error), 64 on a bad argument, 66 when the\n"
    "dictionary cannot be loaded.\n";

const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = WithGlobalOptions({
        {"short", 0, false},
        {"long", 0, false},
        {"word-desc", 0, false},
        {"no-word-desc", 0, false},
        {"form-desc", 0, false},
        {"no-form-desc", 0, false},
        {"accents", 0, false},
        {"no-accents", 0, false},
        {"rarity", 0, false},
        {"no-rarity", 0, false},
        {"additional-info", 0, false},
        {"codes", 0, false},
        {"paradigm", 0, false},
        {"no-paradigm", 0, false},
        {"accent-marks", 0, false},
    });
    return specs;
}

// The flags in the order given; a later flag wins over an earlier opposite one.
void ApplyFlags(const ParsedArguments& args, ResultSettings& settings) {
    struct Switch {
        const char* Name;
        unsigned char Bit;
        bool On;
    };
    static const Switch kSwitches[] = {
        {"short", Options::kShortDesc, true},
        {"long", Options::kShortDesc, false},
        {"word-desc", Options::kWordDesc, true},
        {"no-word-desc", Options::kWordDesc, false},
        {"form-desc", Options::kFormDesc, true},
        {"no-form-desc", Options::kFormDesc, false},
        {"accents", Options::kAccents, true},
        {"no-accents", Options::kAccents, false},
        {"rarity", Options::kRarity, true},
        {"no-rarity", Options::kRarity, false},
        {"additional-info", Options::kAdditionalInfo, true},
        {"codes", Options::kCodes, true},
    };
    for (const std::string& name : args.Order) {
        if (name == "paradigm")
            settings.GenerateForms = true;
        else if (name == "no-paradigm")
            settings.GenerateForms = false;
        for (const Switch& s : kSwitches) {
            if (name != s.Name)
                continue;
            auto set = [&s](unsigned char& flags) {
                flags = static_cast<unsigned char>(s.On ? (flags | s.Bit) : (flags & ~s.Bit));
            };
            set(settings.FoundFlags);
            set(settings.GeneratedFlags);
        }
    }
}

}  // namespace

int RunLookup(const std::vector<std::string>& argv) {
    ParsedArguments args;
    if (int status = ParseCommand(kCommand, argv, Specs(), kHelp, args); status != kContinue)
        return status;
    std::string error;
    if (args.Positional.empty())
        return UsageError(kCommand, "no word given");

    // Every word is checked before anything is loaded or printed.
    std::vector<std::string> words;
    for (const std::string& arg : args.Positional) {
        std::string word;
        if (!TerminalWordToCp1251(arg, word, error))
            return UsageError(kCommand, "'" + arg + "': " + error);
        if (word.empty())
            return UsageError(kCommand, "'" + arg + "': not a word");
        if (word.size() > 512)
            return UsageError(kCommand,
                              "'" + arg.substr(0, 40) + "...': longer than 512 characters");
        words.push_back(word);
    }

    if (int status = PrepareCommand(kCommand, args, true))
        return status;
    const Options& options = Options::GetInstance();
    ResultSettings settings;
    settings.FoundFlags = options.FoundFlags();
    settings.GeneratedFlags = options.GeneratedFlags();
    settings.GenerateForms = options.GenerateForms();
    ApplyFlags(args, settings);
    const StressStyle style =
        args.Has("accent-marks") ? StressStyle::kCombiningMark : StressStyle::kBar;

    int status = kExitOk;
    bool first = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::vector<LemmaResult> views = LookUpWord(words[i], settings);
        if (views.empty()) {
            Report("", "Word not found: " + args.Positional[i], kExitNotFound);
            status = kExitNotFound;
            continue;
        }
        for (const LemmaResult& view : views) {
            if (!first)
                WriteLine("");
            first = false;
            WriteLine(Cp1251LineToTerminal(view.DisplayTitle(), style));
            for (const FormRow& row : view.Found)
                WriteLine("* " + Cp1251LineToTerminal(row.Line, style));
            for (const FormRow& row : view.Generated)
                WriteLine("  " + Cp1251LineToTerminal(row.Line, style));
        }
        std::fflush(stdout);
    }
    return FinishOutput(kCommand, status);
}

}  // namespace tolkara
