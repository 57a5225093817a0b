#include "engine/node_array.h"

#include <cstring>

#include "engine/preorder.h"
#include "engine/recurse_info.h"

unsigned short NodeArray::AddNode(Node* tree) {
    if (!tree)
        return 0;
    unsigned short same = FindNode(tree, nullptr);
    if (same != tolkara::kNotFound) {
        Node::DeleteChain(tree);
        return same;
    }
    // Add deletes the tree itself when the table cannot grow.
    return Add(tree);
}

unsigned short NodeArray::FindNode(Node* tree, RecurseInfo* info) const {
    if (!tree)
        return tolkara::kNotFound;
    if (hashes_.size() > count_)
        hashes_.resize(count_);
    while (hashes_.size() < count_)
        hashes_.push_back(ShapeHash(array_[hashes_.size()]));
    const std::size_t hash = ShapeHash(tree);
    for (unsigned short i = 0; i < count_; ++i) {
        if (hashes_[i] == hash && array_[i] && array_[i]->IsSame(*tree, info))
            return i;
    }
    return tolkara::kNotFound;
}

unsigned short NodeArray::Add(Node* tree) {
    // A large table grows by half its size at a time, so that reading or building tens
    // of thousands of ending trees does not copy the table every few entries.
    if (count_ >= capacity_) {
        unsigned short half = static_cast<unsigned short>(capacity_ / 2);
        step_ = half > kStep ? half : kStep;
    }
    return _NodeArray::Add(tree);
}

void NodeArray::Flush() {
    _NodeArray::Flush();
    hashes_.clear();
}

bool NodeArray::Set(unsigned short i, Node* tree) {
    if (i < hashes_.size())
        hashes_.resize(i);
    return _NodeArray::Set(i, tree);
}

Node* NodeArray::DetachLast() {
    Node* tree = _NodeArray::DetachLast();
    if (hashes_.size() > count_)
        hashes_.resize(count_);
    return tree;
}

std::size_t NodeArray::ShapeHash(const Node* tree) {
    std::size_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    if (!tree)
        return hash;
    RecurseInfo flat(false);
    tolkara::detail::Preorder(const_cast<Node*>(tree), &flat, 0, [&](Node* node, int) {
        mix(static_cast<std::size_t>(node->GetType()));
        mix(node->GetSubNode(&flat) ? 1 : 0);
        mix(node->GetNextNode(&flat) ? 1 : 0);
        switch (node->GetType()) {
            case Node::kLetterNode:
                mix(static_cast<unsigned char>(static_cast<LetterNode*>(node)->GetLetter()));
                break;
            case Node::kChainNode: {
                const char* letters = static_cast<ChainNode*>(node)->GetLetters();
                for (const char* p = letters ? letters : ""; *p; ++p)
                    mix(static_cast<unsigned char>(*p));
                mix(0x100);
                break;
            }
            case Node::kWordNode: {
                const WordNode* word = static_cast<WordNode*>(node);
                mix(word->GetWordDescIndex());
                mix(word->IsCapital() ? 1 : 0);
                break;
            }
            case Node::kFormNode: {
                const FormNode* form = static_cast<FormNode*>(node);
                mix(form->GetFormDescIndex());
                mix(form->GetAccentsIndex());
                mix(form->GetRarityIndex());
                mix(form->IsMainForm() ? 1 : 0);
                break;
            }
            default:
                break;
        }
        return true;
    });
    return hash;
}

unsigned short NodeArray::FindEntry(const Node* node) const {
    if (!node)
        return tolkara::kNotFound;
    for (unsigned short i = 0; i < count_; ++i) {
        if (array_[i] == node)
            return i;
    }
    return tolkara::kNotFound;
}
