#include "engine/node.h"

#include <cstring>
#include <vector>

#include "engine/node_pool.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"

// ---- Node ------------------------------------------------------------------

void Node::DeleteChain(Node* node) {
    if (!node)
        return;
    // Each node's links are taken away before it is deleted, so no destructor ever
    // recurses: a whole tree goes with one small work list.
    std::vector<Node*> pending;
    pending.push_back(node);
    while (!pending.empty()) {
        Node* current = pending.back();
        pending.pop_back();
        Node* sub = nullptr;
        Node* next = nullptr;
        current->ReleaseLinks(sub, next);
        if (next)
            pending.push_back(next);
        if (sub)
            pending.push_back(sub);
        delete current;
    }
}

void Node::ReleaseLinks(Node*& sub, Node*& next) {
    sub = nullptr;
    next = nullptr;
}

Node* Node::GetSubNode(RecurseInfo*) const {
    return nullptr;
}
Node* Node::GetNextNode(RecurseInfo*) const {
    return nullptr;
}
Node* Node::AddSubNode(Node*, RecurseInfo*) {
    return nullptr;
}
Node* Node::AddNextNode(Node*, RecurseInfo*) {
    return nullptr;
}
Node* Node::AddWord(const char*, RecurseInfo*) {
    return nullptr;
}
void Node::SetSubNode(Node*, RecurseInfo*) {}
void Node::SetNextNode(Node*, RecurseInfo*) {}
void Node::AddLetters(char*) const {}
bool Node::SameData(const Node&) const {
    return true;
}

bool Node::SearchSelf(SearchStruct&, RecurseInfo*, bool&) const {
    return false;
}

bool Node::SearchWord(SearchStruct& search, RecurseInfo* info) const {
    bool found = false;
    for (const Node* node = this; node; node = node->GetNextNode(info)) {
        bool stop = false;
        if (node->SearchSelf(search, info, stop))
            found = true;
        if (stop)
            break;
    }
    return found;
}

const FormNode* Node::MainFormSelf(RecurseInfo* info, bool&) const {
    const Node* sub = GetSubNode(info);
    return sub ? sub->GetMainForm(info) : nullptr;
}

const FormNode* Node::GetMainForm(RecurseInfo* info) const {
    for (const Node* node = this; node; node = node->GetNextNode(info)) {
        bool stop = false;
        if (const FormNode* form = node->MainFormSelf(info, stop))
            return form;
        if (stop)
            break;
    }
    return nullptr;
}

bool Node::IsSame(const Node& other, RecurseInfo* info) const {
    const Node* a = this;
    const Node* b = &other;
    while (a && b) {
        if (a->GetType() != b->GetType() || !a->SameData(*b))
            return false;
        const Node* subA = a->GetSubNode(info);
        const Node* subB = b->GetSubNode(info);
        if ((subA == nullptr) != (subB == nullptr))
            return false;
        if (subA && !subA->IsSame(*subB, info))
            return false;
        a = a->GetNextNode(info);
        b = b->GetNextNode(info);
    }
    return a == nullptr && b == nullptr;
}

// ---- NodeWithSub -------------------------------------------------------------

NodeWithSub::~NodeWithSub() {
    DeleteChain(sub_);
}

void NodeWithSub::ReleaseLinks(Node*& sub, Node*& next) {
    sub = sub_;
    sub_ = nullptr;
    next = nullptr;
}

Node* NodeWithSub::GetSubNode(RecurseInfo*) const {
    return sub_;
}

Node* NodeWithSub::AddSubNode(Node* node, RecurseInfo* info) {
    if (!sub_) {
        sub_ = node;
        TreeChanged();
        return this;
    }
    return sub_->AddNextNode(node, info);
}

void NodeWithSub::SetSubNode(Node* node, RecurseInfo*) {
    sub_ = node;
    TreeChanged();
}

void NodeWithSub::ReadData(DictInputBase&) {}

// ---- NodeWithNext ------------------------------------------------------------

NodeWithNext::~NodeWithNext() {
    DeleteChain(next_);
}

void NodeWithNext::ReleaseLinks(Node*& sub, Node*& next) {
    sub = nullptr;
    next = next_;
    next_ = nullptr;
}

Node* NodeWithNext::GetNextNode(RecurseInfo*) const {
    return next_;
}

Node* NodeWithNext::AddNextNode(Node* node, RecurseInfo* info) {
    Node* last = this;
    while (Node* next = last->GetNextNode(info))
        last = next;
    last->SetNextNode(node, info);
    return last->GetNextNode(info) == node ? last : nullptr;
}

void NodeWithNext::SetNextNode(Node* node, RecurseInfo*) {
    next_ = node;
    TreeChanged();
}

void NodeWithNext::ReadData(DictInputBase&) {}

// ---- RootNode ----------------------------------------------------------------

// ---- LetterNode --------------------------------------------------------------

LetterNode::~LetterNode() {
    DeleteChain(sub_);
}

void LetterNode::ReleaseLinks(Node*& sub, Node*& next) {
    NodeWithNext::ReleaseLinks(sub, next);
    sub = sub_;
    sub_ = nullptr;
}

Node* LetterNode::GetSubNode(RecurseInfo*) const {
    return sub_;
}

