/*
 * Collects the endings of one lemma as a pre-order walk reports letters, chains and form nodes
 * with their depths, then orders them. Buffer holds the ending along the current path, and
 * Lengths[d] is the buffer length before the node at depth d. A node at depth d writes from
 * Lengths[d] and sets Lengths[d + 1], so a sibling reported later at the same depth overwrites the
 * same stretch. A form node terminates the buffer at Lengths[d] and stores a copy in Endings, with
 * its node in Forms at the same position. The struct owns the copied endings and frees them on
 * destruction.
 */
#include "engine/generate_struct.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "engine/node.h"
#include "textutil/text_helpers.h"

namespace {
// Up to this many forms the exchange sort runs as written; beyond it an equivalent
// O(n log n) ordering takes over.
constexpr unsigned short kExchangeSortLimit = 512;
}  // namespace

GenerateStruct::GenerateStruct(bool mainFormsOnly, short maxLength)
    : Endings(10, 5),
      Forms(10, 5),
      Buffer(nullptr),
      Lengths(nullptr),
      MaxLength(maxLength > 0 ? maxLength : 0),
      Base(0),
      MainFormsOnly(mainFormsOnly) {
    // Each array gets one extra slot: Buffer for the terminator, and Lengths for index MaxLength.
    // Both start zeroed, so Lengths[0] is 0.
    Buffer = new char[MaxLength + 1]();
    Lengths = new short[MaxLength + 1]();
}

GenerateStruct::~GenerateStruct() {
    for (unsigned short i = 0; i < Endings.GetCount(); ++i)
        delete[] Endings[i];
    delete[] Buffer;
    delete[] Lengths;
}

// Lengths[d] > MaxLength marks an ending that has grown past the buffer at depth d.
void GenerateStruct::Add(char letter, short depth) {
    if (depth < 0 || depth >= MaxLength)
        return;
    short length = Lengths[depth];
    // A prefix that is already MaxLength long, or marked as overflowing, cannot take another
    // letter. With MaxLength 128 and Lengths[d] = 128, the next depth is marked 129.
    if (length >= MaxLength) {
        Lengths[depth + 1] = static_cast<short>(MaxLength + 1);
        return;
    }
    Buffer[length] = static_cast<char>(TranslateChar(static_cast<unsigned char>(letter), Base));
    Lengths[depth + 1] = static_cast<short>(length + 1);
}

void GenerateStruct::Add(const char* letters, short depth) {
    if (depth < 0 || depth >= MaxLength)
        return;
    short length = Lengths[depth];
    std::size_t count = letters ? std::strlen(letters) : 0;
    // A chain that would pass MaxLength marks the next depth as overflowing instead of writing
    // part of the chain.
    if (length > MaxLength || length + count > static_cast<std::size_t>(MaxLength)) {
        Lengths[depth + 1] = static_cast<short>(MaxLength + 1);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        Buffer[length + i] =
            static_cast<char>(TranslateChar(static_cast<unsigned char>(letters[i]), Base));
    Lengths[depth + 1] = static_cast<short>(length + count);
}

void GenerateStruct::Add(FormNode* form, short depth) {
    // A form below an overflowing prefix is dropped, and the result is marked truncated.
    if (depth < 0 || depth > MaxLength || Lengths[depth] > MaxLength) {
        Truncated = true;
        return;
    }
    Buffer[Lengths[depth]] = 0;
    if (MainFormsOnly && !(form && form->IsMainForm()))
        return;
    char* ending = MakeDup(Buffer);
    // Forms is appended only after Endings has accepted the copy, which keeps both arrays aligned
    // position for position.
    if (Endings.Add(ending) == tolkara::kNotFound) {
        delete[] ending;
        Truncated = true;
        return;
    }
    Forms.Add(form);
}

short GenerateStruct::Compare(unsigned short i, unsigned short j) const {
    unsigned short a = Forms[i] ? Forms[i]->GetFormDescIndex() : 0;
    unsigned short b = Forms[j] ? Forms[j]->GetFormDescIndex() : 0;
    // This amounts to comparing a with b, so the result is 1 when entry i has the higher index.
    if (b < a)
        return 1;
    if (b > a)
        return -1;
    return 0;
}

void GenerateStruct::Swap(unsigned short i, unsigned short j) {
    std::swap(Endings[i], Endings[j]);
    std::swap(Forms[i], Forms[j]);
}

void GenerateStruct::Sort() {
    const unsigned short count = Endings.GetCount();
    if (count <= kExchangeSortLimit) {
        for (unsigned short i = 0; i < count; ++i) {
            for (unsigned short j = static_cast<unsigned short>(i + 1); j < count; ++j) {
                // Swapping on equality too reverses each run of equal indexes: forms A, B, C with
                // one index end up as C, B, A.
                if (Compare(i, j) >= 0)
                    Swap(i, j);
            }
        }
        return;
    }
    // The exchange sort leaves ascending indexes with each run of equal indexes in
    // reverse walk order: a stable sort followed by reversing every run gives the same.
    std::vector<unsigned short> order(count);
    std::iota(order.begin(), order.end(), 0);
    auto key = [this](unsigned short k) { return Forms[k] ? Forms[k]->GetFormDescIndex() : 0; };
    std::stable_sort(order.begin(), order.end(),
                     [&](unsigned short a, unsigned short b) { return key(a) < key(b); });
    // Runs of equal keys are located in the stably sorted order and reversed one at a time.
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start;
        while (end < order.size() && key(order[end]) == key(order[start]))
            ++end;
        std::reverse(order.begin() + start, order.begin() + end);
        start = end;
    }
    // The permutation is gathered into temporaries first, because writing in place would overwrite
    // entries not yet read.
    std::vector<char*> endings(count);
    std::vector<FormNode*> forms(count);
    for (unsigned short k = 0; k < count; ++k) {
        endings[k] = Endings[order[k]];
        forms[k] = Forms[order[k]];
    }
    for (unsigned short k = 0; k < count; ++k) {
        Endings[k] = endings[k];
        Forms[k] = forms[k];
    }
}
