#pragma once
// The word tree: small polymorphic nodes linked as child lists and sibling chains.
//
// A node owns its first child (sub) and, through its next pointer, every sibling that
// follows it. A word node ends a lemma's stem and names a shared ending tree by number;
// it does not own that tree. A form node ends one word form.
//
// Operations that follow links take a RecurseInfo: with its expand flag set a word
// node's sub-node is its ending tree (from the engine's ending table).
//
// Nothing here recurses once per sibling: sibling chains are followed in loops, and
// only descending into a child costs stack, so long sibling chains (many homonyms, a
// wide top level) are safe.
#include <cstddef>

#include "engine/node_pool.h"
#include "engine/search_index.h"

class DictInputBase;
class SearchStruct;
class FormNode;
class IndexArray;
struct RecurseInfo;

class Node {
  public:
    enum _NodeType : int {
        kNode = 0,
        kNodeWithSub = 1,
        kNodeWithNext = 2,
        kRootNode = 3,
        kLetterNode = 4,
        kWordNode = 5,
        kFormNode = 6,
        kChainNode = 7,
    };
    // Callback of Walk: the node, the caller's data and the node's depth.
    typedef void (*WalkFunction)(Node* node, void* data, unsigned char depth);
    // Comparison for SortSubNodes: >= 1 when the first node belongs after the second.
    typedef short (*CompareFunction)(const Node* a, const Node* b, void* data);

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() { TreeChanged(); }

    // Nodes come from the node pool (engine/node_pool.h): a loaded dictionary is a few
    // large blocks rather than millions of separate allocations.
    static void* operator new(std::size_t size) { return tolkara::node_pool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) { tolkara::node_pool::Release(p, size); }

    // Changes whenever any child list, sibling chain or letter changes or a node is
    // deleted: the dictionary's search index is trusted only while it is unchanged.
    static unsigned long TreeGeneration() { return s_generation; }

    virtual _NodeType GetType() const { return kNode; }
    virtual Node* GetSubNode(RecurseInfo* info) const;
    virtual Node* GetNextNode(RecurseInfo* info) const;
    virtual Node* AddSubNode(Node* node, RecurseInfo* info);
    virtual Node* AddNextNode(Node* node, RecurseInfo* info);
    virtual Node* AddWord(const char* word, RecurseInfo* info);
    virtual void SetSubNode(Node* node, RecurseInfo* info);
    virtual void SetNextNode(Node* node, RecurseInfo* info);
    virtual void ReadData(DictInputBase& in) = 0;
    // True when this node or one of the siblings after it (with their subtrees) added
    // a result.
    virtual bool SearchWord(SearchStruct& search, RecurseInfo* info) const;
    // Structural equality of this node, its subtree and its following siblings.
    virtual bool IsSame(const Node& other, RecurseInfo* info) const;
    virtual const FormNode* GetMainForm(RecurseInfo* info) const;
    // Appends this node's letters to a zero-terminated buffer.
    virtual void AddLetters(char* buffer) const;

    // Reads node records into the tree below and beside this node (level 0 for a
    // tree's root). Uses an explicit stack; builds the tree that the record levels
    // describe.
    void Read(DictInputBase& in, RecurseInfo* info, unsigned char level);
    // Pre-order visit of this node, its descendants and its following siblings.
    void Walk(WalkFunction fn, RecurseInfo* info, void* data, unsigned char depth);

    // Pre-order numbering. The counter starts at 0 and counts nodes of the given type
    // (every type for kNode). Counters are wide, so an expanded tree of millions of
    // nodes is numbered without wrapping.
    bool GetNodeIndex(const Node* target, unsigned long& counter, _NodeType type,
                      RecurseInfo* info) const;
    Node* GetNode(unsigned long index, unsigned long& counter, _NodeType type, RecurseInfo* info);
    void GetNodeIndexes(IndexArray& list, unsigned long& counter, _NodeType type,
                        RecurseInfo* info) const;
    void GetNodes(IndexArray& list, unsigned long& counter, _NodeType type, RecurseInfo* info);

    unsigned short GetSubNodesCount(RecurseInfo* info) const;
    Node* GetSubNode(unsigned short i, RecurseInfo* info) const;
    void SortSubNodes(CompareFunction fn, RecurseInfo* info, void* data, bool recurse);
    // Random descent to a node of the given type; the letters of the path are appended
    // to buffer, which holds `size` bytes (letters that do not fit are left out).
    Node* GetRandomNode(char* buffer, RecurseInfo* info, _NodeType type, std::size_t size = 129);

    // Deletes a node together with its subtree and following siblings without
    // recursing (used by every owning destructor).
    static void DeleteChain(Node* node);

