/*
 * Checks a loaded engine dictionary against its source lexicon by turning both sides into the same
 * text signatures and comparing strings. LoadIntoEngine splits a container into an index block and
 * numbered data blocks held in memory, then loads them into the TreeDictionary singleton.
 * VerifyLoadedDictionary reads only that singleton: it compares counts and description tables,
 * then finds each lemma by searching its headword for an unclaimed word node whose generated
 * paradigm gives the expected signature. For each matched lemma it then searches every spelling
 * and checks the display of the main form, keeping at most ten failures.
 */
#include "verify_dictionary.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "dictstore/block_provider.h"
#include "dictstore/container_writer.h"
#include "dictstore/dictionary_loader.h"
#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

// A null engine string becomes "<null>", which the expected side also uses for empty lexicon
// strings, so absent and empty compare equal.
std::string Str(const char* s) {
    return s ? s : "<null>";
}
std::string Code(const Description* d) {
    return d ? Str(d->GetCode()) : "-";
}
// A negative index means no description and gives "-", as a null Description does; an empty code
// is shown as "<null>" to match a null engine code.
std::string Code(const std::vector<LexDescription>& table, int i) {
    return i < 0 ? "-" : table[i].code.empty() ? "<null>" : table[i].code;
}

// Each stress value is followed by a comma, so {3, 1} gives "3,1," and no stresses give an empty
// string.
std::string StressText(const std::vector<unsigned char>& accents) {
    std::string s;
    for (unsigned char v : accents)
        s += std::to_string(v) + ",";
    return s;
}

std::string FormSignature(const std::string& text, const std::string& formCode,
                          const std::string& stresses, const std::string& rarity, bool main) {
    return text + "|" + formCode + "|" + stresses + "|" + rarity + "|" + (main ? "M" : "-");
}

// The engine holds and generates forms in lower case, so the expected text is lowercased.
std::string ExpectedForm(const LexTables& t, const LexForm& f) {
    return FormSignature(LowerCp1251(f.text), Code(t.form, f.formDesc), StressText(f.accents),
                         Code(t.rarity, f.rarity), f.main);
}

std::string ActualForm(TreeDictionary& dict, const std::string& text, const FormNode* f) {
    std::string stresses;
    // A form whose accent index has no set gives an empty stress string, the same as a lexicon
    // form with no accents.
    if (const MyArray<Accent>* set = dict.GetAccents().GetAccents(f->GetAccentsIndex())) {
        for (unsigned short i = 0; i < set->GetCount(); ++i) {
            stresses += std::to_string((*set)[i].GetVowelIndex()) + ",";
        }
    }
    return FormSignature(text, Code(dict.GetFormDesc(f)), stresses, Code(dict.GetRarityDesc(f)),
                         f->IsMainForm());
}

// Only these three information types take part in the comparison.
const char kInfoTypes[] = {'+', 'I', 'G'};

std::string ExpectedLemma(const LexTables& t, const LexLemma& l) {
    std::ostringstream s;
    s << Code(t.word, l.wordDesc) << (l.capital ? " cap" : "");
    // For each type the last record of that type wins, and a missing type gives "<null>", the same
    // text Str gives for a null engine string.
    for (char type : kInfoTypes) {
        std::string text = "<null>";
        for (const LexInfo& i : l.info) {
            if (i.type == type)
                text = i.text;
        }
        s << " " << type << ":" << text;
    }
    std::vector<std::string> forms;
    for (const LexForm& f : l.forms)
        forms.push_back(ExpectedForm(t, f));
    // Sorting makes the signature independent of form order, which generation does not have to
    // keep.
    std::sort(forms.begin(), forms.end());
    for (const std::string& f : forms)
        s << "\n  " << f;
    return s.str();
}

std::string ActualLemma(TreeDictionary& dict, const WordNode* w, const std::string& stem) {
    std::ostringstream s;
    s << Code(dict.GetWordDesc(w)) << (w->IsCapital() ? " cap" : "");
    for (char type : kInfoTypes)
        s << " " << type << ":" << Str(dict.GetWordInfo(type, w));
    GenerateStruct generated(false, 128);
    dict.GenerateForms(*w, generated);
    std::vector<std::string> forms;
    for (unsigned short i = 0; i < generated.Endings.GetCount(); ++i) {
        // A generated form's text is the stem passed in plus its ending, so the caller must pass
        // the part of the headword that belongs to this word node.
        forms.push_back(ActualForm(dict, stem + generated.Endings[i], generated.Forms[i]));
    }
    std::sort(forms.begin(), forms.end());
    for (const std::string& f : forms)
        s << "\n  " << f;
    return s.str();
}

}  // namespace

