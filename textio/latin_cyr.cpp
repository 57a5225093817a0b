#include "textio/latin_cyr.h"

#include <cstring>
#include <functional>

const ConvEntry ConvTable[ConvTableSize] = {
    {"a", "\xE0"},       // 0: а
    {"b", "\xE1"},       // 1: б
    {"v", "\xE2"},       // 2: в
    {"w", "\xE2"},       // 3: в
    {"g", "\xE3"},       // 4: г
    {"d", "\xE4"},       // 5: д
    {"e", "\xE5"},       // 6: е
    {"g", "\xE6"},       // 7: ж
    {"z", "\xE6"},       // 8: ж
    {"zh", "\xE6"},      // 9: ж
    {"j", "\xE6"},       // 10: ж
    {"v", "\xE6"},       // 11: ж
    {"z", "\xE7"},       // 12: з
    {"i", "\xE8"},       // 13: и
    {"j", "\xE9"},       // 14: й
    {"i", "\xE9"},       // 15: й
    {"k", "\xEA"},       // 16: к
    {"l", "\xEB"},       // 17: л
    {"m", "\xEC"},       // 18: м
    {"n", "\xED"},       // 19: н
    {"o", "\xEE"},       // 20: о
    {"p", "\xEF"},       // 21: п
    {"r", "\xF0"},       // 22: р
    {"s", "\xF1"},       // 23: с
    {"t", "\xF2"},       // 24: т
    {"u", "\xF3"},       // 25: у
    {"y", "\xF3"},       // 26: у
    {"f", "\xF4"},       // 27: ф
    {"h", "\xF5"},       // 28: х
    {"c", "\xF6"},       // 29: ц
    {"ts", "\xF6"},      // 30: ц
    {"tz", "\xF6"},      // 31: ц
    {"ch", "\xF7"},      // 32: ч
    {"tch", "\xF7"},     // 33: ч
    {"`", "\xF7"},       // 34: ч
    {"sh", "\xF8"},      // 35: ш
    {"sch", "\xF8"},     // 36: ш
    {"[", "\xF8"},       // 37: ш
    {"sht", "\xF9"},     // 38: щ
    {"scht", "\xF9"},    // 39: щ
    {"]", "\xF9"},       // 40: щ
    {"a", "\xFA"},       // 41: ъ
    {"y", "\xFA"},       // 42: ъ
    {"u", "\xFA"},       // 43: ъ
    {"i", "\xFC"},       // 44: ь
    {"x", "\xFC"},       // 45: ь
    {"iu", "\xFE"},      // 46: ю
    {"u", "\xFE"},       // 47: ю
    {"yu", "\xFE"},      // 48: ю
    {"|", "\xFE"},       // 49: ю
    {"ia", "\xFF"},      // 50: я
    {"ja", "\xFF"},      // 51: я
    {"ya", "\xFF"},      // 52: я
    {"q", "\xFF"},       // 53: я
    {"x", "\xEA\xF1"},   // 54: кс
    {"ia", "\xE8\xFF"},  // 55: ия
    {"A", "\xC0"},       // 56: А
    {"B", "\xC1"},       // 57: Б
    {"V", "\xC2"},       // 58: В
    {"W", "\xC2"},       // 59: В
    {"G", "\xC3"},       // 60: Г
    {"D", "\xC4"},       // 61: Д
    {"E", "\xC5"},       // 62: Е
    {"G", "\xC6"},       // 63: Ж
    {"Z", "\xC6"},       // 64: Ж
    {"Zh", "\xC6"},      // 65: Ж
    {"ZH", "\xC6"},      // 66: Ж
    {"J", "\xC6"},       // 67: Ж
    {"V", "\xC6"},       // 68: Ж
    {"Z", "\xC7"},       // 69: З
    {"I", "\xC8"},       // 70: И
    {"J", "\xC9"},       // 71: Й
    {"I", "\xC9"},       // 72: Й
    {"K", "\xCA"},       // 73: К
    {"L", "\xCB"},       // 74: Л
    {"M", "\xCC"},       // 75: М
    {"N", "\xCD"},       // 76: Н
    {"O", "\xCE"},       // 77: О
    {"P", "\xCF"},       // 78: П
    {"R", "\xD0"},       // 79: Р
    {"S", "\xD1"},       // 80: С
    {"T", "\xD2"},       // 81: Т
    {"U", "\xD3"},       // 82: У
    {"Y", "\xD3"},       // 83: У
    {"F", "\xD4"},       // 84: Ф
    {"H", "\xD5"},       // 85: Х
    {"C", "\xD6"},       // 86: Ц
    {"Ts", "\xD6"},      // 87: Ц
    {"TS", "\xD6"},      // 88: Ц
    {"Tz", "\xD6"},      // 89: Ц
    {"TZ", "\xD6"},      // 90: Ц
    {"Ch", "\xD7"},      // 91: Ч
    {"CH", "\xD7"},      // 92: Ч
    {"Tch", "\xD7"},     // 93: Ч
    {"TCH", "\xD7"},     // 94: Ч
    {"~", "\xD7"},       // 95: Ч
    {"Sh", "\xD8"},      // 96: Ш
    {"SH", "\xD8"},      // 97: Ш
    {"Sch", "\xD8"},     // 98: Ш
    {"SCH", "\xD8"},     // 99: Ш
    {"{", "\xD8"},       // 100: Ш
    {"Sht", "\xD9"},     // 101: Щ
    {"SHT", "\xD9"},     // 102: Щ
    {"Scht", "\xD9"},    // 103: Щ
    {"SCHT", "\xD9"},    // 104: Щ
    {"}", "\xD9"},       // 105: Щ
    {"A", "\xDA"},       // 106: Ъ
    {"Y", "\xDA"},       // 107: Ъ
    {"U", "\xDA"},       // 108: Ъ
    {"I", "\xDC"},       // 109: Ь
    {"X", "\xDC"},       // 110: Ь
    {"Iu", "\xDE"},      // 111: Ю
    {"IU", "\xDE"},      // 112: Ю
    {"U", "\xDE"},       // 113: Ю
    {"Yu", "\xDE"},      // 114: Ю
    {"YU", "\xDE"},      // 115: Ю
    {"\\", "\xDE"},      // 116: Ю
    {"Ia", "\xDF"},      // 117: Я
    {"IA", "\xDF"},      // 118: Я
    {"Ja", "\xDF"},      // 119: Я
    {"JA", "\xDF"},      // 120: Я
    {"Ya", "\xDF"},      // 121: Я
    {"YA", "\xDF"},      // 122: Я
    {"Q", "\xDF"},       // 123: Я
    {"X", "\xCA\xD1"},   // 124: КС
    {"X", "\xCA\xF1"},   // 125: Кс
    {"Ia", "\xC8\xFF"},  // 126: Ия
    {"IA", "\xC8\xDF"},  // 127: ИЯ
};

