// Reading node records: a tree is a pre-order sequence of (level, type, data) records
// closed by the end byte 0xFF. The reader keeps the levels of the open nodes on an
// explicit stack instead of recursing once per node.
#include <vector>

#include "dictstore/dict_input_base.h"
#include "engine/node.h"
#include "engine/node_array.h"
#include "engine/recurse_info.h"

namespace {

constexpr unsigned char kNoPending = 0xFF;
constexpr unsigned char kTreeEnded = 0xFE;
constexpr unsigned char kEndByte = 0xFF;

// The level byte already read that belongs to an enclosing node (kNoPending when none,
// kTreeEnded after the end of a tree). One tree is read completely before the next.
unsigned char g_pendingLevel = kNoPending;

Node* CreateNode(unsigned char type) {
    switch (type) {
        case Node::kLetterNode:
            return new LetterNode();
        case Node::kWordNode:
            return new WordNode();
        case Node::kFormNode:
            return new FormNode();
        case Node::kChainNode:
            return new ChainNode();
        default:
            return nullptr;
    }
}

struct Frame {
    Node* node;
    unsigned char level;
    // A node that could not be attached anywhere (a record below a word or form node,
    // a dropped word record) heads a detached chain; the chain collects the records
    // that belong to it and is deleted when its level closes.
    Node* detached;
    // A word record inside an ending tree: dropped with what hangs below it, while a
    // record at its own level goes where it would have gone beside it.
    bool dropped;
};

void CloseFrame(Frame& frame) {
    Node::DeleteChain(frame.detached);
    frame.detached = nullptr;
}

void ReadTree(Node& start, DictInputBase& in, RecurseInfo* info, unsigned char level,
              bool allowWords) {
    unsigned char& pending = g_pendingLevel;
    if (level == 0 && pending == kTreeEnded)
        pending = kNoPending;
    std::vector<Frame> frames;
    frames.push_back(Frame{&start, level, nullptr, false});
    while (!frames.empty()) {
        Frame& top = frames.back();
        if (in.Eof() || in.Failed() || pending == kTreeEnded)
            break;
        unsigned char d;
        if (pending != kNoPending) {
            d = pending;
        } else if (in.ReadBytes(&d, 1) != true) {
            break;
        }
        if (d == kEndByte)
            break;
        if (d < top.level) {
            // The record belongs to an ancestor: close this level.
            pending = d;
            CloseFrame(top);
            frames.pop_back();
            continue;
        }
        pending = kNoPending;
        unsigned char type = 0;
        in.ReadBytes(&type, 1);
        Node* node = CreateNode(type);
        if (!node)
            continue;
        node->ReadData(in);
        if (info)
            info->IncNodeIndex();
        const bool drop = !allowWords && type == Node::kWordNode;
        while (frames.size() > 1 && frames.back().dropped && d == frames.back().level) {
            CloseFrame(frames.back());
            frames.pop_back();
        }
        Frame& parent = frames.back();
        bool attached = false;
        // Nothing is attached to a dropped word record (its sub-node would be some
        // ending tree of the table) nor beside one that replaced the tree's start.
        if (!drop && !parent.dropped) {
            Node* link = d > parent.level ? parent.node->AddSubNode(node, info)
                                          : parent.node->AddNextNode(node, info);
            attached = link != nullptr;
        }
        Frame frame{node, d, attached ? nullptr : node, drop};
        if (d == parent.level) {
            // A sibling takes the place of the node before it: that node can receive no
            // further records, so the stack does not grow along a sibling chain.
            if (attached)
                frame.detached = parent.detached;
            else
                CloseFrame(parent);
            parent = frame;
        } else {
            frames.push_back(frame);
        }
    }
    if (!frames.empty()) {
        // End byte, end of the stream, or a tree that had already ended: every open
        // level closes.
        pending = kTreeEnded;
        for (Frame& frame : frames)
            CloseFrame(frame);
    }
}

}  // namespace

void Node::Read(DictInputBase& in, RecurseInfo* info, unsigned char level) {
    ReadTree(*this, in, info, level, true);
}

void NodeArray::ReadData(DictInputBase& in, RecurseInfo* info) {
    Flush();
    unsigned short count = in.ReadNumber();
    for (unsigned short i = 0; i < count; ++i) {
        // Once the stream has nothing more, every further tree would be empty: the
        // table ends there (a word naming a later entry has no forms either way).
        if (in.Eof() || in.Failed())
            break;
        RootNode root;
        ReadTree(root, in, info, 0, false);
        if (info)
            info->IncNodeIndex();
        Node* tree = root.GetSubNode(info);
        root.SetSubNode(nullptr, info);
        Add(tree);
    }
}

// ---- record data ---------------------------------------------------------------

void LetterNode::ReadData(DictInputBase& in) {
    in.Get(letter_);
}

void WordNode::ReadData(DictInputBase& in) {
    if (in.header.HasWordData()) {
        unsigned char data[4] = {};
        in.ReadBytes(data, 4);
        SetRecordData(data);
        if (!in.header.HasWordInfo())
            SetWordInfoIndex(kNoWordInfo);
    }
    ending_ = in.ReadNumber();
}

void FormNode::ReadData(DictInputBase& in) {
    if (in.header.HasFormData()) {
        unsigned char data[5] = {};
        in.ReadBytes(data, 5);
        SetRecordData(data);
    }
}

void ChainNode::ReadData(DictInputBase& in) {
    unsigned char count = 0;
    in.Get(count);
    char letters[256] = {};
    in.ReadBytes(letters, count);
    letters[count] = 0;
    // A zero byte inside the letters would cut them short; the letters are kept as
    // the record gives them up to the first zero.
    SetLetters(letters);
}
