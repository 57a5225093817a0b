#include "dictstore/index_group.h"

#include <cstdlib>
#include <cstring>
#include <istream>
#include <string>

#include "dictstore/dict_input_base.h"
#include "textutil/text_helpers.h"

namespace {

bool Same(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

// One line of the text form: at most 511 characters are kept (the rest of a longer
// line is dropped), a carriage return before the line feed is removed.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > 511)
        line.resize(511);
    return true;
}

}  // namespace

IndexGroup::IndexGroup(const char* tag, unsigned short count) : tag_(MakeDup(tag)) {
    SetCount(count);
}

IndexGroup::~IndexGroup() {
    ClearMembers();
    delete[] tag_;
}

short IndexGroup::GetMemberIndex(const char* s) const {
    if (Same(tag_, s))
        return static_cast<short>(count_);
    for (unsigned short i = 0; i < count_; ++i)
        if (Same(members_[i], s))
            return static_cast<short>(i);
    return -1;
}

const char* IndexGroup::GetMember(unsigned short i) const {
    return i < count_ ? members_[i] : nullptr;
}

void IndexGroup::SetTag(const char* s) {
    AssignTag(MakeDup(s));
}

void IndexGroup::AssignTag(char* s) {
    if (tag_ != s)
        delete[] tag_;
    tag_ = s;
}

void IndexGroup::SetCount(unsigned short n) {
    ClearMembers();
    if (n) {
        members_ = new char*[n]();
        count_ = n;
    }
}

void IndexGroup::SetMember(unsigned short i, const char* s) {
    if (i < count_)
        AssignMember(i, MakeDup(s));
}

void IndexGroup::AssignMember(unsigned short i, char* s) {
    if (i >= count_) {
        delete[] s;  // the group takes ownership even when it cannot store it
        return;
    }
    if (members_[i] != s)
        delete[] members_[i];
    members_[i] = s;
}

void IndexGroup::ClearMembers() {
    for (unsigned short i = 0; i < count_; ++i)
        delete[] members_[i];
    delete[] members_;
    members_ = nullptr;
    count_ = 0;
}

void IndexGroup::Translate(unsigned char base) {
    TranslateString(tag_, base);
    for (unsigned short i = 0; i < count_; ++i)
        TranslateString(members_[i], base);
}

void IndexGroupArray::ReadIndexGroups(DictInputBase& in) {
    Flush();
    const unsigned short count = in.ReadNumber();
    for (unsigned short i = 0; i < count && !in.Failed(); ++i) {
        auto* g = new IndexGroup;
        g->AssignTag(in.ReadString());
        const unsigned short members = in.ReadNumber();
        g->SetCount(in.Failed() ? 0 : members);
        for (unsigned short m = 0; m < g->GetCount() && !in.Failed(); ++m)
            g->AssignMember(m, in.ReadString());
        Add(g);
    }
}

void IndexGroupArray::ReadIndexGroups(std::istream& in) {
    Flush();
    std::string line;
    while (ReadLine(in, line) && line != _ENDLINE) {
        auto* g = new IndexGroup(line.c_str(), 0);
        Add(g);
        if (!ReadLine(in, line))
            break;
        long n = std::strtol(line.c_str(), nullptr, 10);
        if (n < 0)
            n = 0;
        if (n > 0xFFFF)
            n = 0xFFFF;
        g->SetCount(static_cast<unsigned short>(n));
        for (unsigned short m = 0; m < g->GetCount(); ++m) {
            if (!ReadLine(in, line))
                return;
            g->SetMember(m, line.c_str());
        }
    }
}

bool IndexGroupArray::GetMemberIndexes(const char* s, short& group, short& member) const {
    for (unsigned short i = 0; i < GetCount(); ++i) {
        const short m = Get(i)->GetMemberIndex(s);
        if (m != -1) {
            group = static_cast<short>(i);
            member = m;
            return true;
        }
    }
    return false;
}

void IndexGroupArray::Translate(unsigned char base) {
    for (unsigned short i = 0; i < GetCount(); ++i)
        Get(i)->Translate(base);
}
