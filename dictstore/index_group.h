#pragma once
// Named groups of member strings (parts of speech with their genders, conjugations...).
#include <iosfwd>

#include "textutil/my_parray.h"

class DictInputBase;

class IndexGroup {
  public:
    IndexGroup(const char* tag = nullptr, unsigned short count = 0);
    IndexGroup(const IndexGroup&) = delete;
    IndexGroup& operator=(const IndexGroup&) = delete;
    virtual ~IndexGroup();

    // The member count if s is the tag; else the index of the first equal member; else -1.
    short GetMemberIndex(const char* s) const;
    // Member i, null when i >= count.
    const char* GetMember(unsigned short i) const;
    void SetTag(const char* s);
    void AssignTag(char* s);
    // Frees all members and makes n null slots.
    void SetCount(unsigned short n);
    void SetMember(unsigned short i, const char* s);
    void AssignMember(unsigned short i, char* s);
    // Frees all members and the slot array.
    void ClearMembers();
    void Translate(unsigned char base);

    const char* GetTag() const { return tag_; }
    unsigned short GetCount() const { return count_; }

  private:
    char* tag_ = nullptr;
    unsigned short count_ = 0;
    char** members_ = nullptr;
};

class IndexGroupArray : public MyPArray<IndexGroup> {
  public:
    using _IndexGroupArray = MyPArray<IndexGroup>;
    // The line that ends the text form.
    static constexpr const char* _ENDLINE = "---ENDDESC---";

    IndexGroupArray() : _IndexGroupArray(10, 5) {}

    // uint16 count; per group: tag string, uint16 member count m, m strings.
    void ReadIndexGroups(DictInputBase& in);
    // Text form: tag line, member count line, member lines; until the end or _ENDLINE.
    void ReadIndexGroups(std::istream& in);
    // The first group that knows s: its index and the member index (the member count
    // when s is the tag); false when no group knows s.
    bool GetMemberIndexes(const char* s, short& group, short& member) const;
    void Translate(unsigned char base);
};
