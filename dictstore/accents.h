#pragma once
// Stress positions of word forms: an Accent is one byte (vowel index in bits 0-6, a
// stored-but-uninterpreted flag in bit 7); an accent set lists the stressed vowels of
// one form; AccentsArray is the dictionary's table of accent sets.
#include "textutil/my_array.h"
#include "textutil/my_parray.h"

class DictInputBase;

class Accent {
  public:
    Accent() = default;
    explicit Accent(unsigned char value) : value_(value) {}

    unsigned char GetVowelIndex() const { return value_ & 0x7F; }
    bool GetFlag() const { return (value_ & 0x80) != 0; }
    unsigned char GetValue() const { return value_; }
    void SetVowelIndex(unsigned char i) { value_ = (value_ & 0x80) | (i & 0x7F); }
    void SetFlag(bool f) { value_ = f ? (value_ | 0x80) : (value_ & 0x7F); }
    void SetValue(unsigned char v) { value_ = v; }
    bool operator==(const Accent& o) const { return value_ == o.value_; }
    bool operator!=(const Accent& o) const { return value_ != o.value_; }

  private:
    unsigned char value_ = 0;
};

class AccentsArray : public MyPArray<MyArray<Accent>> {
  public:
    using _AccentsArray = MyPArray<MyArray<Accent>>;
    // The accents index of a form node that has no accent set.
    static constexpr unsigned char kNone = 0x7F;

    AccentsArray() : _AccentsArray(10, 5) {}

    // uint8 count; per set: uint8 k, k accent bytes.
    void Read(DictInputBase& in);
    // One set: uint8 k, k accent bytes (nothing for null).
    void ReadAccents(DictInputBase& in, MyArray<Accent>* accents);
    // Index of the first equal set, 0xFFFF if none.
    unsigned short FindAccents(const MyArray<Accent>& accents) const;
    // Both non-null, same count, every accent equal (vowel index and flag).
    static bool AreSame(const MyArray<Accent>* a, const MyArray<Accent>* b);
    // Index of an equal set, or of a newly appended copy.
    unsigned short AddAccents(MyArray<Accent>& accents);
    // Set i, null when there is none.
    const MyArray<Accent>* GetAccents(unsigned short i) const { return Get(i); }
};