namespace {

// The table indexed once for matching: the entries grouped by the first character of
// their Latin sequence (each group in table order), with the lengths of both strings.
// Matching a position then looks only at the few entries that can start there.
struct EntryIndex {
    unsigned char first[257] = {};  // entries starting with byte c: order[first[c]..first[c+1])
    unsigned char order[ConvTableSize] = {};
    unsigned char latinLength[ConvTableSize] = {};
    unsigned char cyrillicLength[ConvTableSize] = {};
    bool member[256] = {};  // the bytes that occur in some Latin sequence

    EntryIndex() {
        unsigned count[256] = {};
        for (short i = 0; i < ConvTableSize; ++i) {
            const ConvEntry& e = ConvTable[i];
            latinLength[i] = static_cast<unsigned char>(std::strlen(e.Latin));
            cyrillicLength[i] = static_cast<unsigned char>(std::strlen(e.Cyrillic));
            ++count[static_cast<unsigned char>(e.Latin[0])];
            for (const char* p = e.Latin; *p; ++p)
                member[static_cast<unsigned char>(*p)] = true;
        }
        for (int c = 0; c < 256; ++c)
            first[c + 1] = static_cast<unsigned char>(first[c] + count[c]);
        unsigned char next[256];
        std::memcpy(next, first, sizeof next);
        for (short i = 0; i < ConvTableSize; ++i)
            order[next[static_cast<unsigned char>(ConvTable[i].Latin[0])]++] =
                static_cast<unsigned char>(i);
    }

    // True when entry i's Latin sequence starts s, given that its first character does.
    bool MatchesAfterFirst(int i, const char* s) const {
        const char* latin = ConvTable[i].Latin;
        for (int k = 1; k < latinLength[i]; ++k) {
            if (latin[k] != s[k])
                return false;  // also where s ends first
        }
        return true;
    }
};

const EntryIndex& Index() {
    static const EntryIndex index;
    return index;
}

// Readings still to be started; every branch once begun is finished along its
// first alternatives, so a reading is never left half-built.
struct Budget {
    unsigned readings = 0;
    unsigned nodes = 0;
    bool Spent() const { return readings >= kMaxReadings || nodes >= kMaxTreeNodes; }
};

// One walk over the alternatives of a Latin word: at each position the entries that
// match, in table order (as FindConvEntry from 0 and then after each match would give
// them), depth first. `sink.Place(state, i)` puts entry i's letters after `state` and
// returns the new state; `sink.Finish(state)` takes a whole reading. The readings come in
// the order of the tree's paths.
template <class Sink>
void Walk(const EntryIndex& index, Sink& sink, typename Sink::State state, const char* latin,
          Budget& budget, int depth) {
    if (!*latin || depth >= kMaxLatinWordLength) {
        ++budget.readings;
        sink.Finish(state);
        return;
    }
    const unsigned char c = static_cast<unsigned char>(*latin);
    bool first = true;
    for (int k = index.first[c]; k < index.first[c + 1]; ++k) {
        const int i = index.order[k];
        if (!index.MatchesAfterFirst(i, latin))
            continue;
        if (!first && budget.Spent())
            break;
        first = false;
        typename Sink::State next = sink.Place(state, i);
        budget.nodes += index.cyrillicLength[i];
        const int length = index.latinLength[i];
        Walk(index, sink, next, latin + length, budget, depth + length);
    }
    if (first) {
        ++budget.readings;  // no entry reads this character: the path ends here
        sink.Finish(state);
    }
}

// Grows the tree of readings: each entry's letters become a chain of new nodes.
struct TreeSink {
    using State = WordTreeNode*;
    State Place(State node, int i) { return ConvTable[i].CreateNodes(node); }
    void Finish(State) {}
};

// Spells the readings straight into a buffer, one at a time: the same paths as the
// tree's, without a node for every letter.
struct TextSink {
    using State = int;  // letters in the buffer
    const EntryIndex& index;
    const std::function<void(const char*)>& visit;
    char buffer[MaxReadingLength(kMaxLatinWordLength) + 1];

