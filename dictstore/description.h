#pragma once
// Grammatical and rarity descriptions: code, short and long wording (each may be null).
#include "textutil/my_parray.h"

class DictInputBase;

class Description {
  public:
    Description(const char* code = nullptr, const char* shortDesc = nullptr,
                const char* longDesc = nullptr);
    Description(const Description&) = delete;
    Description& operator=(const Description&) = delete;
    virtual ~Description();

    // Set* copy their argument, Assign* take ownership of a new[] array.
    void SetCode(const char* s);
    void SetShortDesc(const char* s);
    void SetLongDesc(const char* s);
    void AssignCode(char* s);
    void AssignShortDesc(char* s);
    void AssignLongDesc(char* s);
    // Carries all three strings into the layout of the given alphabet base.
    void Translate(unsigned char base);

    const char* GetCode() const { return code_; }
    const char* GetShortDesc() const { return shortDesc_; }
    const char* GetLongDesc() const { return longDesc_; }

  private:
    char* code_ = nullptr;
    char* shortDesc_ = nullptr;
    char* longDesc_ = nullptr;
};

class DescriptionArray : public MyPArray<Description> {
  public:
    using _DescriptionArray = MyPArray<Description>;

    DescriptionArray() : _DescriptionArray(10, 5) {}

    // Flushes, then reads: uint16 count; per description code, short, long strings.
    void ReadDescriptions(DictInputBase& in);
    // Appends, taking ownership.
    void AddDescription(Description* d) { Add(d); }
    // Index of the first description with this code; 0xFFFF for null or none.
    unsigned short GetDescriptionIndex(const char* code) const;
    // Description i, null when there is none.
    const Description* GetDescription(unsigned short i) const { return Get(i); }
    void TranslateDescriptions(unsigned char base);
};
