#pragma once
// The dictionary engine: one process-wide object that owns the loaded dictionary (word
// tree, ending table, tables, vowel set), reads it from a dictionary stream and answers
// counts, numbering, search, form generation and form information.
#include <cstddef>
#include <vector>

#include "dictstore/accents.h"
#include "dictstore/description.h"
#include "dictstore/index_group.h"
#include "dictstore/word_info.h"
#include "engine/count_struct.h"
#include "engine/make_info.h"
#include "engine/node.h"
#include "engine/node_array.h"

class DictInputBase;
class GenerateStruct;
class Indicator;
class SearchStruct;

class TreeDictionary {
  public:
    // Size of the line buffers the display uses, assumed by the form-information
    // services when the caller gives no size.
    static constexpr std::size_t kLineSize = 513;
    // Size of the word buffers.
    static constexpr std::size_t kWordSize = 129;

    // The one engine, created on first use and destroyed at program end.
    static TreeDictionary* GetInstance();

    TreeDictionary(const TreeDictionary&) = delete;
    TreeDictionary& operator=(const TreeDictionary&) = delete;

    // Reads a whole dictionary stream; returns 0. Whether the stream was complete is
    // the stream's to tell (DictInputBase::Failed); HasNodes() tells whether anything
    // was loaded.
    int ReadFile(DictInputBase& in);
    // Empties the word tree, the ending table and the word information, and forgets the
    // cached counts; the text tables, accents and alphabet base stay.
    void Clear();

    long GetNodesCount();
    long GetNodesCount(Node::_NodeType type);
    long GetEndNodesCount();
    long GetEndNodesCount(Node::_NodeType type);
    long GetAllNodesCount();
    long GetAllNodesCount(Node::_NodeType type);
    // Forgets the cached counts (after the trees were changed in memory).
    void ResetCounts();
    // Packs the child lists of the word tree and the ending trees for fast searching.
    // ReadFile does it after every load; after building a dictionary in memory the
    // builder may call it. Any later change of a tree makes searches ignore it (they
    // stay correct, only slower) until it is built again. nodeBound, when known, is at
    // least the number of nodes in the trees: the arrays are then never regrown.
    void BuildSearchIndex(std::size_t nodeBound = 0);
    // The packed top list of ending tree `entry` whose first node is `first`;
    // kNoSearchIndex when there is none (or the table has changed since).
    unsigned int GetEndingSearchIndex(unsigned short entry, const Node* first) const {
        if (entry >= endingIndex_.size() || endingIndex_[entry] == kNoSearchIndex)
            return kNoSearchIndex;
        return indexNode_[endingIndex_[entry]] == first ? endingIndex_[entry] : kNoSearchIndex;
    }

    // Pre-order number of a node among the nodes of the type (kNode: all types) in the
    // expanded word tree, the root being node 0; -1 when the node is not in it.
    long GetNodeIndex(const Node* node, Node::_NodeType type);
    // The node with that number, null when there is none.
    Node* GetNode(unsigned long index, Node::_NodeType type);

    // A byte of the upper half or "-".
    bool IsLetter(char c) const;
    bool HasNodes();

    // Word search (results in tree order); true when something was found.
    bool SearchWord(SearchStruct& search, bool translate);

    // Form generation and form information. Text buffers belong to the caller; `size`
    // is the room of `text` (the display's 513-byte line by default) and nothing is
    // ever written beyond it.
    void GenerateForms(const WordNode& word, GenerateStruct& result);
    void InsertAccents(const WordNode* word, const FormNode* form, char* text, char mark,
                       std::size_t size = kLineSize);
    void MakeFormInfo(char* text, const WordNode* word, const FormNode* form, MakeInfoFlags flags,
                      MakeInfoChars chars, bool translate, std::size_t size = kLineSize);
    void MakeMainFormInfo(char* text, const WordNode* word, MakeInfoFlags flags,
                          MakeInfoChars chars, bool translate, std::size_t size = kLineSize);
    const char* GetWordInfo(char type, const WordNode* word) const;
    // The lemma's value for that type; 0xFFFF when the lemma is null or has none.
    unsigned short GetWordInfoIndex(char type, const WordNode* word) const;
    // Splits a "+" text into its leading homonym number and the rest; each output is a
    // new string (delete[]) or left untouched.
    static void AnalyzePlusWordInfo(const char* info, char*& text, char*& number);
    // Appends " rest" and, with withNumber, " (n)" from the lemma's "+" information.
    void AddPlusWordInfo(char* text, const WordNode* word, bool withNumber,
                         std::size_t size = kLineSize);

    const Description* GetWordDesc(const WordNode* word) const;
    const Description* GetFormDesc(const FormNode* form) const;
    const Description* GetRarityDesc(const FormNode* form) const;
    // Copy the text into out (at most size - 1 characters and a terminator); "?" when
    // there is no description.
    void GetWordShortDesc(const WordNode* word, char* out, unsigned short size) const;
    void GetWordLongDesc(const WordNode* word, char* out, unsigned short size) const;
    void GetFormShortDesc(const FormNode* form, char* out, unsigned short size) const;
    void GetFormLongDesc(const FormNode* form, char* out, unsigned short size) const;

    // Letters of a random path to a word form; false when none was reached.
    bool GenerateRandomWord(char* buffer, std::size_t size = kWordSize);

    // The loaded dictionary, for the windows, the analyses and the builder.
    RootNode* GetRoot() { return root_; }
    const RootNode* GetRoot() const { return root_; }
    NodeArray& GetEndingTable() { return endings_; }
    WordInfoArray& GetWordInfoArray() { return wordInfo_; }
    DescriptionArray& GetWordDescriptions() { return wordDescs_; }
    DescriptionArray& GetFormDescriptions() { return formDescs_; }
    DescriptionArray& GetRarityDescriptions() { return rarityDescs_; }
    AccentsArray& GetAccents() { return accents_; }
    IndexGroupArray& GetIndexGroups() { return indexGroups_; }
    const char* GetVowels() const { return vowels_; }
    // Replaces the vowel set by a copy (null allowed).
    void SetVowels(const char* vowels);

    unsigned char GetAlphabetBase() const { return alphabetBase_; }
    void SetAlphabetBase(unsigned char base) { alphabetBase_ = base; }
    unsigned char GetCallerAlphabetBase() const { return callerBase_; }
    void SetCallerAlphabetBase(unsigned char base) { callerBase_ = base; }
    Indicator* GetIndicator() const { return indicator_; }
    void SetIndicator(Indicator* indicator) { indicator_ = indicator; }

  private:
    TreeDictionary();
    ~TreeDictionary();
    const CountStruct& WordCounts();
    const CountStruct& EndCounts();
    const CountStruct& AllCounts();

    RootNode* root_;
    NodeArray endings_;
    WordInfoArray wordInfo_;
    CountStruct wordCounts_;
    CountStruct endCounts_;
    CountStruct allCounts_;
    DescriptionArray wordDescs_;
    DescriptionArray formDescs_;
    AccentsArray accents_;
    DescriptionArray rarityDescs_;
    char* vowels_;
    IndexGroupArray indexGroups_;
    unsigned char alphabetBase_ = 0xC0;
    unsigned char callerBase_ = 0xC0;
    Indicator* indicator_ = nullptr;
    std::vector<unsigned char> indexFirst_;
    std::vector<const Node*> indexNode_;
    std::vector<unsigned int> endingIndex_;  // the packed top list of each ending tree
    SearchIndexEntry searchIndex_ = {nullptr, nullptr};
    unsigned long searchIndexGeneration_ = 0;
};
