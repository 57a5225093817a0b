// Arbitrary bytes as a dictionary container: header, LZW stream and tables go through
// the loader and the table readers in section order, then the rest of the stream is
// drained. The same bytes split into two blocks must read exactly alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dictstore/accents.h"
#include "dictstore/block_provider.h"
#include "dictstore/description.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/dictionary_loader.h"
#include "dictstore/index_group.h"
#include "dictstore/word_info.h"

namespace {

struct Outcome {
    tolkara::LoadStatus status;
    std::string tables;  // a digest of what was read
    std::string rest;    // the stream after the tables
};

void Note(std::string& digest, const char* s) {
    digest += s ? s : "(null)";
    digest += '|';
}

void ReadSections(DictInputBase& in, Outcome& out) {
    const FileHeader& h = in.header;
    if (h.HasTables()) {
        DescriptionArray words, forms, rarity;
        words.ReadDescriptions(in);
        forms.ReadDescriptions(in);
        rarity.ReadDescriptions(in);
        if (h.HasObsoleteDescriptions())
            DescriptionArray().ReadDescriptions(in);
        IndexGroupArray groups;
        groups.ReadIndexGroups(in);
        char* vowels = in.ReadString();
        for (const DescriptionArray* t : {&words, &forms, &rarity})
            for (unsigned short i = 0; i < t->GetCount(); ++i) {
                Note(out.tables, t->GetDescription(i)->GetCode());
                Note(out.tables, t->GetDescription(i)->GetLongDesc());
            }
        short g, m;
        groups.GetMemberIndexes(vowels, g, m);
        groups.Translate(0x80);
        words.TranslateDescriptions(0x80);
        Note(out.tables, vowels);
        delete[] vowels;
    }
    if (h.HasAccents()) {
        AccentsArray accents;
        accents.Read(in);
        for (unsigned short i = 0; i < accents.GetCount(); ++i)
            out.tables += std::to_string(accents.FindAccents(*accents.GetAccents(i)));
    }
    out.tables += std::to_string(in.ReadLong());
    if (h.HasWordInfo()) {
        WordInfoArray info;
        info.ReadData(in);
        for (unsigned short r = 0; r < info.GetData().GetCount(); ++r) {
            Note(out.tables, info.GetWordInfo('G', r));
            out.tables += std::to_string(info.GetWordInfoIndex('+', r));
        }
    }
    // Drain what is left in reads of varying size.
    static const short sizes[] = {1, 7, 300, 32767};
    char buf[32767];
    for (int i = 0; !in.Failed() && out.rest.size() < (1u << 22); ++i) {
        const short n = sizes[i % 4];
        const short got = in.Read(buf, n);
        out.rest.append(buf, static_cast<std::size_t>(got));
        if (got < n)
            break;
    }
}

Outcome Run(tolkara::BlockProvider& provider) {
    Outcome out;
    out.status = tolkara::LoadDictionary(provider, nullptr,
                                         [&](DictInputBase& in) { ReadSections(in, out); });
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto whole = tolkara::MemoryBlockProvider::FromContainer(bytes);
    const Outcome one = Run(*whole);

    if (size > 33) {
        const std::size_t cut = 32 + (size - 32) / 2;
        tolkara::MemoryBlockProvider split;
        split.SetBlock(1, tolkara::MakeBlockIndex({cut, size - cut}));
        split.SetBlock(2, bytes.substr(0, cut));
        split.SetBlock(3, bytes.substr(cut));
        const Outcome two = Run(split);
        if (one.status != two.status || one.tables != two.tables || one.rest != two.rest)
            std::abort();
    }
    return 0;
}
