#pragma once
// Single-byte Bulgarian text helpers: string copies, the two Cyrillic byte layouts
// (alphabet base 0xC0 for code page 1251, 0x80 for the DOS layout), case changes inside
// a layout, vowel positions, stress marks and the accented display codes.
// None of them keeps state. A function that returns a string returns a new array
// (array new) that the caller frees with delete[].
#include <iosfwd>

// New copy of s; null for null.
char* MakeDup(const char* s);
// Number of occurrences of c in s; 0 for null.
int CountSymbol(const char* s, char c);
// New copy of s without any occurrence of c; null for null.
char* MakeDupSkip(const char* s, char c);
// Appends c and a terminating zero; the caller guarantees room. Nothing for null.
void AddChar(char* buf, char c);
// Inserts c at character index pos (pos == length appends, pos > length changes
// nothing). The caller guarantees room for one more byte. Returns buf.
char* InsertChar(char* buf, char c, unsigned short pos);

// Number of characters of word that are in the vowel set; -1 if either is null.
short GetVowelCount(const char* word, const char* vowels);
// Number of vowels standing before the character at pos; -1 for null strings or a
// position outside the word.
short GetVowelIndex(const char* word, short pos, const char* vowels);
// Character index of the vowel with vowel index n; -1 for null strings, negative n
// or a word with no more than n vowels.
short GetWordIndex(const char* word, short n, const char* vowels);

// 0x80 for 0x80..0xBF, 0xC0 for 0xC0..0xFF, 0 below 0x80.
unsigned char GetAlphabetBase(unsigned char x);
// x carried into the layout of the given base (0x80 or 0xC0); other bases leave x alone.
unsigned char TranslateChar(unsigned char x, unsigned char base);
void TranslateString(char* s, unsigned char base);

// Case changes inside the layout of the given base only.
unsigned char Capitalize(unsigned char x, unsigned char base);
unsigned char Decapitalize(unsigned char x, unsigned char base);
void Capitalize(char* s, unsigned char base);
void Decapitalize(char* s, unsigned char base);

// A 16-bit little-endian length and that many bytes. ReadString returns null for
// length 0, and also when the stream ends before the announced bytes (the stream's
// fail state then tells the caller). WriteString writes at most 65535 bytes, so the
// length always matches the bytes that follow it.
char* ReadString(std::istream& in);
void WriteString(std::ostream& out, const char* s);

// The accented display code of a plain vowel, and back; other bytes unchanged.
char GetAccented(char c);
char GetNonAccented(char c);
// GetNonAccented on every byte, in place.
void UnAccent(char* s);
// In place: every "|" and the character after it become GetAccented(character).
void ReplaceAccents(char* s);
