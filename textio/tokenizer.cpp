#include "textio/tokenizer.h"

#include <filesystem>
#include <system_error>

namespace {

const TokenType* ByteTypes() {
    static const auto* table = [] {
        auto* t = new TokenType[256];
        for (int c = 0; c < 256; ++c)
            t[c] = Token::GetType(static_cast<unsigned char>(c));
        return t;
    }();
    return table;
}

}  // namespace

Tokenizer::Tokenizer(const char* path, JConv* conv)
    : std::ifstream(path ? path : "", std::ios::in | std::ios::binary),
      FileSize(0),
      Readable(false),
      Cache(kCacheSize, kMaxRun),
      Progress(nullptr),
      Conv(conv),
      Input(new unsigned char[kInputBytes]),
      TwoByteMap(tolkara::TwoByteCp1251()),
      Types(ByteTypes()) {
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
    Readable = true;
}

Tokenizer::~Tokenizer() = default;

void Tokenizer::Restart() {
    clear();
    seekg(0, std::ios::beg);
    PushedBack = -1;
    Ended = false;
    AtStart = true;
    Decoder.Reset();
    DecodedCount = DecodedPos = 0;
    Unmappable = 0;
    InPos = InEnd = nullptr;
    Cache.Clear();
}

int Tokenizer::NextFileBlock() {
    // The library's file buffer reports some read errors, such as reading a
    // directory, by throwing.
    std::streamsize n = 0;
    try {
        n = rdbuf()->sgetn(reinterpret_cast<char*>(Input.get()),
                           static_cast<std::streamsize>(kInputBytes));
    } catch (...) {
        setstate(std::ios::badbit);
        n = 0;
    }
    if (n <= 0)
        return -1;
    InPos = Input.get();
    InEnd = InPos + n;
    return *InPos++;
}

