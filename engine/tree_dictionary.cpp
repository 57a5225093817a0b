#include "engine/tree_dictionary.h"

#include <string>

#include <cstring>

#include "dictstore/dict_input_base.h"
#include "engine/recurse_info.h"
#include "engine/search_struct.h"
#include "engine/tree_progress.h"
#include "textutil/indicator.h"
#include "textutil/text_helpers.h"

TreeDictionary* TreeDictionary::GetInstance() {
    static TreeDictionary instance;
    return &instance;
}

TreeDictionary::TreeDictionary() : root_(new RootNode()), vowels_(new char[80]()) {}

TreeDictionary::~TreeDictionary() {
    delete root_;
    delete[] vowels_;
}

void TreeDictionary::SetVowels(const char* vowels) {
    char* copy = MakeDup(vowels);
    delete[] vowels_;
    vowels_ = copy;
}

void TreeDictionary::Clear() {
    delete root_;
    root_ = new RootNode();
    endings_.Flush();
    wordInfo_.FlushAll();
    ResetCounts();
    indexFirst_.clear();
    indexNode_.clear();
    endingIndex_.clear();
    searchIndex_ = {nullptr, nullptr};
}

void TreeDictionary::ResetCounts() {
    wordCounts_.Clear();
    endCounts_.Clear();
    allCounts_.Clear();
}

namespace {

void CheckRecordCount(DictInputBase& in, const char* section, long stored, long read) {
    if (in.Failed() || stored == read)
        return;
    in.MarkCorrupt("the dictionary is corrupt: its " + std::string(section) + " holds " +
                   std::to_string(read) + " records, not the " + std::to_string(stored) +
                   " it announces");
}

}  // namespace

int TreeDictionary::ReadFile(DictInputBase& in) {
    Clear();
    const FileHeader& header = in.header;
    if (header.HasTables()) {
        wordDescs_.ReadDescriptions(in);
        formDescs_.ReadDescriptions(in);
        rarityDescs_.ReadDescriptions(in);
        if (header.IsVersionBefore(2, 6)) {
            DescriptionArray obsolete;
            obsolete.ReadDescriptions(in);
        }
        indexGroups_.ReadIndexGroups(in);
        delete[] vowels_;
        vowels_ = in.ReadString();
    } else if (alphabetBase_ != header.GetAlphabetBase()) {
        // The kept text tables move into the layout of the new stream.
        const unsigned char base = header.GetAlphabetBase();
        TranslateString(vowels_, base);
        wordDescs_.TranslateDescriptions(base);
        formDescs_.TranslateDescriptions(base);
        rarityDescs_.TranslateDescriptions(base);
        indexGroups_.Translate(base);
    }
    alphabetBase_ = header.GetAlphabetBase();
    if (header.HasAccents())
        accents_.Read(in);

    const long wordRecords = static_cast<long>(in.ReadLong());
    ResetCounts();
    TreeProgress progress(indicator_, wordRecords, 100);
    if (indicator_)
        indicator_->Begin("Reading file...");
    RecurseInfo info(true, &progress);
    root_->Read(in, &info, 0);

    // The stored record counts include every tree's root record; the reader counts the
    // word tree's nodes and, in the ending table, the nodes and one per tree. A count
    // that differs means records were lost or made up: the dictionary is damaged.
    const long wordRecordsRead = progress.GetIndex() + 1;
    const long endingRecords = static_cast<long>(in.ReadLong());
    progress.SetTotal(endingRecords);
    progress.SetIndex(0);
    endings_.ReadData(in, &info);

    if (header.HasWordInfo())
        wordInfo_.ReadData(in);
    CheckRecordCount(in, "word tree", wordRecords, wordRecordsRead);
    CheckRecordCount(in, "ending table", endingRecords, progress.GetIndex());
    BuildSearchIndex(static_cast<std::size_t>(wordRecordsRead + progress.GetIndex()));
    if (indicator_)
        indicator_->End(nullptr);
    return 0;
}

// ---- counts -------------------------------------------------------------------------

const CountStruct& TreeDictionary::WordCounts() {
    if (wordCounts_.AllNodes <= 0) {
        wordCounts_.Clear();
        RecurseInfo info(false);
        root_->Walk(&CountStruct::CountNode, &info, &wordCounts_, 0);
    }
    return wordCounts_;
}

const CountStruct& TreeDictionary::EndCounts() {
    if (endCounts_.AllNodes <= 0) {
        endCounts_.Clear();
        RecurseInfo info(true);
        for (unsigned short i = 0; i < endings_.GetCount(); ++i) {
            if (Node* tree = endings_.Get(i))
                tree->Walk(&CountStruct::CountNode, &info, &endCounts_, 0);
        }
    }
    return endCounts_;
}

const CountStruct& TreeDictionary::AllCounts() {
    if (allCounts_.AllNodes <= 0) {
        allCounts_.Clear();
        RecurseInfo info(true);
        root_->Walk(&CountStruct::CountNode, &info, &allCounts_, 0);
    }
    return allCounts_;
}

long TreeDictionary::GetNodesCount() {
    return WordCounts().AllNodes;
}
long TreeDictionary::GetNodesCount(Node::_NodeType type) {
    return WordCounts().Get(type);
}
long TreeDictionary::GetEndNodesCount() {
    return EndCounts().AllNodes;
}
long TreeDictionary::GetEndNodesCount(Node::_NodeType type) {
    return EndCounts().Get(type);
}
long TreeDictionary::GetAllNodesCount() {
    return AllCounts().AllNodes;
}
long TreeDictionary::GetAllNodesCount(Node::_NodeType type) {
    return AllCounts().Get(type);
}

// ---- numbering and state ---------------------------------------------------------------

long TreeDictionary::GetNodeIndex(const Node* node, Node::_NodeType type) {
    if (!node)
        return -1;
    RecurseInfo info(true);
    unsigned long counter = 0;
    if (!root_->GetNodeIndex(node, counter, type, &info))
        return -1;
    return static_cast<long>(counter);
}

Node* TreeDictionary::GetNode(unsigned long index, Node::_NodeType type) {
    RecurseInfo info(true);
    unsigned long counter = 0;
    return root_->GetNode(index, counter, type, &info);
}

bool TreeDictionary::IsLetter(char c) const {
    return static_cast<unsigned char>(c) >= 0x80 || c == '-';
}

bool TreeDictionary::HasNodes() {
    RecurseInfo info(true);
    return root_->GetSubNode(&info) != nullptr;
}

// ---- search -------------------------------------------------------------------------------

bool TreeDictionary::SearchWord(SearchStruct& search, bool translate) {
    if (!search.Word)
        return false;
    // The walk position is a signed 16-bit index: a longer word cannot be walked (and
    // no dictionary word is that long).
    if (std::strlen(search.Word) > 0x7FFF)
        return false;
    if (translate) {
        callerBase_ = ::GetAlphabetBase(static_cast<unsigned char>(search.Word[0]));
        search.Translate(alphabetBase_);
    }
    search.Decapitalize(alphabetBase_);
    search.Pos = 0;
    search.Index = searchIndexGeneration_ == Node::TreeGeneration() && searchIndex_.node
                       ? &searchIndex_
                       : nullptr;
    RecurseInfo info(true);
    return root_->SearchWord(search, &info);
}

bool TreeDictionary::GenerateRandomWord(char* buffer, std::size_t size) {
    if (!root_ || !buffer || size == 0)
        return false;
    buffer[0] = 0;
    RecurseInfo info(true);
    return root_->GetRandomNode(buffer, &info, Node::kFormNode, size) != nullptr;
}
