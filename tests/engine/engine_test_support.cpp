/*
 * Test helpers that build ending trees and lemmas in the shared dictionary, reset it between
 * tests, and serialize it into the container byte layout. LoadContainer reads that layout back
 * through DictInputBuf. WriteContainer emits a header, then blocks gated by flag bits: description
 * tables with index groups and vowels, accent sets, the word tree's records, the ending table's
 * records, and word-info lists with their records. WriteTree and WriteRecord lay out one record
 * per visited node. CountRecords scans such bytes back and counts records using the same flag
 * rules. Bytes accumulates all output in little-endian order.
 */
#include "tests/engine/engine_test_support.h"

#include <cstdio>

#include "dictstore/dict_input_buf.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "textutil/cp1251.h"

namespace tolkara {
namespace test {

// The ending is converted to cp1251 because the tree stores single-byte letters.
FormSpec Form(const char* endingUtf8, unsigned short desc, bool main) {
    FormSpec spec;
    spec.ending = Utf8ToCp1251(endingUtf8);
    spec.formDesc = desc;
    spec.main = main;
    return spec;
}

TreeDictionary& Dict() {
    return *TreeDictionary::GetInstance();
}

void RecordingIndicator::Record(const char* what, const char* text) {
    // A null text is written as "null", so a whole call sequence can be compared as plain strings.
    calls.push_back(std::string(what) + "(" + (text ? text : "null") + ")");
}

void RecordingIndicator::DisplayPercent(double percent) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "DisplayPercent(%.1f)", percent);
    calls.push_back(buffer);
}

// Clears the tree and the description, accent and index-group tables, empties the vowels, sets
// both alphabet bases to 0xC0, and detaches the indicator.
void ResetEngine() {
    TreeDictionary* d = TreeDictionary::GetInstance();
    d->Clear();
    d->GetWordDescriptions().Flush();
    d->GetFormDescriptions().Flush();
    d->GetRarityDescriptions().Flush();
    d->GetAccents().Flush();
    d->GetIndexGroups().Flush();
    d->SetVowels("");
    d->SetAlphabetBase(0xC0);
    d->SetCallerAlphabetBase(0xC0);
    d->SetIndicator(nullptr);
}

// Inserts each ending's letters into a temporary root and hangs a form node under the last letter.
// An empty ending ends at the root itself, so the form attaches there. A form that cannot be
// attached is freed.
Node* BuildEndingTree(const std::vector<FormSpec>& forms) {
    RootNode root;
    RecurseInfo info(false);
    for (const FormSpec& spec : forms) {
        FormNode* form = new FormNode();
        form->SetFormDescIndex(spec.formDesc);
        form->SetAccentsIndex(spec.accents);
        form->SetRarityIndex(spec.rarity);
        form->SetMainForm(spec.main);
        Node* end = root.AddWord(spec.ending.c_str(), &info);
        if (!end || !end->AddSubNode(form, &info))
            delete form;
    }
    Node* tree = root.GetSubNode(&info);
    // The tree is unhooked from the local root before returning, so the root's destruction does
    // not reach it; the caller owns the returned chain.
    root.SetSubNode(nullptr, &info);
    return tree;
}

WordNode* AddLemma(const std::string& stem, const std::vector<FormSpec>& forms,
                   unsigned char wordDesc, bool capital, unsigned short wordInfo) {
    TreeDictionary* d = TreeDictionary::GetInstance();
    WordNode* word = new WordNode();
    word->SetWordDescIndex(wordDesc);
    word->SetCapital(capital);
    word->SetWordInfoIndex(wordInfo);
    // AddNode returns the number of an equal tree already in the table, so lemmas with the same
    // forms share one ending tree.
    word->SetEndingIndex(d->GetEndingTable().AddNode(BuildEndingTree(forms)));
    RecurseInfo info(false);
    Node* end = d->GetRoot()->AddWord(stem.c_str(), &info);
    // If the word cannot be attached it is freed and null is returned; its ending tree stays in
    // the table.
    if (!end || !end->AddSubNode(word, &info)) {
        delete word;
        return nullptr;
    }
    // The node counts are reset after the tree has changed.
    d->ResetCounts();
    return word;
}

Bytes& Bytes::U8(unsigned v) {
    bytes_.push_back(static_cast<char>(v & 0xFF));
    return *this;
}
// Low byte first; U32 likewise writes its low 16 bits first.
Bytes& Bytes::U16(unsigned v) {
    return U8(v).U8(v >> 8);
}
Bytes& Bytes::U32(unsigned long v) {
    return U16(v & 0xFFFF).U16((v >> 16) & 0xFFFF);
}
// A null string is written like an empty one: a 16-bit length of 0 and no text.
Bytes& Bytes::Str(const char* s) {
    std::string text = s ? s : "";
    U16(static_cast<unsigned>(text.size()));
    bytes_ += text;
    return *this;
}
Bytes& Bytes::Raw(const std::string& s) {
    bytes_ += s;
    return *this;
}

