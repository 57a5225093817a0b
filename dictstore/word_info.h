#pragma once
// Additional information about words: typed lists of strings (WordInfo) and per-word
// records (WordInfoData) naming one string of each type they carry.
#include "textutil/my_parray.h"

class DictInputBase;

class WordInfo {
  public:
    WordInfo(char type, unsigned short capacity);
    WordInfo(const WordInfo&) = delete;
    WordInfo& operator=(const WordInfo&) = delete;
    virtual ~WordInfo();

    // String i, null when i >= count.
    const char* GetInfo(unsigned short i) const;
    // Index of the first equal string, 0xFFFF if none.
    unsigned short FindInfo(const char* s) const;
    // Index of an equal string, or of a newly appended copy (growing by 10).
    unsigned short AddInfo(const char* s);
    void Flush();
    // 1 byte type, uint16 string count s, s strings; replaces the contents.
    void ReadData(DictInputBase& in);

    char GetType() const { return type_; }
    unsigned short GetCount() const { return count_; }
    unsigned short GetCapacity() const { return capacity_; }

  private:
    bool Grow();

    char type_;
    unsigned short capacity_;
    unsigned short count_ = 0;
    char** strings_;
};

class WordInfoData {
  public:
    explicit WordInfoData(unsigned char n);
    // uint8 n, then n times (1 byte type, uint16 value).
    explicit WordInfoData(DictInputBase& in);
    WordInfoData(const WordInfoData&) = delete;
    WordInfoData& operator=(const WordInfoData&) = delete;
    virtual ~WordInfoData();

    // Type i, 0 when i >= n.
    char GetType(unsigned char i) const;
    // Value i, -1 when i >= n.
    short GetDataByIndex(unsigned char i) const;
    // Value of the first entry of type t, -1 if none.
    short GetDataByType(char t) const;
    void SetData(unsigned char i, char t, unsigned short v);
    bool operator==(const WordInfoData& other) const;

    unsigned char GetCount() const { return count_; }

  private:
    unsigned char count_;
    char* types_;
    unsigned short* values_;
};

class WordInfoArray : public MyPArray<WordInfo> {
  public:
    using _WordInfoArray = MyPArray<WordInfo>;
    // The word-information index of a word node that has no record.
    static constexpr unsigned short kNone = 0x7FFF;

    WordInfoArray() : _WordInfoArray(0, 1), data_(10, 5) {}

    // Flushes both arrays and reads the table: uint16 list count, the lists, uint16
    // record count, the records.
    void ReadData(DictInputBase& in);
    // The first list of that type, null if none.
    WordInfo* GetWordInfo(char type) const;
    // Record r, null when out of range.
    WordInfoData* GetWordInfoData(unsigned short r) const { return data_.Get(r); }
    // The string record r names for that type; null when there is none.
    const char* GetWordInfo(char type, unsigned short r) const;
    // Record r's value for that type; 0xFFFF when there is none.
    unsigned short GetWordInfoIndex(char type, unsigned short r) const;

    // The records (for writers and statistics).
    MyPArray<WordInfoData>& GetData() { return data_; }
    const MyPArray<WordInfoData>& GetData() const { return data_; }
    // Flushes the lists and the records.
    void FlushAll();

  private:
    MyPArray<WordInfoData> data_;
};
