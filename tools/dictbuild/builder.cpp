#include "tools/dictbuild/builder.h"

#include <algorithm>

#include "dictstore/container_checksum.h"
#include "dictstore/container_writer.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"
#include "tools/dictbuild/tree_writer.h"

namespace tolkara {
namespace {

// Null for an empty field: the stream cannot tell them apart, and readers get null.
const char* OrNull(const std::string& s) {
    return s.empty() ? nullptr : s.c_str();
}

std::string Quote(const std::string& cp1251) {
    return "\"" + Cp1251ToUtf8(cp1251) + "\"";
}

std::string Number(std::size_t n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, ",");
    return digits;
}

std::size_t CommonPrefix(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

void CountNodes(const Node* first, std::size_t& count) {
    std::vector<const Node*> stack;
    if (first)
        stack.push_back(first);
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        ++count;
        if (const Node* next = node->GetNextNode(nullptr))
            stack.push_back(next);
        if (const Node* sub = node->GetSubNode(nullptr))
            stack.push_back(sub);
    }
}

}  // namespace

std::uint64_t StructureHash(const Node* first) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the pre-order walk
    auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    std::vector<const Node*> stack;
    if (first)
        stack.push_back(first);
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        mix(static_cast<std::uint64_t>(node->GetType()));
        switch (node->GetType()) {
            case Node::kLetterNode:
                mix(static_cast<unsigned char>(static_cast<const LetterNode*>(node)->GetLetter()));
                break;
            case Node::kChainNode:
                for (const char* p = static_cast<const ChainNode*>(node)->GetLetters(); p && *p;
                     ++p) {
                    mix(static_cast<unsigned char>(*p));
                }
                break;
            case Node::kWordNode: {
                const auto* w = static_cast<const WordNode*>(node);
                mix(w->GetWordDescIndex() | (w->IsCapital() ? 0x100u : 0u));
                break;
            }
            case Node::kFormNode: {
                const auto* f = static_cast<const FormNode*>(node);
                mix(f->GetFormDescIndex() | (std::uint64_t(f->GetAccentsIndex()) << 16) |
                    (std::uint64_t(f->GetRarityIndex()) << 24) |
                    (std::uint64_t(f->IsMainForm()) << 32));
                break;
            }
            default:
                break;
        }
        const Node* sub = node->GetSubNode(nullptr);
        const Node* next = node->GetNextNode(nullptr);
        mix((sub ? 1u : 0u) | (next ? 2u : 0u));
        if (next)
            stack.push_back(next);
        if (sub)
            stack.push_back(sub);
    }
    return h;
}

void MakeChains(Node& parent, bool keepTopLetters) {
    Node* prev = nullptr;
    Node* cur = parent.GetSubNode(nullptr);
    while (cur) {
        if (cur->GetType() == Node::kLetterNode && !keepTopLetters) {
            std::string letters(1, static_cast<LetterNode*>(cur)->GetLetter());
            Node* last = cur;
            while (letters.size() < ChainNode::kMaxLetters) {
                Node* child = last->GetSubNode(nullptr);
                if (!child || child->GetNextNode(nullptr) ||
                    child->GetType() != Node::kLetterNode) {
                    break;
                }
                last = child;
                letters += static_cast<LetterNode*>(last)->GetLetter();
            }
            if (letters.size() >= 2) {
                auto* chain = new ChainNode(letters.c_str());
                chain->SetSubNode(last->GetSubNode(nullptr), nullptr);
                last->SetSubNode(nullptr, nullptr);
                chain->SetNextNode(cur->GetNextNode(nullptr), nullptr);
                cur->SetNextNode(nullptr, nullptr);
                if (prev) {
                    prev->SetNextNode(chain, nullptr);
                } else {
                    parent.SetSubNode(chain, nullptr);
                }
                delete cur;  // the run's letters; their links are detached
                cur = chain;
            }
        }
        if (cur->GetSubNode(nullptr))
            MakeChains(*cur, false);
        prev = cur;
        cur = cur->GetNextNode(nullptr);
    }
}

DictionaryBuilder::DictionaryBuilder(const LexTables& tables, std::string entriesFile)
    : entriesFile_(std::move(entriesFile)), root_(new RootNode) {
    auto fill = [](DescriptionArray& out, const std::vector<LexDescription>& in) {
        for (const LexDescription& d : in) {
            out.AddDescription(
                new Description(OrNull(d.code), OrNull(d.shortDesc), OrNull(d.longDesc)));
        }
    };
    fill(wordDescs_, tables.word);
    fill(formDescs_, tables.form);
    fill(rarityDescs_, tables.rarity);
    for (const LexGroup& g : tables.groups) {
        auto* group = new IndexGroup(OrNull(g.tag), static_cast<unsigned short>(g.members.size()));
        for (std::size_t i = 0; i < g.members.size(); ++i) {
            group->SetMember(static_cast<unsigned short>(i), OrNull(g.members[i]));
        }
        groups_.Add(group);
    }
    vowels_ = tables.vowels;
}