// Magic, major, minor, alphabet base and flags, then 24 zero bytes, 32 bytes in all.
std::string Header(unsigned char flags, unsigned char base, unsigned char major,
                   unsigned char minor) {
    std::string header("DICT", 4);
    header.push_back(static_cast<char>(major));
    header.push_back(static_cast<char>(minor));
    header.push_back(static_cast<char>(base));
    header.push_back(static_cast<char>(flags));
    header.append(24, '\0');
    return header;
}

namespace {

// Shared state for the Walk callback: the output, which record payloads to include, and a running
// record count.
struct RecordState {
    Bytes* out;
    bool wordData;
    bool formData;
    unsigned long records;
};

// Writes one record: the depth and type bytes, then a payload that depends on the type. A letter
// writes one byte; a chain writes a length byte and its letters; a word writes 4 record bytes when
// word data is on and then a 16-bit ending index; a form writes 5 record bytes when form data is
// on.
void WriteRecord(Node* node, void* data, unsigned char depth) {
    RecordState& state = *static_cast<RecordState*>(data);
    Bytes& out = *state.out;
    ++state.records;
    out.U8(depth).U8(static_cast<unsigned>(node->GetType()));
    switch (node->GetType()) {
        case Node::kLetterNode:
            out.U8(static_cast<unsigned char>(static_cast<LetterNode*>(node)->GetLetter()));
            break;
        case Node::kChainNode: {
            std::string letters = static_cast<ChainNode*>(node)->GetLetters();
            out.U8(static_cast<unsigned>(letters.size())).Raw(letters);
            break;
        }
        case Node::kWordNode: {
            WordNode* word = static_cast<WordNode*>(node);
            if (state.wordData) {
                unsigned char bytes[4];
                word->GetRecordData(bytes);
                for (unsigned char b : bytes)
                    out.U8(b);
            }
            out.U16(word->GetEndingIndex());
            break;
        }
        case Node::kFormNode:
            if (state.formData) {
                unsigned char bytes[5];
                static_cast<FormNode*>(node)->GetRecordData(bytes);
                for (unsigned char b : bytes)
                    out.U8(b);
            }
            break;
        default:
            break;
    }
}

// Records of one tree: (0, 3), the nodes from depth 1, the end byte.
unsigned long WriteTree(Bytes& out, Node* first, bool wordData, bool formData) {
    // The count starts at 1 for the opening (0, 3) record, which the callback never sees; the 0xFF
    // end byte is not counted.
    RecordState state{&out, wordData, formData, 1};
    out.U8(0).U8(3);
    if (first) {
        RecurseInfo info(false);
        // Top-level nodes start at depth 1, below the opening record's depth 0.
        first->Walk(&WriteRecord, &info, &state, 1);
    }
    out.U8(0xFF);
    return state.records;
}

void WriteDescriptions(Bytes& out, const DescriptionArray& table) {
    // A 16-bit count, then code, short and long text for each entry.
    out.U16(table.GetCount());
    for (unsigned short i = 0; i < table.GetCount(); ++i) {
        const Description* d = table.GetDescription(i);
        out.Str(d->GetCode()).Str(d->GetShortDesc()).Str(d->GetLongDesc());
    }
}

}  // namespace

std::string TreeRecords(Node* firstTopNode, bool wordData, bool formData) {
    Bytes out;
    WriteTree(out, firstTopNode, wordData, formData);
    return out.str();
}

