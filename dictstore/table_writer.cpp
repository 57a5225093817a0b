/*
 * Writes the dictionary's description tables, index groups, vowel string, accent sets and
 * word-information table to a DictOutput. Each function writes a count and then its entries in a
 * fixed order. The functions share no state and use only DictOutput's WriteNumber, WriteString,
 * Put and Fail. Null entries in the description and group tables are still written, as null
 * strings and a zero member count, so the number of entries written always matches the count.
 */
#include "dictstore/table_writer.h"

#include "dictstore/accents.h"
#include "dictstore/description.h"
#include "dictstore/index_group.h"
#include "dictstore/word_info.h"

namespace tolkara {

void WriteDescriptions(DictOutput& out, const DescriptionArray& table) {
    out.WriteNumber(table.GetCount());
    for (unsigned short i = 0; i < table.GetCount(); ++i) {
        const Description* d = table.GetDescription(i);
        out.WriteString(d ? d->GetCode() : nullptr);
        out.WriteString(d ? d->GetShortDesc() : nullptr);
        out.WriteString(d ? d->GetLongDesc() : nullptr);
    }
}

void WriteIndexGroups(DictOutput& out, const IndexGroupArray& table) {
    out.WriteNumber(table.GetCount());
    for (unsigned short i = 0; i < table.GetCount(); ++i) {
        const IndexGroup* g = table.Get(i);
        out.WriteString(g ? g->GetTag() : nullptr);
        // A missing group writes a zero member count, so the loop below never dereferences g.
        unsigned short members = g ? g->GetCount() : 0;
        out.WriteNumber(members);
        for (unsigned short m = 0; m < members; ++m)
            out.WriteString(g->GetMember(m));
    }
}

void WriteVowels(DictOutput& out, const char* vowels) {
    out.WriteString(vowels);
}

void WriteAccents(DictOutput& out, const AccentsArray& table) {
    // Accent counts are single bytes. With more than 255 sets the output is marked failed, but the
    // first 255 are still written, so the count byte matches the sets that follow.
    if (table.GetCount() > 255)
        out.Fail();
    unsigned char count =
        static_cast<unsigned char>(table.GetCount() > 255 ? 255 : table.GetCount());
    out.Put(count);
    for (unsigned short i = 0; i < count; ++i) {
        const MyArray<Accent>* set = table.GetAccents(i);
        unsigned short k = set ? set->GetCount() : 0;
        // The same byte limit applies to each set: a set with 300 accents writes 255 after marking
        // the output failed.
        if (k > 255) {
            out.Fail();
            k = 255;
        }
        out.Put(static_cast<unsigned char>(k));
        for (unsigned short j = 0; j < k; ++j)
            out.Put((*set)[j].GetValue());
    }
}

void WriteWordInfo(DictOutput& out, const WordInfoArray& table) {
    out.WriteNumber(table.GetCount());
    for (unsigned short i = 0; i < table.GetCount(); ++i) {
        const WordInfo* list = table.Get(i);
        out.Put(static_cast<unsigned char>(list->GetType()));
        out.WriteNumber(list->GetCount());
        for (unsigned short s = 0; s < list->GetCount(); ++s)
            out.WriteString(list->GetInfo(s));
    }
    const MyPArray<WordInfoData>& records = table.GetData();
    out.WriteNumber(records.GetCount());
    for (unsigned short r = 0; r < records.GetCount(); ++r) {
        const WordInfoData* record = records.Get(r);
        unsigned char n = record->GetCount();
        out.Put(n);
        for (unsigned char e = 0; e < n; ++e) {
            out.Put(static_cast<unsigned char>(record->GetType(e)));
            // GetDataByIndex returns a short, and the value is cast back here. A stored 0xFFFF
            // reads as -1 and is written as 0xFFFF again.
            out.WriteNumber(static_cast<unsigned short>(record->GetDataByIndex(e)));
        }
    }
}

}  // namespace tolkara
