/*
 * Manages descriptions, each owning three heap strings, and a pointer array of them read from a
 * dictionary stream. Set methods copy their argument with MakeDup, while Assign methods adopt the
 * caller's buffer; both free the old string through Replace. Lookup by code is a linear scan that
 * returns the first match.
 */
#include "dictstore/description.h"

#include <cstring>

#include "dictstore/dict_input_base.h"
#include "textutil/text_helpers.h"

namespace {

// Guards against assigning a field its own pointer, which would otherwise free the buffer it is
// about to keep.
void Replace(char*& field, char* value) {
    if (field != value)
        delete[] field;
    field = value;
}

}  // namespace

Description::Description(const char* code, const char* shortDesc, const char* longDesc)
    : code_(MakeDup(code)), shortDesc_(MakeDup(shortDesc)), longDesc_(MakeDup(longDesc)) {}

Description::~Description() {
    delete[] code_;
    delete[] shortDesc_;
    delete[] longDesc_;
}

void Description::SetCode(const char* s) {
    Replace(code_, MakeDup(s));
}
void Description::SetShortDesc(const char* s) {
    Replace(shortDesc_, MakeDup(s));
}
void Description::SetLongDesc(const char* s) {
    Replace(longDesc_, MakeDup(s));
}
void Description::AssignCode(char* s) {
    Replace(code_, s);
}
void Description::AssignShortDesc(char* s) {
    Replace(shortDesc_, s);
}
void Description::AssignLongDesc(char* s) {
    Replace(longDesc_, s);
}

void Description::Translate(unsigned char base) {
    TranslateString(code_, base);
    TranslateString(shortDesc_, base);
    TranslateString(longDesc_, base);
}

void DescriptionArray::ReadDescriptions(DictInputBase& in) {
    Flush();
    // The loop stops once the stream has failed. The description being built when the failure
    // happened is still added, with whatever its strings received.
    const unsigned short count = in.ReadNumber();
    for (unsigned short i = 0; i < count && !in.Failed(); ++i) {
        auto* d = new Description;
        d->AssignCode(in.ReadString());
        d->AssignShortDesc(in.ReadString());
        d->AssignLongDesc(in.ReadString());
        AddDescription(d);
    }
}

unsigned short DescriptionArray::GetDescriptionIndex(const char* code) const {
    if (!code)
        return tolkara::kNotFound;
    // Descriptions with a null code are skipped and never match.
    for (unsigned short i = 0; i < GetCount(); ++i) {
        const char* c = Get(i)->GetCode();
        if (c && std::strcmp(c, code) == 0)
            return i;
    }
    return tolkara::kNotFound;
}

void DescriptionArray::TranslateDescriptions(unsigned char base) {
    // Translates every description's three strings in place for the given alphabet base.
    for (unsigned short i = 0; i < GetCount(); ++i)
        Get(i)->Translate(base);
}
