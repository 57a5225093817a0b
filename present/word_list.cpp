#include "present/word_list.h"

#include <cstring>
#include <memory>

#include "engine/generate_struct.h"
#include "engine/node.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "present/dictionary_text.h"
#include "textutil/text_helpers.h"
#include "textutil/word_array.h"

namespace tolkara {
namespace {

constexpr std::size_t kLine = TreeDictionary::kLineSize;

// The first main form of a lemma (with a letter: the first that begins with it) and
// its ending; null when there is none.
const FormNode* FirstMainForm(const WordNode* lemma, std::string& ending, char letter = 0) {
    GenerateStruct g(true, 128);
    TreeDictionary::GetInstance()->GenerateForms(*lemma, g);
    for (unsigned short i = 0; i < g.Endings.GetCount(); ++i) {
        if (g.Forms[i]->IsMainForm() && (letter == 0 || g.Endings[i][0] == letter)) {
            ending = g.Endings[i];
            return g.Forms[i];
        }
    }
    return nullptr;
}

class WordListFiller {
  public:
    explicit WordListFiller(WordArray& words) : words_(words) {}

    // Walks the stems below a letter (ending trees are not entered).
    void Recurse(const Node* node, std::string& text, RecurseInfo& r) {
        const std::size_t pos = text.size();
        for (; node; node = node->GetNextNode(&r)) {
            text.resize(pos);
            switch (node->GetType()) {
                case Node::kLetterNode:
                    text.push_back(static_cast<const LetterNode*>(node)->GetLetter());
                    break;
                case Node::kChainNode: {
                    const char* letters = static_cast<const ChainNode*>(node)->GetLetters();
                    if (letters)
                        text += letters;
                    break;
                }
                case Node::kWordNode:
                    AddWord(static_cast<const WordNode*>(node), text);
                    break;
                default:
                    break;
            }
            if (const Node* child = node->GetSubNode(&r))
                Recurse(child, text, r);
        }
        text.resize(pos);
    }

    void AddWord(const WordNode* lemma, const std::string& stem) {
        std::string ending;
        if (const FormNode* form = FirstMainForm(lemma, ending))
            AddToWordArray(stem + ending, lemma, form);
    }

    void AddToWordArray(const std::string& text, const WordNode* lemma, const FormNode* form) {
        char line[kLine];
        std::size_t n = text.size() < kLine - 1 ? text.size() : kLine - 1;
        std::memcpy(line, text.data(), n);
        line[n] = '\0';
        TreeDictionary::GetInstance()->AddPlusWordInfo(line, lemma, true, kLine);
        words_.Add(line, lemma, form);
    }

  private:
    WordArray& words_;
};

std::string CommentsOf(const WordNode* lemma) {
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    WordInfoArray& info = dict.GetWordInfoArray();
    const WordInfoData* record = info.GetWordInfoData(lemma->GetWordInfoIndex());
    std::string comments;
    if (!record)
        return comments;
    // Every entry in the stored order, the "I" entries too: in this dictionary they
    // tell where the lemma's stress comes from, which the list must not hide.
    for (unsigned char i = 0; i < record->GetCount(); ++i) {
        const char type = record->GetType(i);
        const WordInfo* list = info.GetWordInfo(type);
        const short index = record->GetDataByIndex(i);
        const char* text =
            list && index >= 0 ? list->GetInfo(static_cast<unsigned short>(index)) : nullptr;
        if (!text)
            continue;
        if (!comments.empty())
            comments += "; ";
        comments += text;
    }
    return comments;
}

WordListRow MakeRow(const WordStruct& entry, const WordListSettings& settings) {
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    const WordNode* lemma = entry.GetWordNode();
    char line[kLine];
    std::strncpy(line, entry.GetWord(), kLine - 1);
    line[kLine - 1] = '\0';
    if (settings.Accents)
        dict.InsertAccents(lemma, entry.GetFormNode(), line, '|', kLine);
    if (lemma->IsCapital()) {
        // The first letter, past a stress mark in front of it.
        char* first = line[0] == '|' ? line + 1 : line;
        *first = static_cast<char>(
            Capitalize(static_cast<unsigned char>(*first), dict.GetAlphabetBase()));
    }
    WordListRow row;
    row.Word = DictionaryToCaller(line);
    if (const Description* desc = dict.GetWordDesc(lemma)) {
        const char* text = settings.ShortDescriptions ? desc->GetShortDesc() : desc->GetLongDesc();
        if (text)
            row.Grammar = DictionaryToCaller(text);
    }
    row.Comments = DictionaryToCaller(CommentsOf(lemma));
    row.Lemma = lemma;
    row.Form = entry.GetFormNode();
    return row;
}

// The first letter of a child of the root: a letter node's letter, or the first of a
// chain's letters (the builder folds a letter with a single continuation into a
// chain, at the top level too); 0 for other nodes.
char InitialOf(const Node* node) {
    if (node->GetType() == Node::kLetterNode)
        return static_cast<const LetterNode*>(node)->GetLetter();
    if (node->GetType() == Node::kChainNode) {
        const char* letters = static_cast<const ChainNode*>(node)->GetLetters();
        return letters ? letters[0] : 0;
    }
    return 0;
}

}  // namespace

std::string WordListLetters() {
    std::string letters;
    RecurseInfo r(true);
    const RootNode* root = TreeDictionary::GetInstance()->GetRoot();
    for (const Node* node = root ? root->GetSubNode(&r) : nullptr; node;
         node = node->GetNextNode(&r)) {
        const char c = InitialOf(node);
        if (c != 0 && letters.find(c) == std::string::npos)
            letters.push_back(c);
    }
    return letters;
}

bool FillWordList(char letter, const WordListSettings& settings, std::vector<WordListRow>& rows) {
    rows.clear();
    const RootNode* root = TreeDictionary::GetInstance()->GetRoot();
    if (!root)
        return false;
    auto words = std::make_unique<WordArray>(100, 50);
    WordListFiller filler(*words);
    RecurseInfo expand(true);
    RecurseInfo stems(false);
    bool found = false;
    for (const Node* node = root->GetSubNode(&expand); node; node = node->GetNextNode(&expand)) {
        if (InitialOf(node) != letter)
            continue;
        found = true;
        std::string text;
        if (node->GetType() == Node::kLetterNode)
            text.push_back(letter);
        else
            text = static_cast<const ChainNode*>(node)->GetLetters();
        if (const Node* first = node->GetSubNode(&stems))
            filler.Recurse(first, text, stems);
    }
    if (!found)
        return false;

    // Lemmas with an empty stem hang directly under the root; they are filed under the
    // first letter of their main form.
    for (const Node* node = root->GetSubNode(&expand); node; node = node->GetNextNode(&expand)) {
        if (node->GetType() != Node::kWordNode)
            continue;
        const WordNode* lemma = static_cast<const WordNode*>(node);
        std::string ending;
        if (const FormNode* form = FirstMainForm(lemma, ending, letter))
            filler.AddToWordArray(ending, lemma, form);
    }

    for (std::size_t i = 0; i < words->GetCount(); ++i)
        rows.push_back(MakeRow((*words)[i], settings));
    return true;
}

}  // namespace tolkara