  protected:
    // The search work of this node alone (its subtree included, its siblings not).
    // Sets stop when the siblings after it must not be examined.
    virtual bool SearchSelf(SearchStruct& search, RecurseInfo* info, bool& stop) const;
    // Main-form lookup of this node alone; sets stop when its siblings are not looked at.
    virtual const FormNode* MainFormSelf(RecurseInfo* info, bool& stop) const;
    // The type-specific fields that take part in IsSame.
    virtual bool SameData(const Node& other) const;
    // Hands the owned links to the deleter and clears them.
    virtual void ReleaseLinks(Node*& sub, Node*& next);
    // Searches a child list: through the packed index when there is a valid one,
    // otherwise sibling by sibling.
    static bool SearchChildren(unsigned int index, const Node* first, SearchStruct& search,
                               RecurseInfo* info);
    static void TreeChanged() { ++s_generation; }

  private:
    static inline unsigned long s_generation = 0;
};

class NodeWithSub : public Node {
  public:
    NodeWithSub() = default;
    ~NodeWithSub() override;
    _NodeType GetType() const override { return kNodeWithSub; }
    Node* GetSubNode(RecurseInfo* info) const override;
    Node* AddSubNode(Node* node, RecurseInfo* info) override;
    void SetSubNode(Node* node, RecurseInfo* info) override;
    void ReadData(DictInputBase& in) override;

    unsigned int GetSearchIndex() const { return searchIndex_; }
    void SetSearchIndex(unsigned int index) { searchIndex_ = index; }
    // The first child itself, for the tree's own readers and indexers (no virtual call).
    Node* DirectSub() const { return sub_; }
    // Links the first child when there is none yet; false otherwise.
    bool LinkFirstSub(Node* node) { return !sub_ && (sub_ = node) != nullptr; }

  protected:
    void ReleaseLinks(Node*& sub, Node*& next) override;
    Node* sub_ = nullptr;
    unsigned int searchIndex_ = kNoSearchIndex;
};

class NodeWithNext : public Node {
  public:
    NodeWithNext() = default;
    ~NodeWithNext() override;
    _NodeType GetType() const override { return kNodeWithNext; }
    Node* GetNextNode(RecurseInfo* info) const override;
    Node* AddNextNode(Node* node, RecurseInfo* info) override;
    void SetNextNode(Node* node, RecurseInfo* info) override;
    void ReadData(DictInputBase& in) override;
    // The next sibling itself, for the tree's own readers and indexers (no virtual call).
    Node* DirectNext() const { return next_; }
    // Links the next sibling when there is none yet; false otherwise.
    bool LinkNext(Node* node) { return !next_ && (next_ = node) != nullptr; }

  protected:
    void ReleaseLinks(Node*& sub, Node*& next) override;
    Node* next_ = nullptr;
};

class RootNode : public NodeWithSub {
  public:
    RootNode() = default;
    _NodeType GetType() const override { return kRootNode; }
    Node* AddWord(const char* word, RecurseInfo* info) override;
    void ReadData(DictInputBase&) override {}
    bool SearchWord(SearchStruct& search, RecurseInfo* info) const override;
};

class LetterNode : public NodeWithNext {
  public:
    explicit LetterNode(char letter = 0) : letter_(letter) {}
    ~LetterNode() override;
    _NodeType GetType() const override { return kLetterNode; }
    Node* GetSubNode(RecurseInfo* info) const override;
    Node* AddSubNode(Node* node, RecurseInfo* info) override;
    void SetSubNode(Node* node, RecurseInfo* info) override;
    Node* AddWord(const char* word, RecurseInfo* info) override;
    void ReadData(DictInputBase& in) override;
    void AddLetters(char* buffer) const override;

    char GetLetter() const { return letter_; }
    void SetLetter(char letter) {
        letter_ = letter;
        TreeChanged();
    }
    unsigned int GetSearchIndex() const { return searchIndex_; }
    void SetSearchIndex(unsigned int index) { searchIndex_ = index; }
    Node* DirectSub() const { return sub_; }
    bool LinkFirstSub(Node* node) { return !sub_ && (sub_ = node) != nullptr; }

  protected:
    bool SearchSelf(SearchStruct& search, RecurseInfo* info, bool& stop) const override;
    bool SameData(const Node& other) const override;
    void ReleaseLinks(Node*& sub, Node*& next) override;

  private:
    Node* sub_ = nullptr;
    char letter_;
    unsigned int searchIndex_ = kNoSearchIndex;
};

class WordNode : public NodeWithNext {
  public:
    static constexpr unsigned char kNoWordDesc = 0xFF;
    static constexpr unsigned short kNoWordInfo = 0x7FFF;
    static constexpr unsigned short kNoEnding = 0xFFFF;

    WordNode() = default;
    _NodeType GetType() const override { return kWordNode; }
    // The ending tree (expand flag set), or null.
    Node* GetSubNode(RecurseInfo* info) const override;
    Node* AddSubNode(Node* node, RecurseInfo* info) override;
    Node* AddWord(const char* word, RecurseInfo* info) override;
    // With a RecurseInfo: when node is an entry of the engine's ending table, the
    // ending index becomes that entry's number.
    void SetSubNode(Node* node, RecurseInfo* info) override;
    void ReadData(DictInputBase& in) override;

