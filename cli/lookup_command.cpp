// dict-cli lookup: what the dictionary window shows for each word.
#include <cstdio>

#include "cli/cli_common.h"
#include "cli/lookup_output.h"
#include "cli/output_format.h"
#include "cli/terminal_text.h"
#include "present/query.h"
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
    "main form with its word description, then where its stress comes from), the\n"
    "found forms (lines starting with \"* \") and the lemma's generated paradigm\n"
    "(lines starting with two blanks). Lemmas are separated by an empty line.\n"
    "\n"
    "A WORD of \"-\" reads words from standard input, one a line, and answers each\n"
    "as it comes (empty lines are skipped). Stress marks (a combining accent, an\n"
    "accented vowel, \"|\") and blanks around a word are ignored; a word in Latin\n"
    "letters (kniga, chovek) is read as Cyrillic. A word with \"*\" (any letters) or\n"
    "\"?\" (one letter) lists the forms of the dictionary that match it (e.g.\n"
    "'сто*', '*ост'). A word that is not found gets suggestions on standard error.\n"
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
    "      --format FORMAT    text (the default), tsv (one line per form: word,\n"
    "                         lemma, found|paradigm, form, description, rarity,\n"
    "                         stress source) or json (one object a line per word;\n"
    "                         docs/dict-cli-json.md)\n"
    "      --limit N          list at most N forms for a pattern (default 50)\n"
    "      --suggestions N    at most N suggestions for a word not found (default 5;\n"
    "                         0 for none)\n"
    "\n"
    "Common options:\n"
    "      --dict FILE        use this dictionary container (or folder of blocks)\n"
    "                         instead of the built-in dictionary\n"
    "      --settings FILE    read the stored options from this INI file\n"
    "  -h, --help             show this help\n"
    "\n"
    "Exit status: 0 when every word was found, 1 when a word was not found\n"
    "(\"Word not found\" on standard error) or a pattern matched nothing, 64 on a bad\n"
    "argument, 66 when the dictionary cannot be loaded.\n";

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
        FormatOption(),
        {"limit", 0, true},
        {"suggestions", 0, true},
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
    LookupOutput out;
    if (!ParseFormat(args, out.Format, error))
        return UsageError(kCommand, error);
    long limit = 50, suggestions = 5;
    if (args.Has("limit") && !ParseInteger(args.Value("limit"), 1, 100000, limit))
        return UsageError(kCommand, "'--limit' needs a number from 1 to 100000");
    if (args.Has("suggestions") && !ParseInteger(args.Value("suggestions"), 0, 100, suggestions))
        return UsageError(kCommand, "'--suggestions' needs a number from 0 to 100");
    out.Limit = static_cast<std::size_t>(limit);
    out.Suggestions = static_cast<std::size_t>(suggestions);

    // The words given on the command line are checked before anything is loaded.
    for (const std::string& arg : args.Positional) {
        Query query;
        if (arg != "-" && !ParseQuery(arg, query, error))
            return UsageError(kCommand, "'" + arg.substr(0, 40) + "': " + error);
    }

    if (int status = PrepareCommand(kCommand, args, true))
        return status;
    const Options& options = Options::GetInstance();
    out.Settings.FoundFlags = options.FoundFlags();
    out.Settings.GeneratedFlags = options.GeneratedFlags();
    out.Settings.GenerateForms = options.GenerateForms();
    ApplyFlags(args, out.Settings);
    out.Style = args.Has("accent-marks") ? StressStyle::kCombiningMark : StressStyle::kBar;

    const int status =
        AnswerWords(args.Positional, [&out](const std::string& word) { return out.Answer(word); });
    return FinishOutput(kCommand, status);
}

}  // namespace tolkara
