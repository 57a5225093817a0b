// dict-cli stats: the word and form counts of the Statistics command, and the node
// counts of the word tree.
#include <cstdio>

#include "cli/cli_common.h"
#include "cli/output_format.h"
#include "engine/tree_dictionary.h"

namespace tolkara {
namespace {

const char kCommand[] = "stats";

const char kHelp[] =
    "Usage: dict-cli stats [options]\n"
    "\n"
    "Prints the dictionary's statistics: \"Words: N\" and \"Forms: N\" as the\n"
    "Statistics command shows them, then the node counts of the word tree, of the\n"
    "ending table and of the word tree with every lemma's endings expanded.\n"
    "\n"
    "Options:\n"
    "      --format FORMAT    text (as above); tsv: \"words\" and \"forms\" with their\n"
    "                         counts, then each node count line as key, all,\n"
    "                         letters, words, forms, chains; json: one object\n"
    "                         (docs/dict-cli-json.md)\n"
    "\n"
    "Common options:\n"
    "      --dict FILE        use this dictionary container (or folder of blocks)\n"
    "      --settings FILE    read the stored options from this INI file\n"
    "  -h, --help             show this help\n"
    "\n"
    "Exit status: 0 on success, 64 on a bad argument, 66 when the dictionary cannot\n"
    "be loaded.\n";

// One row of node counts. All comes from the count call without a kind, and the other four come
// from the calls with kLetterNode, kWordNode, kFormNode and kChainNode. Title labels the text
// line, and Key labels the tsv line and the json member.
struct Counts {
    const char* Title;  // text
    const char* Key;    // tsv and json
    long All, Letters, Words, Forms, Chains;
};

// Text and tsv print one line at once. Json prints nothing here and instead adds a nested object
// under Key to json, which the caller writes after all rows, so the json output stays a single
// line.
void PrintCounts(const Counts& c, OutputFormat format, JsonObject& json) {
    switch (format) {
        case OutputFormat::kText:
            std::printf("%s: %ld (letters %ld, words %ld, forms %ld, chains %ld)\n", c.Title, c.All,
                        c.Letters, c.Words, c.Forms, c.Chains);
            break;
        case OutputFormat::kTsv:
            std::printf("%s\t%ld\t%ld\t%ld\t%ld\t%ld\n", c.Key, c.All, c.Letters, c.Words, c.Forms,
                        c.Chains);
            break;
        case OutputFormat::kJson:
            // For the word tree this adds
            // "word_tree_nodes":{"all":N,"letters":N,"words":N,"forms":N,"chains":N} after the
            // words and forms members.
            json.Raw(c.Key, JsonObject()
                                .Number("all", c.All)
                                .Number("letters", c.Letters)
                                .Number("words", c.Words)
                                .Number("forms", c.Forms)
                                .Number("chains", c.Chains)
                                .Str());
            break;
    }
}

}  // namespace

int RunStats(const std::vector<std::string>& argv) {
    ParsedArguments args;
    // ParseCommand returns kContinue when the command should run; any other value is returned at
    // once as the exit status.
    if (int status = ParseCommand(kCommand, argv, WithGlobalOptions({FormatOption()}), kHelp, args);
        status != kContinue)
        return status;
    std::string error;
    OutputFormat format;
    // The format and positional checks come before PrepareCommand, so a bad argument fails with a
    // usage error before PrepareCommand runs.
    if (!ParseFormat(args, format, error))
        return UsageError(kCommand, error);
    if (!args.Positional.empty())
        return UsageError(kCommand, "unexpected argument '" + args.Positional[0] + "'");
    if (int status = PrepareCommand(kCommand, args, true))
        return status;

    TreeDictionary& d = *TreeDictionary::GetInstance();
    // Words and forms are the expanded-tree counts of word and form nodes, the same calls the
    // third row makes, so those two numbers appear twice in the output.
    const long words = d.GetAllNodesCount(Node::kWordNode);
    const long forms = d.GetAllNodesCount(Node::kFormNode);
    JsonObject json;
    if (format == OutputFormat::kText)
        std::printf("Words: %ld\nForms: %ld\n", words, forms);
    else if (format == OutputFormat::kTsv)
        std::printf("words\t%ld\nforms\t%ld\n", words, forms);
    // The words and forms members are added in every format but used only by json. Adding them
    // before the rows puts them first in the object.
    json.Number("words", words).Number("forms", forms);
    const Counts counts[] = {
        {"Word tree nodes", "word_tree_nodes", d.GetNodesCount(),
         d.GetNodesCount(Node::kLetterNode), d.GetNodesCount(Node::kWordNode),
         d.GetNodesCount(Node::kFormNode), d.GetNodesCount(Node::kChainNode)},
        {"Ending table nodes", "ending_table_nodes", d.GetEndNodesCount(),
         d.GetEndNodesCount(Node::kLetterNode), d.GetEndNodesCount(Node::kWordNode),
         d.GetEndNodesCount(Node::kFormNode), d.GetEndNodesCount(Node::kChainNode)},
        {"Expanded tree nodes", "expanded_tree_nodes", d.GetAllNodesCount(),
         d.GetAllNodesCount(Node::kLetterNode), d.GetAllNodesCount(Node::kWordNode),
         d.GetAllNodesCount(Node::kFormNode), d.GetAllNodesCount(Node::kChainNode)},
    };
    // The rows print in array order: word tree, ending table, expanded tree.
    for (const Counts& c : counts)
        PrintCounts(c, format, json);
    // Only json writes at the end: the one object gathers words, forms and the three row objects.
    if (format == OutputFormat::kJson)
        WriteLine(json.Str());
    // Stats has no not-found case, so FinishOutput starts from kExitOk.
    return FinishOutput(kCommand, kExitOk);
}

}  // namespace tolkara