Node* LetterNode::AddSubNode(Node* node, RecurseInfo* info) {
    if (!sub_) {
        sub_ = node;
        TreeChanged();
        return this;
    }
    return sub_->AddNextNode(node, info);
}

void LetterNode::SetSubNode(Node* node, RecurseInfo*) {
    sub_ = node;
    TreeChanged();
}

void LetterNode::AddLetters(char* buffer) const {
    if (!buffer)
        return;
    std::size_t length = std::strlen(buffer);
    buffer[length] = letter_;
    buffer[length + 1] = 0;
}

bool LetterNode::SameData(const Node& other) const {
    return letter_ == static_cast<const LetterNode&>(other).letter_;
}

// ---- WordNode ----------------------------------------------------------------

Node* WordNode::GetSubNode(RecurseInfo* info) const {
    if (!info || !info->Expand)
        return nullptr;
    return TreeDictionary::GetInstance()->GetEndingTable().Get(ending_);
}

Node* WordNode::AddSubNode(Node* node, RecurseInfo* info) {
    if (Node* top = GetSubNode(info))
        return top->AddNextNode(node, info);
    SetSubNode(node, info);
    return node && GetSubNode(info) == node ? this : nullptr;
}

void WordNode::SetSubNode(Node* node, RecurseInfo* info) {
    if (!info || !node)
        return;
    unsigned short entry = TreeDictionary::GetInstance()->GetEndingTable().FindEntry(node);
    if (entry != 0xFFFF)
        ending_ = entry;
}

unsigned char WordNode::GetAccentsIndex(const FormNode* form) {
    return form ? form->GetAccentsIndex() : 0xFF;
}

void WordNode::GetRecordData(unsigned char out[4]) const {
    out[0] = wordDesc_;
    out[1] = flags_;
    out[2] = static_cast<unsigned char>(info_ & 0xFF);
    out[3] = static_cast<unsigned char>(info_ >> 8);
}

void WordNode::SetRecordData(const unsigned char in[4]) {
    wordDesc_ = in[0];
    flags_ = in[1];
    info_ = static_cast<unsigned short>(in[2] | (in[3] << 8));
}

bool WordNode::SameData(const Node& other) const {
    const WordNode& word = static_cast<const WordNode&>(other);
    return wordDesc_ == word.wordDesc_ && IsCapital() == word.IsCapital();
}

// ---- FormNode ----------------------------------------------------------------

FormNode::FormNode() : data_{0xFF, 0x03, kNoAccents, 0, kNoRarity} {}

void FormNode::GetRecordData(unsigned char out[5]) const {
    std::memcpy(out, data_, 5);
}

void FormNode::SetRecordData(const unsigned char in[5]) {
    std::memcpy(data_, in, 5);
}

bool FormNode::SameData(const Node& other) const {
    const FormNode& form = static_cast<const FormNode&>(other);
    return GetFormDescIndex() == form.GetFormDescIndex() &&
           GetAccentsIndex() == form.GetAccentsIndex() &&
           GetRarityIndex() == form.GetRarityIndex() && IsMainForm() == form.IsMainForm();
}

const FormNode* FormNode::MainFormSelf(RecurseInfo*, bool&) const {
    return IsMainForm() ? this : nullptr;
}

// ---- ChainNode ---------------------------------------------------------------

namespace {

void ReleaseLetters(char* letters) {
    if (letters)
        tolkara::node_pool::Release(letters, std::strlen(letters) + 1);
}

}  // namespace

ChainNode::~ChainNode() {
    DeleteChain(sub_);
    ReleaseLetters(letters_);
}

void ChainNode::ReleaseLinks(Node*& sub, Node*& next) {
    NodeWithNext::ReleaseLinks(sub, next);
    sub = sub_;
    sub_ = nullptr;
}

Node* ChainNode::GetSubNode(RecurseInfo*) const {
    return sub_;
}

Node* ChainNode::AddSubNode(Node* node, RecurseInfo* info) {
    if (!sub_) {
        sub_ = node;
        TreeChanged();
        return this;
    }
    return sub_->AddNextNode(node, info);
}

void ChainNode::SetSubNode(Node* node, RecurseInfo*) {
    sub_ = node;
    TreeChanged();
}

void ChainNode::SetLetters(const char* letters) {
    SetLetters(letters, letters ? std::strlen(letters) : 0);
}

void ChainNode::SetLetters(const char* letters, std::size_t length) {
    if (length > kMaxLetters)
        length = kMaxLetters;
    // Chains are a few letters long: plain loops beat the library calls here.
    std::size_t kept = 0;
    while (kept < length && letters[kept] != 0)
        ++kept;
    // The letters hold no zero byte before their end, so the size of a copy is always
    // its length plus one, which is what ReleaseLetters gives back.
    char* copy = static_cast<char*>(tolkara::node_pool::Allocate(kept + 1));
    for (std::size_t i = 0; i < kept; ++i)
        copy[i] = letters[i];
    copy[kept] = 0;
    ReleaseLetters(letters_);
    letters_ = copy;
    TreeChanged();
}

void ChainNode::AddLetters(char* buffer) const {
    if (buffer && letters_)
        std::strcat(buffer, letters_);
}

bool ChainNode::SameData(const Node& other) const {
    const char* a = letters_ ? letters_ : "";
    const char* b = static_cast<const ChainNode&>(other).letters_;
    return std::strcmp(a, b ? b : "") == 0;
}
