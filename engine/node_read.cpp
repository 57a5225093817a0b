// Reading node records: a tree is a pre-order sequence of (level, type, data) records
// closed by the end byte 0xFF. The reader keeps the levels of the open nodes on an
// explicit stack instead of recursing once per node.
//
// A million-lemma dictionary is millions of records, so the common record costs no
// virtual call: the node is made by its kind, its data is parsed straight from the
// stream's window when the window holds the longest record, and it is linked to its
// parent or sibling directly when that link is still free. Everything else (a record
// across a window's end, a link already taken, a parent of another kind) goes the
// general way, with the same result.
#include <vector>

#include "dictstore/dict_input_base.h"
#include "engine/node.h"
#include "engine/node_array.h"
#include "engine/recurse_info.h"
#include "engine/tree_progress.h"

namespace {

constexpr unsigned char kNoPending = 0xFF;
constexpr unsigned char kTreeEnded = 0xFE;
constexpr unsigned char kEndByte = 0xFF;
// The type byte and the longest record data (a chain: its count and 255 letters).
constexpr long kLongestRecord = 1 + 1 + ChainNode::kMaxLetters;

// The level byte already read that belongs to an enclosing node (kNoPending when none,
// kTreeEnded after the end of a tree). One tree is read completely before the next.
unsigned char g_pendingLevel = kNoPending;

// Record bytes taken in place from a window known to hold the whole record.
struct WindowBytes {
    const unsigned char* next;

    unsigned char Byte() { return *next++; }
    void Take(unsigned char* dest, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            dest[i] = next[i];
        next += n;
    }
    const char* Letters(char*, std::size_t n) {
        const char* letters = reinterpret_cast<const char*>(next);
        next += n;
        return letters;
    }
};

// Record bytes through the stream's reads (zero where the stream ends).
struct StreamBytes {
    DictInputBase& in;

