// dict-cli list: the alphabetical word list of one letter.
#include <cstdio>

#include "cli/cli_common.h"
#include "cli/output_format.h"
#include "cli/terminal_text.h"
#include "engine/tree_dictionary.h"
#include "present/dictionary_text.h"
#include "present/lemma_note.h"
#include "present/word_list.h"
#include "settings/options.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

const char kCommand[] = "list";

const char kHelp[] =
    "Usage: dict-cli list [options] [LETTER]\n"
    "\n"
    "Prints the alphabetical list of the lemmas that begin with LETTER, as the\n"
    "alphabet window shows it: a heading line, then one line per lemma with three\n"
    "tab-separated columns, the main form (with the rest of a multi-word lemma),\n"
    "\"Grammar\" (the word description) and \"Comments\" (the additional word\n"
    "information). Without LETTER it prints the letters of the dictionary.\n"
    "\n"
    "Options:\n"
    "      --short            short word descriptions (the stored default)\n"
    "      --long             long word descriptions\n"
    "      --accent-marks     show stress (when the found-forms display options\n"
    "                         include accents) as a combining acute accent\n"
    "      --no-header        leave out the heading line\n"
    "      --format FORMAT    text or tsv (both as above), or json: one object\n"
    "                         with the letter and its words (docs/dict-cli-json.md)\n"
    "\n"
    "Common options:\n"
    "      --dict FILE        use this dictionary container (or folder of blocks)\n"
    "      --settings FILE    read the stored options from this INI file\n"
    "  -h, --help             show this help\n"
    "\n"
    "Exit status: 0 on success, 1 when the dictionary has no such letter, 64 on a\n"
    "bad argument, 66 when the dictionary cannot be loaded.\n";

const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = WithGlobalOptions({
        {"short", 0, false},
        {"long", 0, false},
        {"accent-marks", 0, false},
        {"no-header", 0, false},
        FormatOption(),
    });
    return specs;
}

}  // namespace

int RunList(const std::vector<std::string>& argv) {
    ParsedArguments args;
    if (int status = ParseCommand(kCommand, argv, Specs(), kHelp, args); status != kContinue)
        return status;
    std::string error;
    if (args.Positional.size() > 1)
        return UsageError(kCommand, "unexpected argument '" + args.Positional[1] + "'");
    OutputFormat format;
    if (!ParseFormat(args, format, error))
        return UsageError(kCommand, error);
    std::string letter;
    if (!args.Positional.empty()) {
        const std::string& arg = args.Positional[0];
        if (!TerminalWordToCp1251(arg, letter, error))
            return UsageError(kCommand, "'" + arg + "': " + error);
        if (letter.size() != 1)
            return UsageError(kCommand, "'" + arg + "': not a single letter");
    }

    if (int status = PrepareCommand(kCommand, args, true))
        return status;
    if (letter.empty()) {
        const std::string letters = DictionaryToCaller(WordListLetters());
        if (format == OutputFormat::kJson) {
            std::vector<std::string> items;
            for (char c : letters)
                items.push_back(JsonText(std::string(1, c)));
            WriteLine(JsonObject().Raw("letters", JsonArray(items)).Str());
        } else {
            WriteLine(Cp1251ToUtf8(letters));
        }
        return FinishOutput(kCommand, kExitOk);
    }

    const char c = CallerLetterToDictionary(letter[0]);

    const Options& options = Options::GetInstance();
    WordListSettings settings;
    settings.ShortDescriptions = options.ShortWordListDesc();
    for (const std::string& name : args.Order) {
        if (name == "short")
            settings.ShortDescriptions = true;
        else if (name == "long")
            settings.ShortDescriptions = false;
    }
    const bool marks = args.Has("accent-marks");
    // Stress shows in the list only with the accents of the found forms and the
    // accented display (here: --accent-marks).
    settings.Accents =
        (options.FoundFlags() & Options::kAccents) != 0 && (options.AccentedFont() || marks);
    const StressStyle style = marks ? StressStyle::kCombiningMark : StressStyle::kBar;

    std::vector<WordListRow> rows;
    if (!FillWordList(c, settings, rows))
        return Report(kCommand,
                      "the dictionary has no words beginning with '" + args.Positional[0] + "'",
                      kExitNotFound);
    if (format == OutputFormat::kJson) {
        std::vector<std::string> words;
        for (const WordListRow& row : rows)
            words.push_back(
                JsonObject()
                    .Raw("word", JsonString(Cp1251LineToTerminal(row.Word, style)))
                    .Text("grammar", row.Grammar)
                    .Text("comments", row.Comments)
                    .Raw("stress_source",
                         JsonString(StressSourceName(StressNoteOf(row.Lemma).Source)))
                    .Raw("forms_source", JsonString(FormsSourceName(FormsNoteOf(row.Lemma).Source)))
                    .Str());
        WriteLine(JsonObject()
                      .Text("letter", std::string(1, DictionaryLetterToCaller(c)))
                      .Raw("words", JsonArray(words))
                      .Str());
        return FinishOutput(kCommand, kExitOk);
    }
    if (!args.Has("no-header"))
        WriteLine("Word\tGrammar\tComments");
    for (const WordListRow& row : rows)
        WriteLine(Cp1251LineToTerminal(row.Word, style) + "\t" + Cp1251ToUtf8(row.Grammar) + "\t" +
                  Cp1251ToUtf8(row.Comments));
    return FinishOutput(kCommand, kExitOk);
}

}  // namespace tolkara