std::string WriteContainer(TreeDictionary& d, unsigned char flags, unsigned char base,
                           unsigned char major, unsigned char minor) {
    // The compression bit is cleared, so the output is always a plain body.
    flags &= static_cast<unsigned char>(~0x40);
    Bytes out;
    out.Raw(Header(flags, base, major, minor));
    const bool wordData = flags & 0x08;
    // Any of bits 0x02, 0x04 or 0x10 turns form data on, the same bits that FileHeader's form-data
    // query reports.
    const bool formData = flags & (0x02 | 0x04 | 0x10);
    if (flags & 0x01) {
        WriteDescriptions(out, d.GetWordDescriptions());
        WriteDescriptions(out, d.GetFormDescriptions());
        WriteDescriptions(out, d.GetRarityDescriptions());
        // Versions before 2.6, such as 2.5, carry an extra empty description table, matching the
        // header's obsolete-descriptions case.
        if (major < 2 || (major == 2 && minor < 6))
            out.U16(0);
        const IndexGroupArray& groups = d.GetIndexGroups();
        out.U16(groups.GetCount());
        for (unsigned short i = 0; i < groups.GetCount(); ++i) {
            const IndexGroup* g = groups.Get(i);
            out.Str(g->GetTag()).U16(g->GetCount());
            for (unsigned short m = 0; m < g->GetCount(); ++m)
                out.Str(g->GetMember(m));
        }
        out.Str(d.GetVowels());
    }
    if (flags & 0x02) {
        const AccentsArray& accents = d.GetAccents();
        // Both the set count and each set's length are single bytes.
        out.U8(accents.GetCount());
        for (unsigned short i = 0; i < accents.GetCount(); ++i) {
            const MyArray<Accent>* set = accents.GetAccents(i);
            out.U8(set->GetCount());
            for (unsigned short k = 0; k < set->GetCount(); ++k)
                out.U8((*set)[k].GetValue());
        }
    }
    Bytes words;
    unsigned long wordRecords =
        WriteTree(words, d.GetRoot()->GetSubNode(nullptr), wordData, formData);
    // The word tree's 32-bit record count precedes its records.
    out.U32(wordRecords).Raw(words.str());
    Bytes endings;
    unsigned long endingRecords = 0;
    NodeArray& table = d.GetEndingTable();
    for (unsigned short i = 0; i < table.GetCount(); ++i)
        endingRecords += WriteTree(endings, table.Get(i), wordData, formData);
    // The ending records are preceded by their total over all trees and by the number of trees.
    out.U32(endingRecords).U16(table.GetCount()).Raw(endings.str());
    if (flags & 0x20) {
        const WordInfoArray& info = d.GetWordInfoArray();
        out.U16(info.GetCount());
        for (unsigned short i = 0; i < info.GetCount(); ++i) {
            const WordInfo* list = info.Get(i);
            out.U8(static_cast<unsigned char>(list->GetType())).U16(list->GetCount());
            for (unsigned short k = 0; k < list->GetCount(); ++k)
                out.Str(list->GetInfo(k));
        }
        const MyPArray<WordInfoData>& records = info.GetData();
        out.U16(records.GetCount());
        for (unsigned short r = 0; r < records.GetCount(); ++r) {
            const WordInfoData* record = records.Get(r);
            out.U8(record->GetCount());
            for (unsigned char k = 0; k < record->GetCount(); ++k)
                out.U8(static_cast<unsigned char>(record->GetType(k)))
                    .U16(static_cast<unsigned short>(record->GetDataByIndex(k)));
        }
    }
    return out.str();
}

// Scans tree records laid out by WriteTree and counts them. A leading 0xFF byte is taken as a
// tree's end byte and skipped; otherwise it is a depth byte followed by a type byte. The payload
// is then skipped by type: a word with word data skips 4+2=6 bytes, and a chain skips its length
// byte plus that many letters. The opening (0, 3) record takes the default case, is counted, and
// skips nothing.
unsigned long CountRecords(const std::string& trees, unsigned char flags) {
    const bool wordData = flags & 0x08;
    const bool formData = flags & (0x02 | 0x04 | 0x10);
    unsigned long records = 0;
    std::size_t at = 0;
    while (at < trees.size()) {
        if (static_cast<unsigned char>(trees[at++]) == 0xFF || at >= trees.size())
            continue;  // the end byte of a tree
        const auto type = static_cast<unsigned char>(trees[at++]);
        ++records;
        switch (type) {
            case Node::kLetterNode:
                at += 1;
                break;
            case Node::kWordNode:
                at += wordData ? 6 : 2;
                break;
            case Node::kFormNode:
                at += formData ? 5 : 0;
                break;
            case Node::kChainNode:
                at += at < trees.size() ? 1 + static_cast<unsigned char>(trees[at]) : 0;
                break;
            default:
                break;
        }
    }
    return records;
}

// Wraps the string as a single input block and reads it into the shared dictionary with the
// indicator attached. The stream is destroyed inside the inner scope before the indicator is
// detached. Success means the stream never failed.
bool LoadContainer(const std::string& container, Indicator* indicator) {
    JBufInfo block;
    block.data = container.data();
    block.length = container.size();
    TreeDictionary* d = TreeDictionary::GetInstance();
    d->SetIndicator(indicator);
    bool good;
    {
        DictInputBuf in(&block, 1, indicator);
        d->ReadFile(in);
        good = !in.Failed();
    }
    d->SetIndicator(nullptr);
    return good;
}

}  // namespace test
}  // namespace tolkara
