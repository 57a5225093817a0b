// Arbitrary bytes as a dictionary container read by the engine: the word tree and the
// ending table (with whatever levels, types and counts the bytes hold) go through
// TreeDictionary::ReadFile, then every engine service runs over what was read: counts,
// numbering, searches for words taken from the tree, paradigms and form lines. Nothing
// may read or write outside a buffer, leak, recurse without bound or loop for ever.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "dictstore/block_provider.h"
#include "dictstore/dictionary_loader.h"
#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"

namespace {

void Exercise(TreeDictionary& d) {
    const long all = d.GetAllNodesCount();
    if (d.GetNodesCount() < 1 || d.GetEndNodesCount() < 0 || all < d.GetNodesCount())
        std::abort();
    for (unsigned long i = 0; i < 40 && static_cast<long>(i) < all; ++i) {
        Node* node = d.GetNode(i, Node::kNode);
        if (!node || d.GetNode(static_cast<unsigned long>(d.GetNodeIndex(node, Node::kNode)),
                               Node::kNode) != node)
            std::abort();
    }
    char word[129];
    char line[513];
    for (int round = 0; round < 8; ++round) {
        if (!d.GenerateRandomWord(word, sizeof word))
            continue;
        for (SearchFlags flags : {SearchFlags{}, SearchFlags{true, true, true}}) {
            SearchStruct search(word, flags);
            d.SearchWord(search, round % 2 == 0);
            for (unsigned short g = 0; g < search.GetUniqueWordNodesCount(); ++g) {
                const WordNode* lemma = search.GetUniqueWordNode(g);
                GenerateStruct forms(false, 128);
                d.GenerateForms(*lemma, forms);
                for (unsigned short k = 0; k < forms.Endings.GetCount() && k < 64; ++k) {
                    std::string text(search.Word, search.GetUniqueCommonPartLength(lemma));
                    text += forms.Endings[k];
                    std::snprintf(line, sizeof line, "%s", text.c_str());
                    d.MakeFormInfo(line, lemma, forms.Forms[k],
                                   MakeInfoFlags(static_cast<unsigned char>(round * 37)),
                                   MakeInfoChars::Default(), true);
                }
                std::snprintf(line, sizeof line, "%s", search.Word);
                d.MakeMainFormInfo(line, lemma, MakeInfoFlags(0x7F), MakeInfoChars::Default(),
                                   false);
                d.AddPlusWordInfo(line, lemma, true);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string container(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<tolkara::MemoryBlockProvider> provider =
        tolkara::MemoryBlockProvider::FromContainer(container);
    TreeDictionary& d = *TreeDictionary::GetInstance();
    tolkara::LoadDictionary(*provider, nullptr, [&d](DictInputBase& in) { d.ReadFile(in); });
    Exercise(d);
    d.Clear();
    return 0;
}
