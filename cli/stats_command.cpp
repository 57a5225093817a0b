// dict-cli stats: the word and form counts of the Statistics command, and the node
// counts of the word tree.
#include <cstdio>

#include "cli/cli_common.h"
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
    "Common options:\n"
    "      --dict FILE        use this dictionary container (or folder of blocks)\n"
    "      --settings FILE    read the stored options from this INI file\n"
    "  -h, --help             show this help\n"
    "\n"
    "Exit status: 0 on success, 64 on a bad argument, 66 when the dictionary cannot\n"
    "be loaded.\n";

void PrintCounts(const char* title, long all, long letters, long words, long forms, long chains) {
    std::printf("%s: %ld (letters %ld, words %ld, forms %ld, chains %ld)\n", title, all, letters,
                words, forms, chains);
}

}  // namespace

int RunStats(const std::vector<std::string>& argv) {
    ParsedArguments args;
    if (int status = ParseCommand(kCommand, argv, WithGlobalOptions({}), kHelp, args);
        status != kContinue)
        return status;
    if (!args.Positional.empty())
        return UsageError(kCommand, "unexpected argument '" + args.Positional[0] + "'");
    if (int status = PrepareCommand(kCommand, args, true))
        return status;

    TreeDictionary& d = *TreeDictionary::GetInstance();
    std::printf("Words: %ld\nForms: %ld\n", d.GetAllNodesCount(Node::kWordNode),
                d.GetAllNodesCount(Node::kFormNode));
    PrintCounts("Word tree nodes", d.GetNodesCount(), d.GetNodesCount(Node::kLetterNode),
                d.GetNodesCount(Node::kWordNode), d.GetNodesCount(Node::kFormNode),
                d.GetNodesCount(Node::kChainNode));
    PrintCounts("Ending table nodes", d.GetEndNodesCount(), d.GetEndNodesCount(Node::kLetterNode),
                d.GetEndNodesCount(Node::kWordNode), d.GetEndNodesCount(Node::kFormNode),
                d.GetEndNodesCount(Node::kChainNode));
    PrintCounts("Expanded tree nodes", d.GetAllNodesCount(), d.GetAllNodesCount(Node::kLetterNode),
                d.GetAllNodesCount(Node::kWordNode), d.GetAllNodesCount(Node::kFormNode),
                d.GetAllNodesCount(Node::kChainNode));
    return FinishOutput(kCommand, kExitOk);
}

}  // namespace tolkara
