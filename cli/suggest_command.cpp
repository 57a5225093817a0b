// dict-cli suggest: the forms of the dictionary closest to a word.
#include <algorithm>
#include <cstdio>

#include "cli/cli_common.h"
#include "cli/output_format.h"
#include "present/form_index.h"
#include "present/frequency_rank.h"
#include "present/query.h"
#include "present/suggest.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

const char kCommand[] = "suggest";

const char kHelp[] =
    "Usage: dict-cli suggest [options] WORD...\n"
    "\n"
    "Suggests the forms of the dictionary within two edits of each WORD (a letter\n"
    "missing, extra or wrong, two letters swapped; е/я, ъ/а, и/й, doubled letters\n"
    "and a missing hyphen count half), closest first and, among equally close\n"
    "ones, the most common first. A WORD of \"-\" reads words from standard input,\n"
    "one a line. A word in Latin letters is corrected in its first Cyrillic reading.\n"
    "\n"
    "Options:\n"
    "      --limit N          at most N suggestions a word (default 10)\n"
    "      --format FORMAT    text: \"WORD: first, second, ...\" a line (\"WORD: *\"\n"
    "                         when WORD is a word of the dictionary); tsv: one\n"
    "                         line per suggestion: word, suggestion, cost in half\n"
    "                         edits, frequency rank (empty when unranked); json: one\n"
    "                         object a line (docs/dict-cli-json.md)\n"
    "\n"
    "Common options:\n"
    "      --dict FILE        use this dictionary container (or folder of blocks)\n"
    "      --settings FILE    read the stored options from this INI file\n"
    "  -h, --help             show this help\n"
    "\n"
    "Exit status: 0 when every word is a word of the dictionary or has a\n"
    "suggestion, 1 otherwise, 64 on a bad argument, 66 when the dictionary cannot\n"
    "be loaded.\n";

// The static vector is built on the first call and reused after that.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs =
        WithGlobalOptions({{"limit", 0, true}, FormatOption()});
    return specs;
}

// Prints the suggestions for one word; false when it is no word and has none.
bool Answer(const std::string& typed, OutputFormat format, std::size_t limit) {
    Query query;
    std::string error;
    // Patterns are refused like parse errors. A query that parses but has Pattern set gets the
    // message "a pattern", because error stays empty.
    if (!ParseQuery(typed, query, error) || query.Pattern) {
        Report(kCommand, "'" + typed + "': " + (error.empty() ? "a pattern" : error), 0);
        // In json the refusal is also written as an object with found false and an empty
        // suggestions array, so a reader still gets one line per word.
        if (format == OutputFormat::kJson)
            WriteLine(JsonObject()
                          .Raw("query", JsonString(typed))
                          .Bool("found", false)
                          .Raw("error", JsonString(error.empty() ? "a pattern" : error))
                          .Raw("suggestions", "[]")
                          .Str());
        return false;
    }
    const FormIndex& index = FormIndex::Current();
    // Suggestions are sought only for the first reading, lowercased. For a word in Latin letters
    // that is its first Cyrillic reading.
    std::string word = query.Readings.front();
    Decapitalize(word.data(), 0xC0);
    // Found checks every reading, each lowercased on its own copy because the lambda takes the
    // string by value, so a word counts as known when any of its readings is in the index.
    const bool found =
        std::any_of(query.Readings.begin(), query.Readings.end(), [&index](std::string reading) {
            Decapitalize(reading.data(), 0xC0);
            return index.Contains(reading);
        });
    // Suggest runs even for a known word, so known words still list their close forms after the
    // asterisk.
    const std::vector<Suggestion> suggestions = Suggest(index, word, limit);
    switch (format) {
        case OutputFormat::kText: {
            // A known word with two suggestions gives "abc: *, abd, abe", an unknown one gives
            // "abx: abc, abd", and one with nothing found gives "xyz:".
            std::string line = typed + ":";
            if (found)
                line += " *";
            for (std::size_t i = 0; i < suggestions.size(); ++i)
                line += (i == 0 && !found ? " " : ", ") + Cp1251ToUtf8(suggestions[i].Word);
            WriteLine(line);
            break;
        }
        case OutputFormat::kTsv:
            // Tsv writes no line at all for a word without suggestions, whether or not it is
            // known.
            for (const Suggestion& s : suggestions)
                WriteLine(typed + "\t" + Cp1251ToUtf8(s.Word) + "\t" + std::to_string(s.Cost) +
                          "\t" + (s.Rank == kUnrankedForm ? "" : std::to_string(s.Rank)));
            break;
        case OutputFormat::kJson: {
            std::vector<std::string> items;
            for (const Suggestion& s : suggestions) {
                JsonObject item;
                item.Text("word", s.Word).Number("cost", s.Cost);
                // An unranked form gets JSON null here and an empty column in tsv.
                item.Raw("rank", s.Rank == kUnrankedForm ? "null" : std::to_string(s.Rank));
                items.push_back(item.Str());
            }
            WriteLine(JsonObject()
                          .Raw("query", JsonString(typed))
                          .Bool("found", found)
                          .Raw("suggestions", JsonArray(items))
                          .Str());
            break;
        }
    }
    // A known word with no suggestions still counts as answered. Only an unknown word with none
    // makes AnswerWords return kExitNotFound.
    return found || !suggestions.empty();
}

}  // namespace

int RunSuggest(const std::vector<std::string>& argv) {
    ParsedArguments args;
    if (int status = ParseCommand(kCommand, argv, Specs(), kHelp, args); status != kContinue)
        return status;
    std::string error;
    // No positional argument at all is a usage error, while a lone "-" is accepted and reads
    // standard input.
    if (args.Positional.empty())
        return UsageError(kCommand, "no word given");
    OutputFormat format;
    if (!ParseFormat(args, format, error))
        return UsageError(kCommand, error);
    long limit = 10;
    // The limit is checked against 1 to 1000 before the dictionary is prepared; 10 applies when
    // --limit is absent.
    if (args.Has("limit") && !ParseInteger(args.Value("limit"), 1, 1000, limit))
        return UsageError(kCommand, "'--limit' needs a number from 1 to 1000");
    if (int status = PrepareCommand(kCommand, args, true))
        return status;

    // Every positional argument goes through AnswerWords in order, so "-" can sit among typed
    // words and read standard input at that point.
    const int status = AnswerWords(args.Positional, [&](const std::string& word) {
        return Answer(word, format, static_cast<std::size_t>(limit));
    });
    return FinishOutput(kCommand, status);
}

}  // namespace tolkara