    unsigned char GetWordDescIndex() const { return wordDesc_; }
    void SetWordDescIndex(unsigned char index) { wordDesc_ = index; }
    bool IsCapital() const { return (flags_ & 1) != 0; }
    void SetCapital(bool capital) { flags_ = (flags_ & 0xFE) | (capital ? 1 : 0); }
    unsigned short GetWordInfoIndex() const { return info_ & 0x7FFF; }
    void SetWordInfoIndex(unsigned short index) {
        info_ = static_cast<unsigned short>((info_ & 0x8000) | (index & 0x7FFF));
    }
    unsigned short GetEndingIndex() const { return ending_; }
    void SetEndingIndex(unsigned short index) { ending_ = index; }
    // The form's accents index, 0xFF for a null form.
    static unsigned char GetAccentsIndex(const FormNode* form);

    // The 4 leading record bytes as the dictionary stores them (not-interpreted bits
    // included), and back.
    void GetRecordData(unsigned char out[4]) const;
    void SetRecordData(const unsigned char in[4]);

  protected:
    bool SearchSelf(SearchStruct& search, RecurseInfo* info, bool& stop) const override;
    const FormNode* MainFormSelf(RecurseInfo* info, bool& stop) const override;
    bool SameData(const Node& other) const override;

  private:
    unsigned char wordDesc_ = kNoWordDesc;
    unsigned char flags_ = 0;            // bit 0: capital; bits 1-7 kept as read
    unsigned short info_ = kNoWordInfo;  // bits 0-14: word information; bit 15 kept
    unsigned short ending_ = kNoEnding;
};

class FormNode : public NodeWithNext {
  public:
    static constexpr unsigned short kNoFormDesc = 0x3FF;
    static constexpr unsigned char kNoAccents = 0x7F;
    static constexpr unsigned char kNoRarity = 3;

    FormNode();
    _NodeType GetType() const override { return kFormNode; }
    Node* AddWord(const char* word, RecurseInfo* info) override;
    void ReadData(DictInputBase& in) override;

    unsigned short GetFormDescIndex() const {
        return static_cast<unsigned short>((data_[0] | (data_[1] << 8)) & 0x3FF);
    }
    void SetFormDescIndex(unsigned short index) {
        data_[0] = static_cast<unsigned char>(index & 0xFF);
        data_[1] = static_cast<unsigned char>((data_[1] & 0xFC) | ((index >> 8) & 0x03));
    }
    unsigned char GetAccentsIndex() const { return data_[2] & 0x7F; }
    void SetAccentsIndex(unsigned char index) {
        data_[2] = static_cast<unsigned char>((data_[2] & 0x80) | (index & 0x7F));
    }
    unsigned char GetRarityIndex() const { return data_[4] & 0x03; }
    void SetRarityIndex(unsigned char index) {
        data_[4] = static_cast<unsigned char>((data_[4] & 0xFC) | (index & 0x03));
    }
    bool IsMainForm() const { return (data_[4] & 0x04) != 0; }
    void SetMainForm(bool main) {
        data_[4] = static_cast<unsigned char>((data_[4] & 0xFB) | (main ? 0x04 : 0));
    }

    // The 5 record bytes as the dictionary stores them, and back.
    void GetRecordData(unsigned char out[5]) const;
    void SetRecordData(const unsigned char in[5]);

  protected:
    bool SearchSelf(SearchStruct& search, RecurseInfo* info, bool& stop) const override;
    const FormNode* MainFormSelf(RecurseInfo* info, bool& stop) const override;
    bool SameData(const Node& other) const override;

  private:
    unsigned char data_[5];
};

class ChainNode : public NodeWithNext {
  public:
    static constexpr std::size_t kMaxLetters = 255;

    ChainNode() = default;
    explicit ChainNode(const char* letters) { SetLetters(letters); }
    ~ChainNode() override;
    _NodeType GetType() const override { return kChainNode; }
    Node* GetSubNode(RecurseInfo* info) const override;
    Node* AddSubNode(Node* node, RecurseInfo* info) override;
    void SetSubNode(Node* node, RecurseInfo* info) override;
    void ReadData(DictInputBase& in) override;
    void AddLetters(char* buffer) const override;

    const char* GetLetters() const { return letters_; }
    // Replaces the letters by a copy (at most 255 letters are kept).
    void SetLetters(const char* letters);
    // The same for `length` letters, cut short at a zero byte among them.
    void SetLetters(const char* letters, std::size_t length);
    unsigned int GetSearchIndex() const { return searchIndex_; }
    void SetSearchIndex(unsigned int index) { searchIndex_ = index; }
    Node* DirectSub() const { return sub_; }
    bool LinkFirstSub(Node* node) { return !sub_ && (sub_ = node) != nullptr; }

  protected:
    bool SearchSelf(SearchStruct& search, RecurseInfo* info, bool& stop) const override;
    bool SameData(const Node& other) const override;
    void ReleaseLinks(Node*& sub, Node*& next) override;

  private:
    Node* sub_ = nullptr;
    char* letters_ = nullptr;
    unsigned int searchIndex_ = kNoSearchIndex;
};
