#include "textio/tokenizer.h"

#include <filesystem>
#include <system_error>

namespace {

// One byte from the file, or -1 at its end or on a read error (the library's file
// buffer reports some errors, such as reading a directory, by throwing).
int NextFileByte(std::ifstream& in) {
    try {
        int c = in.rdbuf()->sbumpc();
        return c == std::char_traits<char>::eof() ? -1 : c;
    } catch (...) {
        in.setstate(std::ios::badbit);
        return -1;
    }
}

}  // namespace

Tokenizer::Tokenizer(const char* path, JConv* conv)
    : std::ifstream(path ? path : "", std::ios::in | std::ios::binary),
      FileSize(0),
      Buffer(nullptr),
      Cache(kCacheSize),
      Progress(nullptr),
      Conv(conv) {
    if (!path || !is_open())
        return;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        close();
        return;
    }
    seekg(0, std::ios::end);
    std::streamoff size = tellg();
    seekg(0, std::ios::beg);
    if (!*this || size < 0) {
        close();
        return;
    }
    FileSize = size;
    Buffer = new char[kMaxRun + 1];
}

Tokenizer::~Tokenizer() {
    delete[] Buffer;
}

void Tokenizer::Restart() {
    clear();
    seekg(0, std::ios::beg);
    PushedBack = -1;
    Ended = false;
    AtStart = true;
    Decoder.Reset();
    DecodedCount = DecodedPos = 0;
    Unmappable = 0;
    Cache.Clear();
}

int Tokenizer::ReadRawByte() {
    if (!Utf8Input()) {
        return NextFileByte(*this);
    }
    while (DecodedPos == DecodedCount) {
        DecodedPos = DecodedCount = 0;
        std::uint32_t cps[2];
        int n;
        int c = NextFileByte(*this);
        if (c < 0) {
            n = Decoder.Finish(cps);
            if (n == 0)
                return -1;
        } else {
            n = Decoder.Feed(static_cast<unsigned char>(c), cps);
        }
        for (int i = 0; i < n; ++i) {
            bool first = AtStart;
            AtStart = false;
            if (first && cps[i] == 0xFEFF)
                continue;  // the byte-order mark
            int b = cps[i] == tolkara::Utf8Decoder::kReplacement ? -1
                                                                 : tolkara::UnicodeToCp1251(cps[i]);
            if (b < 0) {
                ++Unmappable;
                b = static_cast<unsigned char>(kReplacement);
            }
            Decoded[DecodedCount++] = static_cast<unsigned char>(b);
        }
    }
    return Decoded[DecodedPos++];
}

int Tokenizer::ReadByte() {
    if (PushedBack >= 0) {
        int c = PushedBack;
        PushedBack = -1;
        return c;
    }
    while (!Ended) {
        int c = ReadRawByte();
        if (c < 0 || c == 0x1A) {
            Ended = true;
            setstate(std::ios::eofbit);
            break;
        }
        if (c == '\r')
            continue;
        // Bytes are classified after conversion. For the 8-bit Cyrillic layouts that
        // is the same as converting the letters of word runs afterwards (their maps
        // touch only bytes above 0x7F and keep them there); for Latin cyrillic it
        // makes the phonetic letters words, as they are meant to be read.
        if (Conv) {
            unsigned char b = static_cast<unsigned char>(c);
            Conv->Translate(b);
            c = b;
        }
        return c;
    }
    return -1;
}

void Tokenizer::Unread(int c) {
    PushedBack = c;
}

void Tokenizer::ReadToken() {
    int c = Buffer ? ReadByte() : -1;
    if (c < 0) {
        Cache.AddNewToken(Token::EndOfInput, nullptr);
        return;
    }
    TokenType type = Token::GetType(static_cast<unsigned char>(c));
    int length = 0;
    Buffer[length++] = static_cast<char>(c);
    if (type == Token::Word || type == Token::Latin || type == Token::Digits) {
        while (length < kMaxRun) {
            int next = ReadByte();
            if (next < 0)
                break;
            if (Token::GetType(static_cast<unsigned char>(next)) != type) {
                Unread(next);
                break;
            }
            Buffer[length++] = static_cast<char>(next);
        }
    }
    Buffer[length] = 0;
    Cache.AddNewToken(type, Buffer);
}

const Token* Tokenizer::GetFirstToken() {
    if (!is_open() || !Buffer)
        return nullptr;
    Restart();
    ReadToken();
    return Cache.GetCurrentToken();
}

const Token* Tokenizer::GetNextToken(const Token& t) {
    if (t.Type == Token::EndOfInput)
        return &t;
    if (const Token* cached = Cache.GetNextToken(t))
        return cached;
    ReadToken();
    return Cache.GetCurrentToken();
}

void Tokenizer::ShowProgress() {
    if (!Progress || !is_open() || FileSize <= 0)
        return;
    std::streamoff position = rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    if (position >= 0)
        Progress->DisplayPercent(static_cast<double>(position) * 100.0 /
                                 static_cast<double>(FileSize));
}

int Tokenizer::TestHyph(const Token* t, CombinedTokenArray& out) {
    if (!t || t->Type != Token::Word)
        return 0;
    const Token* dash = GetNextToken(*t);
    if (dash->Type != Token::Dash)
        return 0;
    const Token* lineEnd = GetNextToken(*dash);
    if (lineEnd->Type != Token::LineEnd)
        return 0;
    const Token* second = GetNextToken(*lineEnd);
    if (second->Type != Token::Word)
        return 0;
    CombinedToken* joined = new CombinedToken(Token::Word);
    joined->AddToken(t, true);
    joined->AddToken(dash, false);
    joined->AddToken(lineEnd, false);
    joined->AddToken(second, true);
    out.AddToken(joined);
    return 1;
}

int Tokenizer::TestDash(const Token* t, CombinedTokenArray& out) {
    if (!t || t->Type != Token::Word)
        return 0;
    const Token* dash = GetNextToken(*t);
    if (dash->Type != Token::Dash)
        return 0;
    const Token* lineEnd = nullptr;
    const Token* second = GetNextToken(*dash);
    if (second->Type == Token::LineEnd) {
        lineEnd = second;
        second = GetNextToken(*lineEnd);
    }
    if (second->Type != Token::Word)
        return 0;
    CombinedToken* joined = new CombinedToken(Token::Word);
    joined->AddToken(t, true);
    joined->AddToken(dash, true);
    if (lineEnd)
        joined->AddToken(lineEnd, false);
    joined->AddToken(second, true);
    out.AddToken(joined);
    return 1;
}
