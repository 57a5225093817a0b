// Packing the child lists of the loaded trees (engine/search_index.h) in one walk.
#include <algorithm>
#include <vector>

#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"

namespace {

// What the packer needs of one node, read in one visit: its letter for the index (0 for
// a node that is always visited), its first child and its next sibling. The node kinds
// of a loaded tree are read directly; any other kind through its virtual links.
struct NodeLinks {
    Node::_NodeType type;
    unsigned char letter = 0;
    Node* sub = nullptr;
    Node* next = nullptr;
};

// Inlined: it runs once per node of a million-lemma tree.
[[gnu::always_inline]] inline NodeLinks LinksOf(Node* node, RecurseInfo* flat) {
    NodeLinks links;
    links.type = node->GetType();
    switch (links.type) {
        case Node::kLetterNode: {
            const LetterNode* letter = static_cast<LetterNode*>(node);
            links.letter = static_cast<unsigned char>(letter->GetLetter());
            links.sub = letter->DirectSub();
            links.next = letter->DirectNext();
            break;
        }
        case Node::kChainNode: {
            const ChainNode* chain = static_cast<ChainNode*>(node);
            const char* letters = chain->GetLetters();
            links.letter = static_cast<unsigned char>(letters ? letters[0] : 0);
            links.sub = chain->DirectSub();
            links.next = chain->DirectNext();
            break;
        }
        case Node::kWordNode:
        case Node::kFormNode:
            // Without expanding, a word node has no child: its ending tree is packed once,
            // as an entry of the table.
            links.next = static_cast<NodeWithNext*>(node)->DirectNext();
            break;
        default:
            links.sub = node->GetSubNode(flat);
            links.next = node->GetNextNode(flat);
            break;
    }
    return links;
}

void SetSearchIndex(Node* node, Node::_NodeType type, unsigned int index) {
    switch (type) {
        case Node::kRootNode:
        case Node::kNodeWithSub:
            static_cast<NodeWithSub*>(node)->SetSearchIndex(index);
            break;
        case Node::kLetterNode:
            static_cast<LetterNode*>(node)->SetSearchIndex(index);
            break;
        case Node::kChainNode:
            static_cast<ChainNode*>(node)->SetSearchIndex(index);
            break;
        default:
            break;
    }
}

// A node whose child list is still to be packed, with its first child.
struct Parent {
    Node* node;
    Node::_NodeType type;
    Node* first;
};

class Packer {
  public:
    Packer(std::vector<unsigned char>& first, std::vector<const Node*>& nodes)
        : first_(first), nodes_(nodes) {}

    std::size_t Entries() const { return nodes_.size(); }

    // Packs the child list of `node` if it has two or more children, and every list
    // below it.
    void PackBelow(Node* node) {
        const NodeLinks links = LinksOf(node, &flat_);
        SetSearchIndex(node, links.type, kNoSearchIndex);
        if (links.sub)
            Queue(Parent{node, links.type, links.sub});
        Drain();
    }
    // Packs the list of `first` and its siblings whatever its length, and every list
    // below it.
    void PackList(Node* first) {
        Visit(first);
        Drain();
    }

  private:
    // Parents in pre-order (the order of a sibling-by-sibling walk).
    void Drain() {
        while (queued_ != 0) {
            const Parent parent = pending_[--queued_];
            const std::size_t start = Entries();
            if (Visit(parent.first) > 1) {
                SetSearchIndex(parent.node, parent.type, static_cast<unsigned int>(start));
            } else {
                // A single child is visited directly: its entry is taken back.
                first_.resize(start);
                nodes_.resize(start);
                SetSearchIndex(parent.node, parent.type, kNoSearchIndex);
            }
        }
    }

    // One visit per node of the list: its entry, and its own list queued. Returns the
    // length of the list.
    [[gnu::always_inline]] std::size_t Visit(Node* first) {
        const std::size_t queued = queued_;
        std::size_t count = 0;
        for (Node* child = first; child; ++count) {
            const NodeLinks links = LinksOf(child, &flat_);
            first_.push_back(links.letter);
            nodes_.push_back(child);
            if (links.sub)
                Queue(Parent{child, links.type, links.sub});
            else
                SetSearchIndex(child, links.type, kNoSearchIndex);
            child = links.next;
        }
        first_.push_back(0);
        nodes_.push_back(nullptr);
        // The first child's list comes next: the walk then goes through the nodes in
        // the order they were read and allocated, which the memory system predicts.
        std::reverse(pending_.begin() + static_cast<std::ptrdiff_t>(queued),
                     pending_.begin() + static_cast<std::ptrdiff_t>(queued_));
        return count;
    }

    std::vector<unsigned char>& first_;
    std::vector<const Node*>& nodes_;
    // A stack of parents in a vector that never shrinks, so that a push is a store.
    void Queue(const Parent& parent) {
        if (queued_ == pending_.size())
            pending_.resize(pending_.size() * 2 + 64);
        pending_[queued_++] = parent;
    }

    std::vector<Parent> pending_;
    std::size_t queued_ = 0;
    RecurseInfo flat_{false};
};

}  // namespace

void TreeDictionary::BuildSearchIndex(std::size_t nodeBound) {
    // Fresh arrays, so that the reserve below is all the memory they hold.
    indexFirst_ = std::vector<unsigned char>();
    indexNode_ = std::vector<const Node*>();
    searchIndex_ = {nullptr, nullptr};
    // Each packed list takes its nodes and one end entry, and only lists of two or more
    // nodes are packed but for the top lists of the ending trees: twice the node count
    // bounds the entries. Pages of the reserve never written are never backed by memory,
    // so the arrays are filled in place in one walk without growing (growing would hold
    // the old and the new array at once, megabytes at a million lemmas).
    if (nodeBound != 0) {
        indexFirst_.reserve(2 * nodeBound);
        indexNode_.reserve(2 * nodeBound);
    }
    Packer packer(indexFirst_, indexNode_);
    packer.PackBelow(root_);
    // The top list of an ending tree has no parent node to hold its start: the starts
    // are kept by entry number.
    endingIndex_.assign(endings_.GetCount(), kNoSearchIndex);
    for (unsigned short i = 0; i < endings_.GetCount(); ++i) {
        if (Node* tree = endings_.Get(i)) {
            endingIndex_[i] = static_cast<unsigned int>(packer.Entries());
            packer.PackList(tree);
        }
    }
    if (!indexNode_.empty())
        searchIndex_ = {indexFirst_.data(), indexNode_.data()};
    searchIndexGeneration_ = Node::TreeGeneration();
}