DictionaryBuilder::~DictionaryBuilder() = default;

// The outcome is that of NodeArray::AddNode (the entry that IsSame, else a new one),
// but candidates are found through a hash instead of comparing with every entry:
// a lexicon with tens of thousands of distinct ending trees would otherwise take
// quadratic time.
unsigned short DictionaryBuilder::ShareEndingTree(Node* tree) {
    const std::uint64_t hash = StructureHash(tree);
    auto range = endingIndex_.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it) {
        const Node* entry = endings_.Get(it->second);
        if (entry && tree && entry->IsSame(*tree, nullptr)) {
            Node::DeleteChain(tree);
            return it->second;
        }
        if (!entry && !tree)
            return it->second;
    }
    unsigned short index = endings_.Add(tree);  // deletes the tree when the table is full
    if (index != kNotFound)
        endingIndex_.emplace(hash, index);
    return index;
}

std::string DictionaryBuilder::Where(const LexLemma& lemma, int line) const {
    return LexError(entriesFile_, line, "lemma " + Quote(lemma.headword));
}

void DictionaryBuilder::Warn(const std::string& message) {
    summary_.warnings.push_back(message);
}

bool DictionaryBuilder::AddLemma(const LexLemma& lemma, std::string* error) {
    auto fail = [&](int line, const std::string& message) {
        if (error)
            *error = Where(lemma, line) + ": " + message;
        return false;
    };
    if (finished_)
        return fail(lemma.line, "the dictionary is already written");
    if (lemma.forms.empty())
        return fail(lemma.line, "has no forms");

    // Forms are stored in small letters; the capital flag brings the capital back.
    std::vector<std::string> texts;
    texts.reserve(lemma.forms.size());
    for (const LexForm& f : lemma.forms)
        texts.push_back(LowerCp1251(f.text));
    std::size_t stemLength = texts[0].size();
    if (lemma.hasStem) {
        stemLength = lemma.stem.size();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (LowerCp1251(lemma.stem) != texts[i].substr(0, stemLength)) {
                return fail(lemma.forms[i].line,
                            "form " + Quote(lemma.forms[i].text) + " does not begin with the stem");
            }
        }
    } else {
        for (const std::string& t : texts)
            stemLength = std::min(stemLength, CommonPrefix(texts[0], t));
    }
    const std::string stem = texts[0].substr(0, stemLength);

    // The ending tree of this lemma.
    RootNode endingRoot;
    for (std::size_t i = 0; i < lemma.forms.size(); ++i) {
        const LexForm& f = lemma.forms[i];
        const std::string ending = texts[i].substr(stemLength);
        if (ending.size() > kMaxEndingLength) {
            return fail(f.line, "the ending of form " + Quote(f.text) + " is " +
                                    Number(ending.size()) + " letters long; the format allows " +
                                    Number(kMaxEndingLength));
        }
        unsigned char accentsIndex = FormNode::kNoAccents;
        if (!f.accents.empty()) {
            MyArray<Accent> set;
            for (unsigned char v : f.accents)
                set.Add(Accent(v));
            unsigned short index = accents_.AddAccents(set);
            if (index >= kMaxAccentSets) {
                return fail(f.line, "form " + Quote(f.text) + " needs stress pattern number " +
                                        Number(std::size_t(index) + 1) + "; the format allows " +
                                        Number(kMaxAccentSets) + " different ones");
            }
            accentsIndex = static_cast<unsigned char>(index);
            short vowels = GetVowelCount(texts[i].c_str(), vowels_.c_str());
            for (unsigned char v : f.accents) {
                if (v >= vowels) {
                    Warn(LexError(entriesFile_, f.line,
                                  "form " + Quote(f.text) + ": vowel index " + std::to_string(v) +
                                      " is beyond the form's vowels (it has " +
                                      std::to_string(vowels) + "); no stress will show"));
                    break;
                }
            }
        }
        Node* at = endingRoot.AddWord(ending.c_str(), nullptr);
        if (!at)
            return fail(f.line, "internal error: no place for the ending");
        auto* form = new FormNode;
        form->SetFormDescIndex(f.formDesc < 0 ? FormNode::kNoFormDesc
                                              : static_cast<unsigned short>(f.formDesc));
        form->SetAccentsIndex(accentsIndex);
        form->SetRarityIndex(f.rarity < 0 ? FormNode::kNoRarity
                                          : static_cast<unsigned char>(f.rarity));
        form->SetMainForm(f.main);
        at->AddSubNode(form, nullptr);
    }
    MakeChains(endingRoot, false);
    Node* tree = endingRoot.GetSubNode(nullptr);
    endingRoot.SetSubNode(nullptr, nullptr);
    unsigned short endingIndex = ShareEndingTree(tree);
    if (endingIndex == 0xFFFF) {
        return fail(lemma.line, "needs ending tree number " + Number(std::size_t(kMaxCount) + 1) +
                                    "; the format allows " + Number(kMaxCount) +
                                    " different ending trees");
    }

    // Additional information: strings and records stored once each.
    unsigned short infoIndex = WordNode::kNoWordInfo;
    if (!lemma.info.empty()) {
        std::vector<std::pair<char, unsigned short>> entries;
        for (const LexInfo& info : lemma.info) {
            if (info.text.size() > kMaxStreamString) {
                return fail(lemma.line, "information text longer than 32,767 bytes");
            }
            auto key = std::make_pair(info.type, info.text);
            auto found = infoStrings_.find(key);
            unsigned short index;
            if (found != infoStrings_.end()) {
                index = found->second;
            } else {
                WordInfo* list = wordInfo_.GetWordInfo(info.type);
                if (!list) {
                    list = new WordInfo(info.type, 10);
                    if (wordInfo_.Add(list) == kNotFound) {
                        return fail(lemma.line, "too many information types");
                    }
                }
                index = list->AddInfo(info.text.c_str());
                if (index == kNotFound) {
                    return fail(lemma.line, "more than " + Number(kMaxCount) +
                                                " different information texts of type " +
                                                Quote(std::string(1, info.type)));
                }
                infoStrings_.emplace(key, index);
            }
            entries.emplace_back(info.type, index);
        }
        std::vector<std::pair<char, unsigned short>> key = entries;
        std::sort(key.begin(), key.end());
        auto found = infoRecords_.find(key);
        if (found != infoRecords_.end()) {
            infoIndex = found->second;
        } else {
            MyPArray<WordInfoData>& records = wordInfo_.GetData();
            if (records.GetCount() >= kMaxInfoRecords) {
                return fail(lemma.line, "needs information record number " +
                                            Number(kMaxInfoRecords + 1) + "; the format allows " +
                                            Number(kMaxInfoRecords) + " different ones");
            }
            auto* record = new WordInfoData(static_cast<unsigned char>(entries.size()));
            for (std::size_t i = 0; i < entries.size(); ++i) {
                record->SetData(static_cast<unsigned char>(i), entries[i].first, entries[i].second);
            }
            infoIndex = records.Add(record);
            infoRecords_.emplace(std::move(key), infoIndex);
        }
    }

    // The stem in the word tree, the word node at its end.
    Node* at = root_->AddWord(stem.c_str(), nullptr);
    if (!at)
        return fail(lemma.line, "internal error: no place for the stem");
    auto* word = new WordNode;
    word->SetWordDescIndex(lemma.wordDesc < 0 ? WordNode::kNoWordDesc
                                              : static_cast<unsigned char>(lemma.wordDesc));
    word->SetCapital(lemma.capital);
    word->SetWordInfoIndex(infoIndex);
    word->SetEndingIndex(endingIndex);
    at->AddSubNode(word, nullptr);

    ++summary_.lemmas;
    summary_.forms += lemma.forms.size();
    return true;
}