    State Place(State length, int i) {
        const char* cyrillic = ConvTable[i].Cyrillic;
        for (int k = 0; k < index.cyrillicLength[i]; ++k)
            buffer[length + k] = cyrillic[k];
        return length + index.cyrillicLength[i];
    }
    void Finish(State length) {
        buffer[length] = 0;
        visit(buffer);
    }
};

// The first kMaxLatinWordLength characters of latin.
struct BoundedWord {
    explicit BoundedWord(const char* latin) {
        std::size_t length = std::strlen(latin);
        if (length > kMaxLatinWordLength)
            length = kMaxLatinWordLength;
        std::memcpy(text, latin, length);
        text[length] = 0;
    }
    char text[kMaxLatinWordLength + 1];
};

}  // namespace

bool ConvEntry::Match(const char* s) const {
    if (!s)
        return false;
    std::size_t n = std::strlen(Latin);
    return std::strncmp(Latin, s, n) == 0;
}

bool ConvEntry::Contains(char c) const {
    return c != 0 && std::strchr(Latin, c) != nullptr;
}

WordTreeNode* ConvEntry::CreateNodes(WordTreeNode* parent) const {
    if (!parent)
        return nullptr;
    WordTreeNode* node = parent;
    for (const char* p = Cyrillic; *p; ++p)
        node = node->AddChild(*p);
    return node;
}

WordTreeNode* WordTreeNode::AddChild(char letter) {
    WordTreeNode* child = new WordTreeNode(letter);
    if (Children.Add(child) == tolkara::kNotFound)
        return nullptr;  // cannot happen below the reading limit; Add freed the node
    return child;
}

short FindConvEntry(const char* s, short from, short& length) {
    length = 0;
    if (!s || !*s)
        return -1;  // no Latin sequence is empty
    const EntryIndex& index = Index();
    const unsigned char c = static_cast<unsigned char>(*s);
    for (int k = index.first[c]; k < index.first[c + 1]; ++k) {
        const int i = index.order[k];
        if (i >= from && index.MatchesAfterFirst(i, s)) {
            length = index.latinLength[i];
            return static_cast<short>(i);
        }
    }
    return -1;
}

void BuildWordTree(WordTreeNode* node, const char* latin) {
    if (!node || !latin)
        return;
    Budget budget;
    TreeSink sink;
    Walk(Index(), sink, node, latin, budget, 0);
}

void CollectWords(WordTreeNode* node, StringArray& out, char* buffer, short depth) {
    if (!node)
        return;
    unsigned short count = node->Children.GetCount();
    if (count == 0) {
        buffer[depth] = 0;
        out.Add(buffer);
        return;
    }
    for (unsigned short i = 0; i < count; ++i) {
        WordTreeNode* child = node->Children[i];
        buffer[depth] = child->Letter;
        CollectWords(child, out, buffer, static_cast<short>(depth + 1));
    }
}

void ForEachReading(const char* latin, const std::function<void(const char*)>& visit) {
    if (!latin || !visit)
        return;
    const BoundedWord word(latin);
    const EntryIndex& index = Index();
    TextSink sink{index, visit, {}};
    Budget budget;
    Walk(index, sink, 0, word.text, budget, 0);
}

void AnalyzeWord(const char* latin, StringArray& out) {
    ForEachReading(latin, [&out](const char* reading) { out.Add(reading); });
}

bool IsConvLetter(char c) {
    return Index().member[static_cast<unsigned char>(c)] && c != 0;
}

PreviewBuffer::PreviewBuffer(short size)
    : Buffer(nullptr), Size(size < 1 ? 1 : size), Start(0), End(0) {
    Buffer = new char[Size + 1]();
}

PreviewBuffer::~PreviewBuffer() {
    delete[] Buffer;
}

void PreviewBuffer::AddChar(char c) {
    Buffer[End] = c;
    End = static_cast<short>((End + 1) % Size);
    if (End == Start)
        Start = static_cast<short>((Start + 1) % Size);
}

void PreviewBuffer::GetBuffer(char* out, short length) const {
    if (!out || length <= 0)
        return;
    std::memset(out, 0, static_cast<std::size_t>(length));
    int held = (End - Start + Size) % Size;
    int n = length - 1;
    if (n > Size)
        n = Size;
    if (n > held)
        n = held;
    for (int i = 0; i < n; ++i)
        out[i] = Buffer[(Start + i) % Size];
}