    unsigned char Byte() {
        unsigned char c = 0;
        in.ReadBytes(&c, 1);
        return c;
    }
    void Take(unsigned char* dest, std::size_t n) { in.ReadBytes(dest, static_cast<long>(n)); }
    const char* Letters(char* buffer, std::size_t n) {
        in.ReadBytes(buffer, static_cast<long>(n));
        return buffer;
    }
};

template <class Bytes>
void ReadWordRecord(WordNode& word, Bytes& bytes, const FileHeader& header) {
    if (header.HasWordData()) {
        unsigned char data[4];
        bytes.Take(data, 4);
        word.SetRecordData(data);
        if (!header.HasWordInfo())
            word.SetWordInfoIndex(WordNode::kNoWordInfo);
    }
    unsigned char ending[2];
    bytes.Take(ending, 2);
    word.SetEndingIndex(static_cast<unsigned short>(ending[0] | (ending[1] << 8)));
}

template <class Bytes>
void ReadFormRecord(FormNode& form, Bytes& bytes, const FileHeader& header) {
    if (header.HasFormData()) {
        unsigned char data[5];
        bytes.Take(data, 5);
        form.SetRecordData(data);
    }
}

template <class Bytes>
void ReadChainRecord(ChainNode& chain, Bytes& bytes) {
    const unsigned char count = bytes.Byte();
    char buffer[ChainNode::kMaxLetters];
    // A zero byte inside the letters would cut them short; the letters are kept as the
    // record gives them up to the first zero.
    chain.SetLetters(bytes.Letters(buffer, count), count);
}

// The node of a record with its data, null for an unknown type.
template <class Bytes>
Node* MakeNode(unsigned char type, Bytes& bytes, const FileHeader& header) {
    switch (type) {
        case Node::kLetterNode:
            return new LetterNode(static_cast<char>(bytes.Byte()));
        case Node::kWordNode: {
            WordNode* word = new WordNode();
            ReadWordRecord(*word, bytes, header);
            return word;
        }
        case Node::kFormNode: {
            FormNode* form = new FormNode();
            ReadFormRecord(*form, bytes, header);
            return form;
        }
        case Node::kChainNode: {
            ChainNode* chain = new ChainNode();
            ReadChainRecord(*chain, bytes);
            return chain;
        }
        default:
            return nullptr;
    }
}

// The next record's type and node (null for an unknown type).
Node* ReadRecord(DictInputBase& in, unsigned char& type) {
    if (const unsigned char* window = in.Peek(kLongestRecord)) {
        WindowBytes bytes{window};
        type = bytes.Byte();
        Node* node = MakeNode(type, bytes, in.header);
        in.Consume(bytes.next - window);
        return node;
    }
    StreamBytes bytes{in};
    type = bytes.Byte();
    return MakeNode(type, bytes, in.header);
}

struct Frame {
    Node* node;
    // The record type of a node this reader made; kNode for the start node, whose class
    // is not known here.
    Node::_NodeType type;
    unsigned char level;
    // A word record inside an ending tree: dropped with what hangs below it, while a
    // record at its own level goes where it would have gone beside it.
    bool dropped;
    // A node that could not be attached anywhere (a record below a word or form node,
    // a dropped word record) heads a detached chain; the chain collects the records
    // that belong to it and is deleted when its level closes.
    Node* detached;
};

void CloseFrame(Frame& frame) {
    if (frame.detached) {
        Node::DeleteChain(frame.detached);
        frame.detached = nullptr;
    }
}

// The node as the first child of the frame's node (after any it has); false when it
// cannot be attached there.
bool AttachSub(const Frame& parent, Node* node, RecurseInfo* info) {
    switch (parent.type) {
        case Node::kLetterNode:
            if (static_cast<LetterNode*>(parent.node)->LinkFirstSub(node))
                return true;
            break;
        case Node::kChainNode:
            if (static_cast<ChainNode*>(parent.node)->LinkFirstSub(node))
                return true;
            break;
        default:
            break;
    }
    return parent.node->AddSubNode(node, info) != nullptr;
}

// The node after the frame's node and its siblings; false when it cannot be attached.
bool AttachNext(const Frame& parent, Node* node, RecurseInfo* info) {
    switch (parent.type) {
        case Node::kLetterNode:
        case Node::kWordNode:
        case Node::kFormNode:
        case Node::kChainNode:
            if (static_cast<NodeWithNext*>(parent.node)->LinkNext(node))
                return true;
            break;
        default:
            break;
    }
    return parent.node->AddNextNode(node, info) != nullptr;
}

void ReadTree(Node& start, DictInputBase& in, RecurseInfo* info, unsigned char level,
              bool allowWords) {
    unsigned char& pending = g_pendingLevel;
    if (level == 0 && pending == kTreeEnded)
        pending = kNoPending;
    TreeProgress* const progress = info ? info->Progress : nullptr;
    std::vector<Frame> frames;
    frames.push_back(Frame{&start, Node::kNode, level, false, nullptr});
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
        Node* node = ReadRecord(in, type);
        if (!node)
            continue;
        if (progress)
            progress->IncNodeIndex();
        const bool drop = !allowWords && type == Node::kWordNode;
        while (frames.size() > 1 && frames.back().dropped && d == frames.back().level) {
            CloseFrame(frames.back());
            frames.pop_back();
        }
        Frame& parent = frames.back();
        bool attached = false;
        // Nothing is attached to a dropped word record (its sub-node would be some
        // ending tree of the table) nor beside one that replaced the tree's start.
        if (!drop && !parent.dropped)
            attached =
                d > parent.level ? AttachSub(parent, node, info) : AttachNext(parent, node, info);
        Frame frame{node, static_cast<Node::_NodeType>(type), d, drop, attached ? nullptr : node};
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
    // The reader links most nodes directly, without reporting each change.
    TreeChanged();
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
        // Detaching the tree reports the change of the tree's links too.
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
    StreamBytes bytes{in};
    ReadWordRecord(*this, bytes, in.header);
}

void FormNode::ReadData(DictInputBase& in) {
    StreamBytes bytes{in};
    ReadFormRecord(*this, bytes, in.header);
}

void ChainNode::ReadData(DictInputBase& in) {
    StreamBytes bytes{in};
    ReadChainRecord(*this, bytes);
}
