#pragma once
// Tokens of a text file, the ring of recent tokens that lets an analysis look
// ahead, and the words joined across a hyphen.
#include <cstdint>

class Token {
  public:
    enum Type {
        Empty = 0,
        Word = 1,  // every byte above 0x7E
        Latin = 2,
        Digits = 3,
        Space = 4,
        LineEnd = 5,
        Period = 6,
        Dash = 7,
        Comma = 8,
        Exclamation = 9,
        Other = 10,
        EndOfInput = 11,
    };
    // The data member `Type` hides the enum's name inside the class; outside it
    // the type is `enum Token::Type`, or the alias `TokenType` below.

    Token();  // an empty slot: type Empty, no text
    Token(unsigned long number, enum Type type, const char* text);
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    virtual ~Token();

    void SetStr(const char* s);  // null empties the text
    void AddStr(const char* s);  // null adds nothing
    unsigned long GetLen() const { return Length; }
    static enum Type GetType(unsigned char c);

    std::uint32_t Number;
    enum Type Type;
    char* Text;  // owned, zero-terminated; null until a text is set
    std::uint32_t Capacity;
    std::uint32_t Length = 0;  // of Text, so that nobody measures it again

  private:
    friend class TokenCache;
    void Reserve(std::uint32_t length);
};

using TokenType = enum Token::Type;

class TokenCache {
  public:
    // Every slot has room for `textRoom` characters from the start: a text written
    // straight into a slot (NextSlot) never allocates.
    explicit TokenCache(unsigned short size, std::uint32_t textRoom = 0);
    TokenCache(const TokenCache&) = delete;
    TokenCache& operator=(const TokenCache&) = delete;
    virtual ~TokenCache();

    Token* AddNewToken(TokenType type, const char* text);
    // The next slot, overwriting the oldest when the ring is full, numbered and typed;
    // the caller writes at most textRoom characters, the zero and Length.
    Token& NextSlot(TokenType type) {
        Current = static_cast<std::int16_t>(Current + 1 == Size ? 0 : Current + 1);
        if (First < 0)
            First = 0;
        else if (Current == First)
            First = static_cast<std::int16_t>(First + 1 == Size ? 0 : First + 1);
        Token& slot = Tokens[Current];
        slot.Type = type;
        slot.Number = Count++;
        return slot;
    }
    const Token* GetCurrentToken() const { return Current < 0 ? nullptr : &Tokens[Current]; }
    // The token after t while it is still in the ring; null when t is the newest.
    const Token* GetNextToken(const Token& t) const {
        return Current < 0 || &t == &Tokens[Current] ? nullptr : GetOlderNextToken(t);
    }
    void Clear();  // back to empty, numbering from 0 again

    std::int16_t Size;
    std::int16_t First;
    std::int16_t Current;
    std::uint32_t Count;
    Token* Tokens;  // Size slots, owned

  private:
    const Token* GetOlderNextToken(const Token& t) const;
};

// A word joined from several tokens across a hyphen (and a line end).
class CombinedToken : public Token {
  public:
    explicit CombinedToken(TokenType type);
    ~CombinedToken() override;

    void AddToken(const Token* part, bool appendText);

    unsigned short Count;
    unsigned short Capacity;  // room in Tokens; grows when a sixth part comes
    const Token** Tokens;     // the parts in text order; array owned, parts not
};

// The joined words that start at one word position.
class CombinedTokenArray {
  public:
    explicit CombinedTokenArray(unsigned short capacity);
    CombinedTokenArray(const CombinedTokenArray&) = delete;
    CombinedTokenArray& operator=(const CombinedTokenArray&) = delete;
    virtual ~CombinedTokenArray();

    // Takes ownership; returns the new entry's index. Grows when full.
    unsigned short AddToken(const CombinedToken* token);
    void Flush();
    const CombinedToken* operator[](unsigned short index) const {
        return index < Count ? Tokens[index] : nullptr;
    }

    unsigned short Capacity;
    unsigned short Count;
    const CombinedToken** Tokens;
};
