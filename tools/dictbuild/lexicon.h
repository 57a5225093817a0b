#pragma once
// Reading the lexicon, the builder's text input (format in docs/lexicon-format.md):
// a tables file (description tables, index groups, vowel set) and an entries file
// (lemmas, each followed by its forms). Both are UTF-8; everything here is already
// converted to code page 1251. Errors carry the file name and line number.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolkara {

// Limits of the dictionary format that the reader checks itself.
constexpr std::size_t kMaxWordDescriptions = 255;   // 8-bit index, 0xFF means none
constexpr std::size_t kMaxFormDescriptions = 1023;  // 10-bit index, 0x3FF means none
constexpr std::size_t kMaxRarityDescriptions = 3;   // 2-bit index, 3 means not rare
constexpr unsigned kMaxVowelIndex = 127;            // 7 bits of an accent byte
constexpr std::size_t kMaxAccentsPerForm = 255;     // 8-bit count of an accent set
constexpr std::size_t kMaxInfoPerLemma = 255;       // 8-bit count of an information record
// The display and the analyses hold a word in a 129-byte buffer.
constexpr std::size_t kMaxFormLength = 128;

struct LexDescription {
    std::string code, shortDesc, longDesc;  // empty means null
    int line = 0;
};

struct LexGroup {
    std::string tag;
    std::vector<std::string> members;
    int line = 0;
};

struct LexTables {
    std::vector<LexDescription> word, form, rarity;
    std::vector<LexGroup> groups;
    std::string vowels;
    // Index of a code in a table, -1 when none has it.
    static int Find(const std::vector<LexDescription>& table, const std::string& code);
};

struct LexForm {
    std::string text;                    // as written (case kept)
    int formDesc = -1;                   // -1: none
    std::vector<unsigned char> accents;  // vowel indexes in the order applied
    int rarity = -1;                     // -1: not rare
    bool main = false;
    int line = 0;
};

struct LexInfo {
    char type = 0;
    std::string text;
};

struct LexLemma {
    std::string headword;
    int wordDesc = -1;  // -1: none
    bool capital = false;
    bool hasStem = false;  // an explicit stem was given (stem=...)
    std::string stem;
    std::vector<LexInfo> info;
    std::vector<LexForm> forms;
    int line = 0;
};

// "file:line: message", the form every reader error takes.
std::string LexError(const std::string& file, int line, const std::string& message);

// Reads a whole tables file. On failure returns false with the message in *error.
bool ReadTables(std::istream& in, const std::string& fileName, LexTables& tables,
                std::string* error);

// Reads the entries file one lemma at a time.
class EntriesReader {
  public:
    EntriesReader(std::istream& in, std::string fileName, const LexTables& tables);
    // The next lemma: true when one was read; false at the end or on an error
    // (then Failed() is true and Error() says why).
    bool Next(LexLemma& lemma);
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    int Line() const { return line_; }
    // Bytes consumed so far, for progress.
    std::uint64_t BytesRead() const { return bytes_; }

  private:
    bool ReadLine(std::string& line);
    bool Fail(int line, const std::string& message);
    bool ParseLemma(const std::vector<std::string>& fields, LexLemma& lemma);
    bool ParseForm(const std::vector<std::string>& fields, LexForm& form);
    bool FinishLemma(LexLemma& lemma);

    using CodeIndex = std::unordered_map<std::string, int>;
    static CodeIndex MakeIndex(const std::vector<LexDescription>& table);
    static int Find(const CodeIndex& index, const std::string& code);

    std::istream& in_;
    std::string file_;
    CodeIndex wordCodes_, formCodes_, rarityCodes_;
    int line_ = 0;
    std::uint64_t bytes_ = 0;
    std::string error_;
    bool havePending_ = false;  // an L line was read ahead
    std::vector<std::string> pending_;
    int pendingLine_ = 0;
};

// Converts one line of UTF-8 to code page 1251. Fails with a message naming the
// first character that cannot be converted (or a malformed sequence, or a control
// character other than TAB).
bool LineToCp1251(const std::string& utf8, std::string& out, std::string* message);

// Splits at TABs.
std::vector<std::string> SplitFields(const std::string& line);

// Lower case in the Windows Cyrillic layout (only Cyrillic capitals change).
std::string LowerCp1251(std::string s);

}  // namespace tolkara
