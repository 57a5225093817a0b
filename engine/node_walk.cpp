// Walking, counting, numbering, building, sorting and random descent. Every traversal
// keeps its own stack (growing as deep as the tree goes) instead of recursing.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/count_struct.h"
#include "engine/index_array.h"
#include "engine/node.h"
#include "engine/preorder.h"
#include "engine/recurse_info.h"

namespace {

using tolkara::detail::Preorder;

bool IsCounted(const Node* node, Node::_NodeType type) {
    return type == Node::kNode || node->GetType() == type;
}

// Follows a sibling chain to the node where the word ends, adding letter nodes for the
// letters that are missing.
Node* AddWordAlong(Node* node, const char* word, RecurseInfo* info) {
    while (node) {
        switch (node->GetType()) {
            case Node::kLetterNode: {
                if (!*word)
                    return nullptr;
                if (static_cast<LetterNode*>(node)->GetLetter() == word[0]) {
                    if (!word[1])
                        return node;
                    Node* sub = node->GetSubNode(info);
                    if (!sub) {
                        Node* letter = new LetterNode(word[1]);
                        if (!node->AddSubNode(letter, info)) {
                            delete letter;
                            return nullptr;
                        }
                        sub = node->GetSubNode(info);
                    }
                    node = sub;
                    ++word;
                    continue;
                }
                break;
            }
            case Node::kWordNode:
            case Node::kFormNode:
                if (!*word)
                    return node;
                break;
            default:
                return nullptr;
        }
        Node* next = node->GetNextNode(info);
        if (!next) {
            Node* letter = new LetterNode(word[0]);
            if (!node->AddNextNode(letter, info)) {
                delete letter;
                return nullptr;
            }
            next = node->GetNextNode(info);
        }
        node = next;
    }
    return nullptr;
}

std::mt19937& RandomGenerator() {
    static std::mt19937 generator(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

// ---- walk and counting ---------------------------------------------------------

void Node::Walk(WalkFunction fn, RecurseInfo* info, void* data, unsigned char depth) {
    Preorder(this, info, depth, [&](Node* node, int d) {
        fn(node, data, static_cast<unsigned char>(d > 255 ? 255 : d));
        return true;
    });
}

long CountStruct::Get(Node::_NodeType type) const {
    switch (type) {
        case Node::kLetterNode:
            return LetterNodes;
        case Node::kWordNode:
            return WordNodes;
        case Node::kFormNode:
            return FormNodes;
        case Node::kChainNode:
            return ChainNodes;
        default:
            return 0;
    }
}

void CountStruct::CountNode(Node* node, void* data, unsigned char) {
    CountStruct& counts = *static_cast<CountStruct*>(data);
    ++counts.AllNodes;
    switch (node->GetType()) {
        case Node::kLetterNode:
            ++counts.LetterNodes;
            break;
        case Node::kWordNode:
            ++counts.WordNodes;
            break;
        case Node::kFormNode:
            ++counts.FormNodes;
            break;
        case Node::kChainNode:
            ++counts.ChainNodes;
            break;
        default:
            break;
    }
}

// ---- numbering -------------------------------------------------------------------

bool Node::GetNodeIndex(const Node* target, unsigned long& counter, _NodeType type,
                        RecurseInfo* info) const {
    bool found = false;
    Preorder(const_cast<Node*>(this), info, 0, [&](Node* node, int) {
        if (node == target) {
            found = true;
            return false;
        }
        if (IsCounted(node, type))
            ++counter;
        return true;
    });
    return found;
}

Node* Node::GetNode(unsigned long index, unsigned long& counter, _NodeType type,
                    RecurseInfo* info) {
    Node* found = nullptr;
    Preorder(this, info, 0, [&](Node* node, int) {
        if (!IsCounted(node, type))
            return true;
        if (counter == index) {
            found = node;
            return false;
        }
        ++counter;
        return true;
    });
    return found;
}

void Node::GetNodeIndexes(IndexArray& list, unsigned long& counter, _NodeType type,
                          RecurseInfo* info) const {
    std::unordered_map<const Node*, IndexStruct*> byNode;
    for (unsigned short i = 0; i < list.GetCount(); ++i)
        byNode.emplace(list.Get(i)->node, list.Get(i));
    Preorder(const_cast<Node*>(this), info, 0, [&](Node* node, int) {
        if (info)
            info->IncNodeIndex();
        if (IsCounted(node, type)) {
            auto it = byNode.find(node);
            if (it != byNode.end())
                it->second->index = static_cast<long>(counter);
            ++counter;
        }
        return true;
    });
}

void Node::GetNodes(IndexArray& list, unsigned long& counter, _NodeType type, RecurseInfo* info) {
    std::unordered_map<long, IndexStruct*> byIndex;
    for (unsigned short i = 0; i < list.GetCount(); ++i)
        byIndex.emplace(list.Get(i)->index, list.Get(i));
    Preorder(this, info, 0, [&](Node* node, int) {
        if (info)
            info->IncNodeIndex();
        if (IsCounted(node, type)) {
            auto it = byIndex.find(static_cast<long>(counter));
            if (it != byIndex.end())
                it->second->node = node;
            ++counter;
        }
        return true;
    });
}

// ---- children ----------------------------------------------------------------------

unsigned short Node::GetSubNodesCount(RecurseInfo* info) const {
    unsigned long count = 0;
    for (const Node* child = GetSubNode(info); child; child = child->GetNextNode(info))
        ++count;
    return static_cast<unsigned short>(count > 0xFFFF ? 0xFFFF : count);
}

Node* Node::GetSubNode(unsigned short i, RecurseInfo* info) const {
    Node* child = GetSubNode(info);
    while (child && i > 0) {
        child = child->GetNextNode(info);
        --i;
    }
    return child;
}

void Node::SortSubNodes(CompareFunction fn, RecurseInfo* info, void* data, bool recurse) {
    // A stable merge sort of each child list: the order a pass of neighbour exchanges
    // (a node moves after the next one only when the comparison puts it there) reaches,
    // without its quadratic cost on long lists.
    std::vector<Node*> children;
    auto sortChildren = [&](Node* parent) {
        children.clear();
        for (Node* child = parent->GetSubNode(info); child; child = child->GetNextNode(info))
            children.push_back(child);
        if (children.size() < 2)
            return;
        std::vector<Node*> sorted(children);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Node* a, const Node* b) { return fn(b, a, data) >= 1; });
        if (sorted == children)
            return;
        parent->SetSubNode(sorted.front(), info);
        if (parent->GetSubNode(info) != sorted.front()) {
            // The parent cannot relink its children (a word node's ending tree is
            // reached through the ending table): leave this list as it is.
            return;
        }
        for (std::size_t k = 0; k + 1 < sorted.size(); ++k)
            sorted[k]->SetNextNode(sorted[k + 1], info);
        sorted.back()->SetNextNode(nullptr, info);
    };
    if (!recurse) {
        sortChildren(this);
        return;
    }
    // This node's children first, then its first child and its next sibling, each in
    // the same way, so every child list of the tree is reached.
    std::vector<Node*> pending;
    pending.push_back(this);
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        sortChildren(node);
        if (Node* next = node->GetNextNode(info))
            pending.push_back(next);
        if (Node* sub = node->GetSubNode(info))
            pending.push_back(sub);
    }
}