::testing::AssertionResult LoadIntoEngine(const std::vector<unsigned char>& container,
                                          std::size_t blockSize) {
    MemoryBlockProvider provider;
    BlockSet set;
    std::string error;
    // A block size of 0 puts the whole container in one block.
    if (!SplitIntoBlocks(container, blockSize ? blockSize : container.size(), set, &error)) {
        return ::testing::AssertionFailure() << error;
    }
    // The index goes in block 1 and data blocks are numbered from 2, the same numbering as block
    // files in a folder.
    provider.SetBlock(1, std::string(set.index.begin(), set.index.end()));
    for (std::size_t i = 0; i < set.blocks.size(); ++i) {
        provider.SetBlock(static_cast<int>(i + 2),
                          std::string(set.blocks[i].begin(), set.blocks[i].end()));
    }
    LoadStatus status = LoadDictionary(
        provider, nullptr, [](DictInputBase& in) { TreeDictionary::GetInstance()->ReadFile(in); },
        &error);
    if (status != LoadStatus::kOk)
        return ::testing::AssertionFailure() << "load: " << error;
    // Catches a load that reports success but leaves the tree empty.
    if (!TreeDictionary::GetInstance()->HasNodes()) {
        return ::testing::AssertionFailure() << "nothing was loaded";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult VerifyLoadedDictionary(const RandomLexicon& lex) {
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    const LexTables& t = lex.tables;
    std::vector<std::string> failures;
    // Keeps only the first ten failures and converts them from code page 1251 to UTF-8 so the test
    // output is readable.
    auto fail = [&](const std::string& what) {
        if (failures.size() < 10)
            failures.push_back(Cp1251ToUtf8(what));
    };

    if (dict.GetAllNodesCount(Node::kWordNode) != static_cast<long>(lex.lemmas.size())) {
        fail("word count " + std::to_string(dict.GetAllNodesCount(Node::kWordNode)));
    }
    if (dict.GetAllNodesCount(Node::kFormNode) != static_cast<long>(lex.FormCount())) {
        fail("form count " + std::to_string(dict.GetAllNodesCount(Node::kFormNode)));
    }
    if (Str(dict.GetVowels()) != (t.vowels.empty() ? "<null>" : t.vowels))
        fail("vowels");
    // The first letter of every stem is a letter node of its own (the alphabetical list).
    for (const Node* n = dict.GetRoot()->GetSubNode(nullptr); n; n = n->GetNextNode(nullptr)) {
        // A word node is also allowed directly under the root.
        if (n->GetType() != Node::kLetterNode && n->GetType() != Node::kWordNode)
            fail("a top-level node of type " + std::to_string(n->GetType()));
    }
    for (std::size_t i = 0; i < t.word.size(); ++i) {
        const Description* d =
            dict.GetWordDescriptions().GetDescription(static_cast<unsigned short>(i));
        // A missing description, or a short or long text that differs, fails that index; empty
        // lexicon texts must be null in the engine.
        if (!d ||
            Str(d->GetShortDesc()) !=
                (t.word[i].shortDesc.empty() ? "<null>" : t.word[i].shortDesc) ||
            Str(d->GetLongDesc()) != (t.word[i].longDesc.empty() ? "<null>" : t.word[i].longDesc)) {
            fail("word description " + std::to_string(i));
        }
    }
    // For form descriptions only the count is compared.
    if (dict.GetFormDescriptions().GetCount() != t.form.size())
        fail("form description count");

    // Word nodes already matched to a lemma; skipping them makes identical homonyms each need a
    // node of their own.
    std::set<const WordNode*> claimed;
    for (const LexLemma& l : lex.lemmas) {
        const std::string expected = ExpectedLemma(t, l);
        const std::string headword = LowerCp1251(l.headword);
        const WordNode* mine = nullptr;
        {
            SearchStruct search(headword.c_str(), SearchFlags());
            dict.SearchWord(search, false);
            // Tries the distinct word nodes found for the headword until an unclaimed one has the
            // expected signature. Each candidate's stem is the headword cut to the common part the
            // search reports for that node.
            for (unsigned short g = 0; g < search.GetUniqueWordNodesCount() && !mine; ++g) {
                const WordNode* w = search.GetUniqueWordNode(g);
                if (claimed.count(w))
                    continue;
                std::string stem = headword.substr(0, search.GetUniqueCommonPartLength(w));
                if (ActualLemma(dict, w, stem) == expected)
                    mine = w;
            }
        }
        if (!mine) {
            fail("lemma " + l.headword + " (line " + std::to_string(l.line) + ") not found as\n" +
                 expected);
            continue;
        }
        claimed.insert(mine);

        // Every form, by search: the results of this lemma carry exactly its forms of
        // that spelling with their data.
        std::map<std::string, std::vector<std::string>> bySpelling;
        for (const LexForm& f : l.forms)
            bySpelling[LowerCp1251(f.text)].push_back(ExpectedForm(t, f));
        for (auto& [text, forms] : bySpelling) {
            SearchStruct search(text.c_str(), SearchFlags());
            dict.SearchWord(search, false);
            std::vector<std::string> found;
            for (unsigned short i = 0; i < search.Results.GetCount(); ++i) {
                if (search.GetWordNode(i) == mine) {
                    found.push_back(ActualForm(dict, text, search.GetFormNode(i)));
                }
            }
            std::sort(forms.begin(), forms.end());
            std::sort(found.begin(), found.end());
            if (found != forms)
                fail("search of " + text + " for lemma " + l.headword);
        }
        // Only the main form with MainFormsOnly; a proper name shows its capital.
        SearchFlags mainOnly;
        mainOnly.MainFormsOnly = true;
        SearchStruct search(headword.c_str(), mainOnly);
        dict.SearchWord(search, false);
        // With MainFormsOnly, searching the headword must give exactly one form node for this
        // word.
        if (search.GetUniqueFormNodesCount(mine) != 1)
            fail("main form of " + l.headword);
        const FormNode* main = search.GetUniqueFormNode(mine, 0);
        if (main) {
            char line[TreeDictionary::kLineSize];
            // The buffer starts with the headword; after MakeFormInfo it must hold the headword
            // again, with the first letter capitalized for a proper name.
            std::snprintf(line, sizeof line, "%s", headword.c_str());
            dict.MakeFormInfo(line, mine, main, MakeInfoFlags(0), MakeInfoChars::Default(), false);
            std::string shown = headword;
            if (l.capital)
                shown[0] = static_cast<char>(Capitalize(shown[0], 0xC0));
            if (shown != line)
                fail("display of " + l.headword + ": " + line);
        }
    }
    if (failures.empty())
        return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure();
    for (const std::string& f : failures)
        result << f << "\n";
    return result;
}

}  // namespace tolkara
