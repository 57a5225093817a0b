// Word search over the tree: every stem the word tree knows is tried against the
// remaining ending in the candidate lemma's ending tree. Results come in tree order.
#include "engine/node.h"
#include "engine/recurse_info.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"

bool Node::SearchChildren(unsigned int index, const Node* first, SearchStruct& search,
                          RecurseInfo* info) {
    if (index == kNoSearchIndex || !search.Index)
        return first ? first->SearchWord(search, info) : false;
    // Children whose first letter differs cannot match: they are passed over without
    // being visited. Word and form nodes are examined in their place, so the results
    // come in the same order as sibling by sibling.
    const SearchIndexEntry& packed = *search.Index;
    const unsigned char letter = static_cast<unsigned char>(search.Word[search.Pos]);
    bool found = false;
    for (unsigned int i = index; packed.node[i]; ++i) {
        if (packed.first[i] != 0 && packed.first[i] != letter)
            continue;
        bool stop = false;
        if (packed.node[i]->SearchSelf(search, info, stop))
            found = true;
        if (stop)
            break;
    }
    return found;
}

bool RootNode::SearchWord(SearchStruct& search, RecurseInfo* info) const {
    return sub_ ? SearchChildren(searchIndex_, sub_, search, info) : false;
}

bool LetterNode::SearchSelf(SearchStruct& search, RecurseInfo* info, bool&) const {
    const char c = search.Word[search.Pos];
    if (c == 0 || c != letter_ || !sub_)
        return false;
    ++search.Pos;
    bool found = SearchChildren(searchIndex_, sub_, search, info);
    --search.Pos;
    return found;
}

bool ChainNode::SearchSelf(SearchStruct& search, RecurseInfo* info, bool&) const {
    if (!letters_)
        return false;
    short matched = 0;
    while (letters_[matched] && search.Word[search.Pos] == letters_[matched]) {
        ++search.Pos;
        ++matched;
    }
    bool found = false;
    if (!letters_[matched] && sub_)
        found = SearchChildren(searchIndex_, sub_, search, info);
    search.Pos = static_cast<short>(search.Pos - matched);
    return found;
}

bool WordNode::SearchSelf(SearchStruct& search, RecurseInfo* info, bool& stop) const {
    if (search.OnlyWord && search.OnlyWord != this)
        return false;
    if (search.Flags.SkipPlusWords &&
        TreeDictionary::GetInstance()->GetWordInfoIndex('+', this) != 0xFFFF)
        return false;
    // The walk state names this lemma while its ending tree is walked, and only then:
    // a form node met anywhere else in the word tree belongs to no lemma.
    const WordNode* outerWord = search.CurrentWord;
    const short outerLength = search.CurrentCommonLength;
    search.CurrentWord = this;
    search.CurrentCommonLength = search.Pos;
    bool found = false;
    if (const Node* endings = GetSubNode(info))
        found =
            SearchChildren(TreeDictionary::GetInstance()->GetEndingSearchIndex(ending_, endings),
                           endings, search, info);
    search.CurrentWord = outerWord;
    search.CurrentCommonLength = outerLength;
    if (search.OnlyWord == this)
        stop = true;
    return found;
}

bool FormNode::SearchSelf(SearchStruct& search, RecurseInfo*, bool& stop) const {
    bool acceptable = true;
    if (search.Flags.MainFormsOnly && !IsMainForm())
        acceptable = false;
    if (acceptable && search.Flags.SkipRepeated && search.Results.GetCount() > 0) {
        const SearchResult& last = search.Results[search.Results.GetCount() - 1];
        if (last.Word && search.CurrentWord && last.Form &&
            last.Word->GetWordDescIndex() == search.CurrentWord->GetWordDescIndex() &&
            last.Form->GetFormDescIndex() == GetFormDescIndex())
            acceptable = false;
    }
    bool found = false;
    if (acceptable && search.CurrentWord && search.Word[search.Pos] == 0)
        found = search.AddResult(search.CurrentWord, this,
                                 static_cast<unsigned short>(search.CurrentCommonLength));
    if (search.Flags.MainFormsOnly && IsMainForm())
        stop = true;
    return found;
}

const FormNode* WordNode::MainFormSelf(RecurseInfo* info, bool& stop) const {
    // A word looks only into its own ending tree, never at the lemmas after it.
    stop = true;
    const Node* endings = GetSubNode(info);
    return endings ? endings->GetMainForm(info) : nullptr;
}