int Tokenizer::ReadRawByte() {
    if (!Utf8Input())
        return NextFileByte();
    if (DecodedPos == DecodedCount && Decoder.Idle() && InPos != InEnd) {
        // ASCII and two-byte characters, the whole of a Cyrillic text, directly.
        const unsigned char c = *InPos;
        if (c < 0x80) {
            ++InPos;
            AtStart = false;
            return c;
        }
        if (c >= 0xC2 && c <= 0xDF && InEnd - InPos >= 2 && (InPos[1] & 0xC0) == 0x80) {
            const int b = TwoByteMap[((c & 0x1F) << 6) | (InPos[1] & 0x3F)];
            InPos += 2;
            AtStart = false;
            if (b >= 0)
                return b;
            ++Unmappable;
            return static_cast<unsigned char>(kReplacement);
        }
    }
    while (DecodedPos == DecodedCount) {
        DecodedPos = DecodedCount = 0;
        std::uint32_t cps[2];
        int n;
        int c = NextFileByte();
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

inline int Tokenizer::FastByte() {
    if (PushedBack >= 0 || Ended || InEnd - InPos < 2)
        return -1;
    int b = *InPos;
    int step = 1;
    const bool utf8 = Utf8Input();
    if (utf8) {
        if (DecodedPos != DecodedCount || !Decoder.Idle())
            return -1;
        if (b >= 0x80) {
            // A two-byte character that code page 1251 holds; anything else goes the
            // general way.
            if (b < 0xC2 || b > 0xDF || (InPos[1] & 0xC0) != 0x80)
                return -1;
            b = TwoByteMap[((b & 0x1F) << 6) | (InPos[1] & 0x3F)];
            if (b < 0)
                return -1;
            step = 2;
        }
    }
    if (b == '\r' || b == 0x1A)
        return -1;
    InPos += step;
    if (utf8)
        AtStart = false;
    if (Conv) {
        unsigned char translated = static_cast<unsigned char>(b);
        Conv->Translate(translated);
        b = translated;
    }
    return b;
}

int Tokenizer::ScanRun(TokenType type, char* text, int length, bool& ended) {
    ended = false;
    if (PushedBack >= 0 || Ended)
        return length;
    const bool utf8 = Utf8Input();
    if (utf8 && (DecodedPos != DecodedCount || !Decoder.Idle()))
        return length;
    const unsigned char* map =
        Conv && !Conv->TranslatesNothing() ? Conv->TranslationMap() : nullptr;
    const unsigned char* p = InPos;
    // Two bytes at hand for every character: a two-byte one never straddles a refill.
    const unsigned char* const stop = InEnd - 1;
    if (utf8 && !map && type == Token::Word) {
        // The letters of a Cyrillic text, two bytes each; whatever else comes is left
        // to the loop below.
        while (length < kMaxRun && p < stop) {
            const unsigned b = *p;
            if (b < 0xC2 || b > 0xDF || (p[1] & 0xC0) != 0x80)
                break;
            const int c = TwoByteMap[((b & 0x1F) << 6) | (p[1] & 0x3F)];
            if (c < 0 || Types[c] != type)
                break;
            text[length++] = static_cast<char>(c);
            p += 2;
        }
    }
    while (length < kMaxRun && p < stop) {
        int b = *p;
        int step = 1;
        if (utf8 && b >= 0x80) {
            if (b < 0xC2 || b > 0xDF || (p[1] & 0xC0) != 0x80)
                break;
            b = TwoByteMap[((b & 0x1F) << 6) | (p[1] & 0x3F)];
            if (b < 0)
                break;
            step = 2;
        }
        if (b == '\r' || b == 0x1A)
            break;
        if (map)
            b = map[b];
        if (Types[b] != type) {
            ended = true;
            break;
        }
        text[length++] = static_cast<char>(b);
        p += step;
    }
    if (utf8 && p != InPos)
        AtStart = false;
    InPos = p;
    return length;
}

int Tokenizer::ReadByte() {
    const int fast = FastByte();
    if (fast >= 0)
        return fast;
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
    int c = Readable ? ReadByte() : -1;
    if (c < 0) {
        Cache.AddNewToken(Token::EndOfInput, nullptr);
        return;
    }
    TokenType type = Types[static_cast<unsigned char>(c)];
    Token& slot = Cache.NextSlot(type);
    char* const text = slot.Text;
    int length = 0;
    text[length++] = static_cast<char>(c);
    if (type == Token::Word || type == Token::Latin || type == Token::Digits) {
        bool ended = false;
        length = ScanRun(type, text, length, ended);
        while (!ended && length < kMaxRun) {
            int next = ReadByte();
            if (next < 0)
                break;
            if (Types[static_cast<unsigned char>(next)] != type) {
                Unread(next);
                break;
            }
            text[length++] = static_cast<char>(next);
        }
    }
    text[length] = 0;
    // A zero byte is a sign whose text is empty.
    slot.Length = c == 0 ? 0 : static_cast<std::uint32_t>(length);
}

bool Tokenizer::DashMayFollow(const Token& t) {
    if (&t != Cache.GetCurrentToken()) {
        const Token* next = Cache.GetNextToken(t);
        return !next || next->Type == Token::Dash;
    }
    if (PushedBack >= 0)
        return PushedBack == '-';
    if (Ended)
        return false;
    if (DecodedPos != DecodedCount || InPos == InEnd)
        return true;
    const int b = *InPos;
    if (Utf8Input()) {
        // Any byte of a longer sequence decodes to a letter, a sign above 0x7F or '?'.
        if (!Decoder.Idle())
            return true;
        if (b >= 0x80)
            return false;
    }
    // A carriage return is dropped: what follows it decides.
    if (b == '\r')
        return true;
    if (b == 0x1A)
        return false;
    return (Conv ? Conv->TranslationMap()[b] : b) == '-';
}

const Token* Tokenizer::GetFirstToken() {
    if (!is_open() || !Readable)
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
    // The file's position less what is still in our buffer.
    std::streamoff position = rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    position -= InEnd - InPos;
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
