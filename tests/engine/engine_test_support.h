#pragma once
// Shared by the engine tests and benchmarks: building small dictionaries in memory,
// writing the engine's dictionary out as an uncompressed container, loading a container
// into the engine, and an Indicator that records its calls.
#include <string>
#include <vector>

#include "engine/node.h"
#include "textutil/indicator.h"

class TreeDictionary;

namespace tolkara {
namespace test {

// Records every Indicator call as one line: "Begin(text)", "End(null)",
// "DisplayText(text)", "DisplayPercent(50.0)", "SetHeading(text)".
class RecordingIndicator : public Indicator {
  public:
    void Begin(const char* text) override { Record("Begin", text); }
    void End(const char* text) override { Record("End", text); }
    void DisplayText(const char* text) override { Record("DisplayText", text); }
    void DisplayPercent(double percent) override;
    void SetHeading(const char* text) override { Record("SetHeading", text); }

    std::vector<std::string> calls;

  private:
    void Record(const char* what, const char* text);
};

// Empties the engine completely: trees, word information, every table, the vowel set,
// both alphabet bases back to 0xC0, no indicator.
void ResetEngine();

// One form of a lemma being built.
struct FormSpec {
    std::string ending;  // cp1251
    unsigned short formDesc = 0x3FF;
    unsigned char accents = 0x7F;
    unsigned char rarity = 3;
    bool main = false;
};

// A form with the given ending (UTF-8) and form description, not rare, without stress.
FormSpec Form(const char* endingUtf8, unsigned short desc, bool main = false);

// The engine singleton.
TreeDictionary& Dict();

// Adds a lemma to the engine with the tree-building operations: the stem's letter path
// in the word tree, a word node, and an ending tree (deduplicated in the ending table).
// Returns the word node.
WordNode* AddLemma(const std::string& stem, const std::vector<FormSpec>& forms,
                   unsigned char wordDesc = 0xFF, bool capital = false,
                   unsigned short wordInfo = 0x7FFF);

// Builds an ending tree from forms under a temporary root and hands it over (null for
// no forms).
Node* BuildEndingTree(const std::vector<FormSpec>& forms);

// Little-endian byte writer for hand-made streams.
class Bytes {
  public:
    Bytes& U8(unsigned v);
    Bytes& U16(unsigned v);
    Bytes& U32(unsigned long v);
    Bytes& Str(const char* s);  // length-prefixed; null or "" writes length 0
    Bytes& Raw(const std::string& s);
    const std::string& str() const { return bytes_; }

  private:
    std::string bytes_;
};

// A 32-byte header.
std::string Header(unsigned char flags, unsigned char base = 0xC0, unsigned char major = 2,
                   unsigned char minor = 7);

// Writes the engine's dictionary as an uncompressed container with the given flags
// (the compressed bit is cleared): the sections the flags name, the word tree and the
// ending table as node records, with the levels as depths.
std::string WriteContainer(TreeDictionary& dictionary, unsigned char flags,
                           unsigned char base = 0xC0, unsigned char major = 2,
                           unsigned char minor = 7);

// Loads a container (one block) into the engine through the dictionary stream.
// Returns true when the stream was read completely.
bool LoadContainer(const std::string& container, Indicator* indicator = nullptr);

// The records of one tree (root record first, end byte last) for hand-made streams.
std::string TreeRecords(Node* firstTopNode, bool wordData, bool formData);

// The number of node records (root records included, end bytes not) in a run of
// hand-made trees, read with the record lengths that the header flags give.
unsigned long CountRecords(const std::string& trees, unsigned char flags);

}  // namespace test
}  // namespace tolkara
