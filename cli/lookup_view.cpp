#include "cli/lookup_view.h"

#include <cstring>

#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

constexpr std::size_t kLine = TreeDictionary::kLineSize;  // 512 characters and the end
const char kTitlePrefix[] = "Paradigm - ";

// Copies at most n bytes of text into a line buffer and terminates it.
void Put(char* line, const char* text, std::size_t n) {
    std::size_t length = std::strlen(text);
    if (length > n)
        length = n;
    if (length > kLine - 1)
        length = kLine - 1;
    std::memcpy(line, text, length);
    line[length] = '\0';
}

void Append(char* line, const char* text) {
    std::size_t used = std::strlen(line);
    Put(line + used, text, kLine - 1 - used);
}

LemmaView ShowLemma(TreeDictionary& dict, const SearchStruct& search, unsigned short n,
                    const LookupSettings& settings) {
    const MakeInfoChars chars = MakeInfoChars::Default();
    const MakeInfoFlags found(settings.FoundFlags & 0x7F);
    const MakeInfoFlags generated(settings.GeneratedFlags & 0x7F);
    const WordNode* lemma = search.GetUniqueWordNode(n);
    const unsigned short forms = search.GetUniqueFormNodesCount(lemma);
    const unsigned short stem = search.GetUniqueCommonPartLength(lemma);
    char line[kLine];
    LemmaView view;

    // The title: the searched word cut after the stem, then the rest of the main form
    // with the (long) word description.
    Put(line, kTitlePrefix, sizeof kTitlePrefix - 1);
    const std::size_t prefix = std::strlen(line);
    Put(line + prefix, search.Word, stem);
    // The search left the word in the dictionary's layout; the form information
    // carries the line back into the caller's, but only when there is a main form,
    // so the stem is carried back here (it is carried to and fro unchanged otherwise).
    if (dict.GetCallerAlphabetBase() != dict.GetAlphabetBase())
        TranslateString(line + prefix, dict.GetCallerAlphabetBase());
    MakeInfoFlags titleFlags;
    titleFlags.WordDesc = 1;
    dict.MakeMainFormInfo(line + prefix, lemma, titleFlags, chars, true, kLine - prefix);
    view.Title = line;

    for (unsigned short j = 0; j < forms; ++j) {
        Put(line, search.Word, kLine);
        dict.MakeFormInfo(line, lemma, search.GetUniqueFormNode(lemma, j), found, chars, true);
        view.Found.push_back(line);
    }

    if (settings.GenerateForms) {
        GenerateStruct g(false, 128);
        dict.GenerateForms(*lemma, g);
        const unsigned short count = g.Endings.GetCount();
        if (count > 1) {
            for (unsigned short k = 0; k < count; ++k) {
                Put(line, search.Word, stem);
                Append(line, g.Endings[k]);
                dict.MakeFormInfo(line, lemma, g.Forms[k], generated, chars, true);
                view.Generated.push_back(line);
            }
        }
    }
    return view;
}

}  // namespace

std::vector<LemmaView> LookUpWord(const std::string& word, const LookupSettings& settings) {
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    SearchStruct search(word.c_str(), SearchFlags{});
    std::vector<LemmaView> views;
    if (!dict.SearchWord(search, true))
        return views;
    const unsigned short lemmas = search.GetUniqueWordNodesCount();
    for (unsigned short n = 0; n < lemmas; ++n)
        views.push_back(ShowLemma(dict, search, n, settings));
    return views;
}

}  // namespace tolkara
