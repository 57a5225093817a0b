#include "textio/latin_cyr.h"

#include <cstring>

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

// Which bytes occur in some Latin sequence, worked out once from the table.
struct LetterSet {
    bool member[256] = {};
    LetterSet() {
        for (const ConvEntry& e : ConvTable) {
            for (const char* p = e.Latin; *p; ++p)
                member[static_cast<unsigned char>(*p)] = true;
        }
    }
};

const LetterSet& ConvLetters() {
    static const LetterSet set;
    return set;
}

// Readings still to be started; every branch once begun is finished along its
// first alternatives, so a reading is never left half-built.
struct Budget {
    unsigned readings = 0;
    unsigned nodes = 0;
    bool Spent() const { return readings >= kMaxReadings || nodes >= kMaxTreeNodes; }
};

void Build(WordTreeNode* node, const char* latin, Budget& budget, int depth) {
    if (!*latin || depth >= kMaxLatinWordLength) {
        ++budget.readings;
        return;
    }
    short length = 0;
    bool first = true;
    for (short i = FindConvEntry(latin, 0, length); i >= 0;
         i = FindConvEntry(latin, static_cast<short>(i + 1), length)) {
        if (!first && budget.Spent())
            break;
        first = false;
        WordTreeNode* last = ConvTable[i].CreateNodes(node);
        budget.nodes += static_cast<unsigned>(std::strlen(ConvTable[i].Cyrillic));
        Build(last, latin + length, budget, depth + length);
    }
    if (first)
        ++budget.readings;  // no entry reads this character: the path ends here
}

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
    for (short i = from < 0 ? 0 : from; i < ConvTableSize; ++i) {
        if (ConvTable[i].Match(s)) {
            length = static_cast<short>(std::strlen(ConvTable[i].Latin));
            return i;
        }
    }
    length = 0;
    return -1;
}

void BuildWordTree(WordTreeNode* node, const char* latin) {
    if (!node || !latin)
        return;
    Budget budget;
    Build(node, latin, budget, 0);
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

void AnalyzeWord(const char* latin, StringArray& out) {
    if (!latin)
        return;
    char word[kMaxLatinWordLength + 1];
    std::size_t length = std::strlen(latin);
    if (length > kMaxLatinWordLength)
        length = kMaxLatinWordLength;
    std::memcpy(word, latin, length);
    word[length] = 0;

    WordTreeNode root(0);
    BuildWordTree(&root, word);
    char buffer[MaxReadingLength(kMaxLatinWordLength) + 1];
    CollectWords(&root, out, buffer, 0);
}

bool IsConvLetter(char c) {
    return ConvLetters().member[static_cast<unsigned char>(c)] && c != 0;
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