bool DictionaryBuilder::Finish(const BuildOptions& options, std::vector<unsigned char>& container,
                               std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error)
            *error = message;
        return false;
    };
    if (finished_)
        return fail("the dictionary is already written");
    finished_ = true;
    // The alphabetical word list has one tab per first letter of the word tree.
    MakeChains(*root_, true);

    DictionaryParts parts;
    parts.header.alphabetBase = 0xC0;
    parts.header.flags = static_cast<unsigned char>(
        (options.flags & kAllSections) | (options.compress ? FileHeader::kCompressed : 0));
    parts.wordDescriptions = &wordDescs_;
    parts.formDescriptions = &formDescs_;
    parts.rarityDescriptions = &rarityDescs_;
    parts.indexGroups = &groups_;
    parts.vowels = vowels_.c_str();
    parts.accents = &accents_;
    parts.root = root_.get();
    parts.endings = &endings_;
    parts.wordInfo = &wordInfo_;

    DictOutput stream;
    if (!WriteDictionaryStream(stream, parts)) {
        return fail(
            "the dictionary does not fit the format (a string, count or depth is too large)");
    }
    unsigned char header[FileHeader::kSize];
    parts.header.ToBytes(header);
    container = MakeContainer(header, stream.Bytes(), options.lzw, &summary_.lzw);
    if (container.empty())
        return fail("the dictionary stream is larger than 4 GiB");
    // The loader verifies the seal and refuses a container changed in any byte.
    SealContainer(container);

    summary_.endingTrees = endings_.GetCount();
    summary_.accentSets = accents_.GetCount();
    summary_.infoRecords = wordInfo_.GetData().GetCount();
    summary_.wordTreeNodes = 0;
    CountNodes(root_->GetSubNode(nullptr), summary_.wordTreeNodes);
    summary_.endingNodes = 0;
    for (unsigned short i = 0; i < endings_.GetCount(); ++i) {
        CountNodes(endings_.Get(i), summary_.endingNodes);
    }
    summary_.streamBytes = stream.Size();
    summary_.containerBytes = container.size();
    return true;
}

}  // namespace tolkara
