#pragma once
// Owning list of strings that knows whether it is sorted (byte-wise ascending).
#include "textutil/my_array.h"

class StringArray {
  public:
    StringArray(unsigned short capacity, unsigned short step);
    StringArray(const StringArray&) = delete;
    StringArray& operator=(const StringArray&) = delete;
    virtual ~StringArray();

    // Appends a copy; returns its index (0xFFFF when the list is at its limit). The list
    // stays flagged sorted only if the new string is greater than the last one.
    unsigned short Add(const char* s);
    // The index of an equal string, or Add when there is none.
    unsigned short AddIfNotExist(const char* s);
    // Deletes the last string.
    void Remove();
    // Sorts ascending unless already flagged sorted and force is false.
    void Sort(bool force);
    // Index of an equal string, 0xFFFF if none (binary search when flagged sorted).
    unsigned short Search(const char* s) const;
    void Flush();
    bool Resize();

    unsigned short GetCount() const { return count_; }
    unsigned short GetCapacity() const { return capacity_; }
    bool IsSorted() const { return sorted_; }
    // String i, null when i is out of range.
    const char* Get(unsigned short i) const { return i < count_ ? strings_[i] : nullptr; }
    const char* operator[](unsigned short i) const { return Get(i); }

    // Byte-wise (unsigned) comparison; a null string sorts before every other one.
    static int Compare(const char* a, const char* b);

  protected:
    unsigned short capacity_;
    unsigned short step_;
    unsigned short count_;
    bool sorted_;
    char** strings_;
};
