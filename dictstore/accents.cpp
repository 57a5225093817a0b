/*
 * Reads and interns accent sets. Read replaces the whole table from a dictionary stream.
 * AddAccents first searches linearly for an equal set and returns its index; only when none
 * matches does it append a copy, so equal sets share one index.
 */
#include "dictstore/accents.h"

#include "dictstore/dict_input_base.h"

void AccentsArray::Read(DictInputBase& in) {
    // Flushing first makes Read a replacement, not a merge; the one-byte count caps the table read
    // here at 255 sets.
    Flush();
    unsigned char count = 0;
    in.Get(count);
    // A failed stream ends the loop early. A set whose own read failed part-way is still appended
    // with the accents it got.
    for (unsigned i = 0; i < count && !in.Failed(); ++i) {
        auto* set = new MyArray<Accent>(10, 5);
        ReadAccents(in, set);
        Add(set);
    }
}

void AccentsArray::ReadAccents(DictInputBase& in, MyArray<Accent>* accents) {
    if (!accents)
        return;
    unsigned char k = 0;
    in.Get(k);
    for (unsigned j = 0; j < k && !in.Failed(); ++j) {
        unsigned char b = 0;
        in.Get(b);
        accents->Add(Accent(b));
    }
}

bool AccentsArray::AreSame(const MyArray<Accent>* a, const MyArray<Accent>* b) {
    if (!a || !b || a->GetCount() != b->GetCount())
        return false;
    for (unsigned short i = 0; i < a->GetCount(); ++i)
        if ((*a)[i] != (*b)[i])
            return false;
    return true;
}

unsigned short AccentsArray::FindAccents(const MyArray<Accent>& accents) const {
    for (unsigned short i = 0; i < GetCount(); ++i)
        if (AreSame(Get(i), &accents))
            return i;
    return tolkara::kNotFound;
}

unsigned short AccentsArray::AddAccents(MyArray<Accent>& accents) {
    const unsigned short found = FindAccents(accents);
    if (found != tolkara::kNotFound)
        return found;
    // A copy is stored so the table owns its set independently of the caller's array.
    return Add(new MyArray<Accent>(accents));
}