Node* Node::GetRandomNode(char* buffer, RecurseInfo* info, _NodeType type, std::size_t size) {
    Node* node = this;
    while (node) {
        if (node->GetType() == type)
            return node;
        unsigned short n = node->GetSubNodesCount(info);
        if (n == 0)
            return nullptr;
        std::uniform_int_distribution<int> pick(0, 32767);
        unsigned long r = static_cast<unsigned long>(pick(RandomGenerator()));
        Node* child = node->GetSubNode(static_cast<unsigned short>(r * n / 32767), info);
        if (!child)
            return nullptr;
        if (buffer && size > 0) {
            char letters[ChainNode::kMaxLetters + 2] = {};
            node->AddLetters(letters);
            std::size_t length = std::strlen(buffer);
            std::size_t add = std::strlen(letters);
            if (length + add >= size)
                add = length + 1 < size ? size - 1 - length : 0;
            std::memcpy(buffer + length, letters, add);
            buffer[length + add] = 0;
        }
        node = child;
    }
    return nullptr;
}

// ---- building ------------------------------------------------------------------------

Node* RootNode::AddWord(const char* word, RecurseInfo* info) {
    if (!word)
        return nullptr;
    if (!*word)
        return this;
    if (!sub_) {
        sub_ = new LetterNode(word[0]);
        TreeChanged();
    }
    return AddWordAlong(sub_, word, info);
}

Node* LetterNode::AddWord(const char* word, RecurseInfo* info) {
    return word ? AddWordAlong(this, word, info) : nullptr;
}

Node* WordNode::AddWord(const char* word, RecurseInfo* info) {
    return word ? AddWordAlong(this, word, info) : nullptr;
}

Node* FormNode::AddWord(const char* word, RecurseInfo* info) {
    return word ? AddWordAlong(this, word, info) : nullptr;
}
