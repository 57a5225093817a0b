#pragma once
// Splits a DOS text file into tokens: runs of letters, runs of Latin letters, runs
// of digits (each up to 255 bytes), single spaces, line ends and signs. Carriage
// returns are dropped and a 0x1A byte ends the text. The input converter turns
// every byte into code page 1251 before it is classified (a UTF-8 source is
// decoded whole sequences at a time).
#include <cstdint>
#include <fstream>
#include <memory>

#include "textio/jconv.h"
#include "textio/token.h"
#include "textutil/cp1251.h"
#include "textutil/indicator.h"

class Tokenizer : public std::ifstream {
  public:
    static constexpr int kMaxRun = 255;
    static constexpr unsigned short kCacheSize = 50;
    // What a UTF-8 character outside code page 1251 (or a malformed sequence)
    // becomes: a sign, so that it separates words.
    static constexpr char kReplacement = '?';

    Tokenizer(const char* path, JConv* conv);
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;
    ~Tokenizer() override;

    const Token* GetFirstToken();
    const Token* GetNextToken(const Token& t);
    void ReadToken();
    void ShowProgress();

    // Look-ahead joins; each adds one CombinedToken to out and returns 1 when it applies.
    int TestHyph(const Token* t, CombinedTokenArray& out);
    int TestDash(const Token* t, CombinedTokenArray& out);
    // False when the token after `t` is certainly no dash, so neither join can apply;
    // decided from the next byte, without reading a token, when t is the newest one.
    bool DashMayFollow(const Token& t);

    // UTF-8 characters that code page 1251 cannot hold, and malformed sequences,
    // met so far (each became one kReplacement byte).
    unsigned long GetUnmappableCount() const { return Unmappable; }
    // True when reading the file failed before its end (the tokens stop there).
    bool ReadFailed() const { return bad(); }

    std::int64_t FileSize;
    bool Readable;        // false when opening failed
    TokenCache Cache;     // every slot holds kMaxRun characters: tokens are read into it
    Indicator* Progress;  // not owned
    JConv* Conv;          // not owned; may be null

  private:
    // The file is read a block at a time into a buffer of our own.
    static constexpr std::size_t kInputBytes = 1 << 16;

    int ReadByte();  // next byte of the text, or -1 at its end
    // The next byte of the text when it can be taken straight from the buffer (one
    // byte, or a two-byte UTF-8 character, that is neither a carriage return nor the
    // end mark); -1, taking nothing, when the general path must take it.
    int FastByte();
    // Takes the rest of a run of `type` straight from the buffer into `text`, from
    // `length` on; stops, taking nothing more, where the general path is needed or the
    // run ends. Returns the new length; `ended` tells that the next byte, left in the
    // buffer, is of another type.
    int ScanRun(TokenType type, char* text, int length, bool& ended);
    int ReadRawByte();  // next file byte after UTF-8 decoding, or -1
    int NextFileByte() { return InPos != InEnd ? *InPos++ : NextFileBlock(); }
    int NextFileBlock();  // refills the buffer; its first byte, or -1
    void Unread(int c);   // one byte of push-back
    void Restart();

    bool Utf8Input() const { return Conv && Conv->InType == JConv::UTF8; }

    int PushedBack = -1;
    bool Ended = false;  // end of file, a read error or 0x1A
    bool AtStart = true;
    tolkara::Utf8Decoder Decoder;
    unsigned char Decoded[2] = {0, 0};  // bytes decoded but not yet handed out
    int DecodedCount = 0;
    int DecodedPos = 0;
    unsigned long Unmappable = 0;
    std::unique_ptr<unsigned char[]> Input;
    const unsigned char* InPos = nullptr;
    const unsigned char* InEnd = nullptr;
    // Code page 1251 of each two-byte UTF-8 character (U+0080 to U+07FF), -1 when it
    // has none.
    const short* TwoByteMap;
    // Token::GetType of every byte.
    const TokenType* Types;
};
