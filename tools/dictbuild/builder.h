#pragma once
// Building a dictionary from a lexicon: the word tree of stems (AddWord), one ending
// tree per lemma shared with every equal one (NodeArray::AddNode), runs of
// single-child letters turned into chains, accent sets and information records stored
// once, and every limit of the format checked before anything is written.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "dictstore/accents.h"
#include "dictstore/description.h"
#include "dictstore/file_header.h"
#include "dictstore/index_group.h"
#include "dictstore/lzw_encoder.h"
#include "dictstore/word_info.h"
#include "engine/node.h"
#include "engine/node_array.h"
#include "tools/dictbuild/lexicon.h"

namespace tolkara {

// Section and per-node data flags (bits 0-5 of header byte 7) of a full dictionary.
constexpr unsigned char kAllSections = FileHeader::kTables | FileHeader::kAccents |
                                       FileHeader::kFormData | FileHeader::kWordData |
                                       FileHeader::kFormData2 | FileHeader::kWordInfo;
// The longest ending: generation builds endings in a 128-byte buffer.
constexpr std::size_t kMaxEndingLength = 127;
// Accents indexes 0..126 name a set; 0x7F means none.
constexpr std::size_t kMaxAccentSets = 127;
// Word-information indexes 0..0x7FFE name a record; 0x7FFF means none.
constexpr std::size_t kMaxInfoRecords = 0x7FFF;

struct BuildOptions {
    unsigned char flags = kAllSections;  // bits 0-5; the compressed bit comes from `compress`
    bool compress = true;
    LzwOptions lzw;
};

struct BuildSummary {
    std::size_t lemmas = 0;
    std::size_t forms = 0;
    std::size_t endingTrees = 0;  // distinct ending trees
    std::size_t accentSets = 0;
    std::size_t infoRecords = 0;     // distinct information records
    std::size_t wordTreeNodes = 0;   // letter, chain and word nodes
    std::size_t endingNodes = 0;     // letter, chain and form nodes of the ending table
    std::size_t streamBytes = 0;     // the dictionary stream before compression
    std::size_t containerBytes = 0;  // the container as written
    LzwStats lzw;
    std::vector<std::string> warnings;
};

// The ending table while building: it grows in large steps, since tens of thousands
// of trees would otherwise be copied over again every five additions.
class BuildEndingTable : public NodeArray {
  public:
    BuildEndingTable() { step_ = 4096; }
};

class DictionaryBuilder {
  public:
    // entriesFile names the entries in messages.
    DictionaryBuilder(const LexTables& tables, std::string entriesFile);
    ~DictionaryBuilder();
    DictionaryBuilder(const DictionaryBuilder&) = delete;
    DictionaryBuilder& operator=(const DictionaryBuilder&) = delete;

    // Adds one lemma. False, with a message naming the entry, when it breaks a limit
    // of the format; the builder must not be used further then.
    bool AddLemma(const LexLemma& lemma, std::string* error);
    // Turns letter runs into chains and writes the container. Call once.
    bool Finish(const BuildOptions& options, std::vector<unsigned char>& container,
                std::string* error);

    const BuildSummary& Summary() const { return summary_; }

  private:
    // The number of an ending tree equal to `tree` (which is then deleted), or of
    // `tree` itself, appended; 0xFFFF when the table is full (tree deleted).
    unsigned short ShareEndingTree(Node* tree);
    std::string Where(const LexLemma& lemma, int line) const;
    void Warn(const std::string& message);

    std::string entriesFile_;
    DescriptionArray wordDescs_, formDescs_, rarityDescs_;
    IndexGroupArray groups_;
    std::string vowels_;
    AccentsArray accents_;
    WordInfoArray wordInfo_;
    std::unique_ptr<RootNode> root_;
    BuildEndingTable endings_;
    // Lookups that keep the de-duplication fast; the tables above stay authoritative.
    // Ending trees by a hash of what IsSame compares (equal trees, equal hash).
    std::unordered_multimap<std::uint64_t, unsigned short> endingIndex_;
    std::map<std::pair<char, std::string>, unsigned short> infoStrings_;
    std::map<std::vector<std::pair<char, unsigned short>>, unsigned short> infoRecords_;
    BuildSummary summary_;
    bool finished_ = false;
};

// A hash of everything IsSame compares in a node, its subtree and its following
// siblings (without expanding word nodes): trees that IsSame have equal hashes.
std::uint64_t StructureHash(const Node* first);

// Runs of letter nodes in which each letter has exactly one child, itself a letter,
// become chain nodes (at most 255 letters each) everywhere below `parent`. With
// keepTopLetters the children of `parent` stay letters (runs start below them): the
// word tree keeps a letter node for the first letter of every word, since the
// alphabetical word list makes one tab per first-level letter.
void MakeChains(Node& parent, bool keepTopLetters);

}  // namespace tolkara
