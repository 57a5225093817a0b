#include "textio/token.h"

#include <cstring>

namespace {
constexpr std::uint32_t kInitialCapacity = 40;
}

Token::Token() : Number(0), Type(Empty), Text(nullptr), Capacity(0) {}

Token::Token(unsigned long number, enum Type type, const char* text)
    : Number(static_cast<std::uint32_t>(number)),
      Type(type),
      Text(new char[kInitialCapacity + 1]),
      Capacity(kInitialCapacity) {
    Text[0] = 0;
    SetStr(text);
}

Token::~Token() {
    delete[] Text;
}

void Token::Reserve(std::uint32_t length) {
    if (Text && length <= Capacity)
        return;
    // A first text gets the usual room; later ones grow to exactly their length.
    std::uint32_t capacity =
        Text ? length : (length > kInitialCapacity ? length : kInitialCapacity);
    char* text = new char[capacity + 1];
    if (Text)
        std::memcpy(text, Text, Length + 1);
    else
        text[0] = 0;
    delete[] Text;
    Text = text;
    Capacity = capacity;
}

void Token::SetStr(const char* s) {
    if (!s) {
        if (Text)
            Text[0] = 0;
        Length = 0;
        return;
    }
    std::uint32_t length = static_cast<std::uint32_t>(std::strlen(s));
    if (Text && length > Capacity) {
        delete[] Text;
        Text = nullptr;
    }
    Reserve(length);
    std::memcpy(Text, s, length + 1);
    Length = length;
}

void Token::AddStr(const char* s) {
    if (!s)
        return;
    if (!Text) {
        SetStr(s);
        return;
    }
    std::uint32_t have = Length;
    std::uint32_t add = static_cast<std::uint32_t>(std::strlen(s));
    Reserve(have + add);
    std::memcpy(Text + have, s, add + 1);
    Length = have + add;
}

enum Token::Type Token::GetType(unsigned char c) {
    if (c > 0x7E)
        return Word;
    if (c >= 0x41 && c <= 0x7A)
        return Latin;
    if (c >= '0' && c <= '9')
        return Digits;
    switch (c) {
        case '\t':
        case ' ':
            return Space;
        case '\n':
        case '\r':
            return LineEnd;
        case '.':
            return Period;
        case '-':
            return Dash;
        case ',':
            return Comma;
        case '!':
        case '?':
            return Exclamation;
        default:
            return Other;
    }
}

TokenCache::TokenCache(unsigned short size, std::uint32_t textRoom)
    : Size(static_cast<std::int16_t>(size == 0 ? 1 : (size > 0x7FFF ? 0x7FFF : size))),
      First(-1),
      Current(-1),
      Count(0),
      Tokens(new Token[static_cast<unsigned short>(Size)]) {
    if (textRoom > 0)
        for (std::int16_t i = 0; i < Size; ++i)
            Tokens[i].Reserve(textRoom);
}

TokenCache::~TokenCache() {
    delete[] Tokens;
}

void TokenCache::Clear() {
    First = Current = -1;
    Count = 0;
}

Token* TokenCache::AddNewToken(TokenType type, const char* text) {
    Token& slot = NextSlot(type);
    slot.SetStr(text);
    if (!slot.Text)
        slot.SetStr("");
    return &slot;
}

const Token* TokenCache::GetOlderNextToken(const Token& t) const {
    std::uint32_t firstNumber = Tokens[First].Number;
    std::uint32_t newestNumber = Tokens[Current].Number;
    // Unsigned differences keep this right when the running number wraps.
    std::uint32_t offset = t.Number - firstNumber;
    if (offset >= newestNumber - firstNumber)
        return nullptr;  // t is the newest, or no longer (or never) in the ring
    int slot = First + static_cast<int>(offset) + 1;  // offset + 1 < Size
    if (slot >= Size)
        slot -= Size;
    return slot == First ? nullptr : &Tokens[slot];
}

CombinedToken::CombinedToken(TokenType type)
    : Token(0, type, ""), Count(0), Capacity(5), Tokens(new const Token*[5]()) {}

CombinedToken::~CombinedToken() {
    delete[] Tokens;
}

void CombinedToken::AddToken(const Token* part, bool appendText) {
    if (!part)
        return;
    if (Count == Capacity) {
        unsigned short capacity = static_cast<unsigned short>(Capacity + 5);
        const Token** parts = new const Token*[capacity]();
        std::memcpy(parts, Tokens, Count * sizeof *Tokens);
        delete[] Tokens;
        Tokens = parts;
        Capacity = capacity;
    }
    Tokens[Count++] = part;
    if (appendText)
        AddStr(part->Text);
}

CombinedTokenArray::CombinedTokenArray(unsigned short capacity)
    : Capacity(capacity), Count(0), Tokens(new const CombinedToken*[capacity ? capacity : 1]()) {}

CombinedTokenArray::~CombinedTokenArray() {
    Flush();
    delete[] Tokens;
}

unsigned short CombinedTokenArray::AddToken(const CombinedToken* token) {
    if (Count >= Capacity) {
        unsigned short capacity = static_cast<unsigned short>(Capacity + 5);
        const CombinedToken** tokens = new const CombinedToken*[capacity]();
        std::memcpy(tokens, Tokens, Count * sizeof *Tokens);
        delete[] Tokens;
        Tokens = tokens;
        Capacity = capacity;
    }
    Tokens[Count] = token;
    return Count++;
}

void CombinedTokenArray::Flush() {
    for (unsigned short i = 0; i < Count; ++i) {
        delete Tokens[i];
        Tokens[i] = nullptr;
    }
    Count = 0;
}
