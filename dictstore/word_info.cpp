/*
 * Stores per-type lists of distinct strings, plus per-word records that map a type byte to an
 * index in the list of that type, and reads both from a DictInputBase. WordInfoArray owns the
 * lists and, in data_, the records. A lookup takes record r, gets its value for the type, and uses
 * that value as an index into the first list of that type. Strings in a list are heap copies owned
 * by the list and freed by Flush, which the destructor and ReadData call before discarding them.
 * Reading replaces earlier contents and stops at the first input failure, keeping what was read so
 * far.
 */
#include "dictstore/word_info.h"

#include <cstring>

#include "dictstore/dict_input_base.h"
#include "textutil/text_helpers.h"

namespace {

// Null-aware equality: two nulls match, but a null and a string never do.
bool Same(const char* a, const char* b) {
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

}  // namespace

WordInfo::WordInfo(char type, unsigned short capacity)
    : type_(type), capacity_(capacity), strings_(capacity ? new char*[capacity]() : nullptr) {}

WordInfo::~WordInfo() {
    Flush();
    delete[] strings_;
}

const char* WordInfo::GetInfo(unsigned short i) const {
    return i < count_ ? strings_[i] : nullptr;
}

unsigned short WordInfo::FindInfo(const char* s) const {
    for (unsigned short i = 0; i < count_; ++i)
        if (Same(strings_[i], s))
            return i;
    return tolkara::kNotFound;
}

bool WordInfo::Grow() {
    // When GrownCapacity yields no larger capacity, the list is at its limit and AddInfo reports
    // kNotFound.
    const unsigned short grown = tolkara::GrownCapacity(capacity_, 10);
    if (grown <= capacity_)
        return false;
    char** bigger = new char*[grown]();
    for (unsigned short i = 0; i < count_; ++i)
        bigger[i] = strings_[i];
    delete[] strings_;
    strings_ = bigger;
    capacity_ = grown;
    return true;
}

unsigned short WordInfo::AddInfo(const char* s) {
    // Equal strings are not stored twice: adding one returns the index of the existing copy.
    const unsigned short found = FindInfo(s);
    if (found != tolkara::kNotFound)
        return found;
    if (count_ >= capacity_ && !Grow())
        return tolkara::kNotFound;
    strings_[count_] = MakeDup(s);
    return count_++;
}

void WordInfo::Flush() {
    for (unsigned short i = 0; i < count_; ++i) {
        delete[] strings_[i];
        strings_[i] = nullptr;
    }
    count_ = 0;
}

void WordInfo::ReadData(DictInputBase& in) {
    Flush();
    in.Get(type_);
    const unsigned short n = in.ReadNumber();
    if (in.Failed())
        return;
    // The pointer array is reallocated only when it is too small. Flush has already freed the old
    // strings, so only the array itself is released.
    if (n > capacity_) {
        delete[] strings_;
        strings_ = new char*[n]();
        capacity_ = n;
    }
    // On a read failure, count_ stops at the strings read so far.
    for (unsigned short i = 0; i < n && !in.Failed(); ++i)
        strings_[count_++] = in.ReadString();
}

// Each array gets at least one slot, so types_ and values_ are never null, even for zero entries.
WordInfoData::WordInfoData(unsigned char n)
    : count_(n), types_(new char[n ? n : 1]()), values_(new unsigned short[n ? n : 1]()) {}

// Delegating to the zero-entry constructor first means an input failure before the count leaves a
// valid empty record for the destructor.
WordInfoData::WordInfoData(DictInputBase& in) : WordInfoData(static_cast<unsigned char>(0)) {
    unsigned char n = 0;
    in.Get(n);
    if (in.Failed())
        return;
    delete[] types_;
    delete[] values_;
    count_ = n;
    types_ = new char[n ? n : 1]();
    values_ = new unsigned short[n ? n : 1]();
    for (unsigned i = 0; i < n && !in.Failed(); ++i) {
        in.Get(types_[i]);
        values_[i] = in.ReadNumber();
    }
}

WordInfoData::~WordInfoData() {
    delete[] types_;
    delete[] values_;
}

char WordInfoData::GetType(unsigned char i) const {
    return i < count_ ? types_[i] : 0;
}

short WordInfoData::GetDataByIndex(unsigned char i) const {
    return i < count_ ? static_cast<short>(values_[i]) : -1;
}

short WordInfoData::GetDataByType(char t) const {
    for (unsigned i = 0; i < count_; ++i)
        if (types_[i] == t)
            return static_cast<short>(values_[i]);
    return -1;
}

void WordInfoData::SetData(unsigned char i, char t, unsigned short v) {
    if (i >= count_)
        return;
    types_[i] = t;
    values_[i] = v;
}

// Entries are matched by type, not position: {a:1, b:2} equals {b:2, a:1}, because each value is
// compared with the first entry of that type in the other record.
bool WordInfoData::operator==(const WordInfoData& other) const {
    if (count_ != other.count_)
        return false;
    for (unsigned i = 0; i < count_; ++i)
        if (other.GetDataByType(types_[i]) != static_cast<short>(values_[i]))
            return false;
    return true;
}

void WordInfoArray::FlushAll() {
    Flush();
    data_.Flush();
}

void WordInfoArray::ReadData(DictInputBase& in) {
    FlushAll();
    const unsigned short lists = in.ReadNumber();
    for (unsigned short i = 0; i < lists && !in.Failed(); ++i) {
        // Each list starts empty with no capacity; its ReadData sizes the array from the stream.
        auto* info = new WordInfo(0, 0);
        info->ReadData(in);
        Add(info);
    }
    const unsigned short records = in.ReadNumber();
    for (unsigned short r = 0; r < records && !in.Failed(); ++r)
        data_.Add(new WordInfoData(in));
}

WordInfo* WordInfoArray::GetWordInfo(char type) const {
    for (unsigned short i = 0; i < GetCount(); ++i)
        if (Get(i)->GetType() == type)
            return Get(i);
    return nullptr;
}

const char* WordInfoArray::GetWordInfo(char type, unsigned short r) const {
    const WordInfoData* record = GetWordInfoData(r);
    const WordInfo* list = GetWordInfo(type);
    if (!record || !list)
        return nullptr;
    const short v = record->GetDataByType(type);
    if (v == -1)
        return nullptr;
    return list->GetInfo(static_cast<unsigned short>(v));
}

unsigned short WordInfoArray::GetWordInfoIndex(char type, unsigned short r) const {
    const WordInfoData* record = GetWordInfoData(r);
    if (!record)
        return tolkara::kNotFound;
    // A missing type gives -1, which the cast turns into 0xFFFF.
    return static_cast<unsigned short>(record->GetDataByType(type));
}
