#pragma once
// Reading Bulgarian written in Latin letters: every Cyrillic spelling that the usual
// informal transliterations allow for a Latin word, in a fixed order, and the ring
// of recent characters that shows a word's context.
#include <functional>

#include "textutil/my_parray.h"
#include "textutil/string_array.h"

class WordTreeNode;

// One transliteration: a Latin sequence and the Cyrillic letters (code page 1251)
// it may stand for. A sequence may have several entries, each an alternative.
struct ConvEntry {
    const char* Latin;     // one to four characters
    const char* Cyrillic;  // one or two letters

    // True when the Latin sequence is a prefix of s.
    bool Match(const char* s) const;
    // True when c occurs in the Latin sequence.
    bool Contains(char c) const;
    // Appends the Cyrillic letters as a chain below parent; returns the last new
    // node, or null for a null parent.
    WordTreeNode* CreateNodes(WordTreeNode* parent) const;
};

constexpr short ConvTableSize = 128;
extern const ConvEntry ConvTable[ConvTableSize];

// A node of the tree of readings: a letter (0 in the root) and its children in the
// order they were added.
class WordTreeNode {
  public:
    explicit WordTreeNode(char letter) : Letter(letter), Children(1, 1) {}
    WordTreeNode(const WordTreeNode&) = delete;
    WordTreeNode& operator=(const WordTreeNode&) = delete;
    virtual ~WordTreeNode() = default;

    WordTreeNode* AddChild(char letter);

    char Letter;
    MyPArray<WordTreeNode> Children;
};

// The longest Latin word whose readings are built; the conversion cuts longer runs
// of letters into words of this length.
constexpr int kMaxLatinWordLength = 255;
// A word of n letters with two or three alternatives each has 2^n to 3^n readings,
// and each reading costs a dictionary search. The tree of one word stops growing new
// alternatives at either limit, keeping the first readings in table order, each of
// them whole: 8,192 readings (every ordinary word has far fewer; eight letters with
// three alternatives each make 6,561) and about 131,072 nodes (some 12 MB).
constexpr unsigned kMaxReadings = 8192;
constexpr unsigned kMaxTreeNodes = 1u << 17;

// Index of the first entry at or after `from` whose Latin sequence starts s, and
// that sequence's length; -1 and 0 when there is none.
short FindConvEntry(const char* s, short from, short& length);
// Grows the readings of latin below node (within kMaxReadings and kMaxTreeNodes;
// only the first kMaxLatinWordLength characters are read).
void BuildWordTree(WordTreeNode* node, const char* latin);
// Appends every reading of the tree to out; buffer must hold the longest path
// below node plus depth and a terminator (see MaxReadingLength).
void CollectWords(WordTreeNode* node, StringArray& out, char* buffer, short depth);
// All Cyrillic readings of a Latin word, in table order. Only the first
// kMaxLatinWordLength characters are read. The readings are those of BuildWordTree and
// CollectWords, in their order, spelled without building the tree.
void AnalyzeWord(const char* latin, StringArray& out);
// Calls visit with each reading of AnalyzeWord in turn, without keeping them: the
// text is valid during the call only.
void ForEachReading(const char* latin, const std::function<void(const char*)>& visit);
// The longest reading a Latin word of that length can have (x reads as two letters).
constexpr int MaxReadingLength(int latinLength) {
    return 2 * latinLength;
}
// True for the characters of the Latin sequences: the 52 letters and ` [ ] \ { } | ~.
bool IsConvLetter(char c);

// A ring of the last characters read.
class PreviewBuffer {
  public:
    explicit PreviewBuffer(short size);
    PreviewBuffer(const PreviewBuffer&) = delete;
    PreviewBuffer& operator=(const PreviewBuffer&) = delete;
    virtual ~PreviewBuffer();

    void AddChar(char c);
    // Zero-fills length bytes of out and copies the characters held, oldest first:
    // at most length - 1 of them, so the copy always ends with a zero.
    void GetBuffer(char* out, short length) const;

    char* Buffer;  // Size + 1 bytes
    short Size;    // holds at most Size - 1 characters
    short Start;
    short End;
};
