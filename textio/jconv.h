#pragma once
// Conversion between the encodings of analysed text files, always through Windows
// Cyrillic (code page 1251), the program's own encoding, and the converting writer
// that puts the program's text into a result file in the chosen encoding.
#include <cstddef>
#include <ostream>
#include <vector>

class JConv {
  public:
    // Stored in the analysis settings as plain integers; values read from a store
    // are taken as they are, so the type can hold any int.
    enum Type : int {
        NoConv = 0,
        DOSCyr = 1,
        DOSRus = 2,
        WinCyr = 3,
        LatinCyr = 4,
        UTF8 = 5,
    };
    static constexpr int TypeCount = 6;  // the encodings offered to the user: 0 .. 5

    JConv(Type in, Type out) : InType(in), OutType(out), Out(nullptr) {}
    JConv(const JConv& other);
    JConv& operator=(const JConv&) = delete;
    // Hands over what is still buffered (Out is not looked at when nothing is).
    ~JConv() {
        if (used_ > 0)
            Flush();
    }

    // One byte from `from` to `to`. UTF-8 is multi-byte: at this level it stands
    // for the code page 1251 text it decodes to (the tokenizer decodes whole
    // sequences before bytes are translated, the writer encodes after).
    static void Translate(unsigned char& c, Type from, Type to);
    // The same through a table of all 256 bytes for this converter's two types (made
    // again whenever InType or OutType has changed; a converter serves one thread).
    void Translate(unsigned char& c) const { c = Map()[c]; }
    // That table: byte in, translated byte out.
    const unsigned char* TranslationMap() const { return Map(); }
    // True when that table leaves every byte as it is.
    bool TranslatesNothing() const {
        UpdateMap();
        return identity_;
    }
    void Translate(char& c) const;

    // Writing; every operation does nothing while Out is null. Code page 1251 text
    // written in a DOS layout loses the characters of 0x80-0xBF (quotation marks,
    // dashes, №): the layouts keep letters at those codes. Each goes out as '?' and is
    // counted.
    void Write(const char* s);                      // each byte translated
    void Write(const char* s, std::size_t length);  // the same for `length` bytes of s
    void Write(unsigned char c);
    void Write(char c) { Write(static_cast<unsigned char>(c)); }
    void Write(unsigned long n);  // numbers in decimal, untranslated
    void Write(long n);
    void Write(unsigned short n);
    void Write(short n);
    void Write(unsigned int n) { Write(static_cast<unsigned long>(n)); }
    void Write(int n) { Write(static_cast<long>(n)); }
    void Write(double d);  // precision 3, left in force on the stream
    void NewLine();        // CR LF, untranslated
    // The characters written as '?' because the output encoding has no place for them.
    unsigned long LostCount() const { return lost_; }

    // Buffered writing, for a writer of many small pieces (an analysis): the bytes
    // gather in a buffer of the converter's own and go to Out a block at a time, so
    // Out holds them (and shows a failure to write them) only after Flush(). Off by
    // default; Out must stay the same while bytes are buffered.
    void SetBuffered(bool buffered);
    // Hands the buffered bytes to Out; false when Out has failed.
    bool Flush();

    const char* GetConvName(Type type) const;

    // The one-step maps, in place; bytes a map does not list stay as they are.
    static void DOSCyr2DOSRus(unsigned char& c);
    static void DOSRus2DOSCyr(unsigned char& c);
    static void DOSCyr2WinCyr(unsigned char& c);
    static void WinCyr2DOSCyr(unsigned char& c);
    static void LatinCyr2WinCyr(unsigned char& c);
    static void WinCyr2LatinCyr(unsigned char& c);

    Type InType;
    Type OutType;
    std::ostream* Out;  // not owned

  private:
    void UpdateMap() const {
        if (!mapReady_ || mapIn_ != InType || mapOut_ != OutType)
            MakeMap();
    }
    const unsigned char* Map() const {
        UpdateMap();
        return map_;
    }
    void MakeMap() const;
    // A translated byte as it goes to the file (UTF-8 when asked): writes one to
    // kMaxEncodedLength bytes to out and returns their number.
    static constexpr int kMaxEncodedLength = 3;
    int Encode(unsigned char c, char* out) const;
    // The byte that goes out for c (translated, or '?' when lost), counting a loss.
    unsigned char Written(unsigned char c);
    void Put(unsigned char c);  // one translated byte, encoded
    // Buffered: translated and encoded text, and bytes as they stand.
    void Append(const char* s);
    void Append(const char* s, std::size_t length);
    // The unbuffered way of Write(s, length).
    void WriteDirect(const char* s, std::size_t length);
    void AppendRaw(const char* bytes, std::size_t n);
    template <class Number>
    void WriteNumber(Number n);

    mutable unsigned char map_[256] = {};
    mutable bool lostMap_[256] = {};  // written as '?'
    mutable Type mapIn_ = NoConv;
    mutable Type mapOut_ = NoConv;
    mutable bool mapReady_ = false;
    unsigned long lost_ = 0;
    // Each byte as it goes to the file: its (translated, encoded) bytes, copied four at
    // a time, and their number.
    static constexpr std::size_t kSpelledRoom = 4;
    mutable unsigned char spelled_[256][kSpelledRoom] = {};
    mutable unsigned char spelledLength_[256] = {};
    mutable bool losesAny_ = false;  // some byte is written as '?'
    mutable bool identity_ = false;  // map_ leaves every byte as it is
    std::vector<char> buffer_;       // empty unless buffered
    std::size_t used_ = 0;
};
