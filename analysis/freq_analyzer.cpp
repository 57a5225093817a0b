#include "analysis/freq_analyzer.h"

#include <cstring>
#include <functional>
#include <utility>

#include "analysis/analysis_run.h"
#include "analysis/bounded_text.h"
#include "analysis/engine_access.h"
#include "analysis/options_editor.h"
#include "config/config_file.h"
#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/tokenizer.h"
#include "textutil/exchange_order.h"
#include "textutil/text_helpers.h"
#include "textutil/word_memo.h"

namespace {

unsigned char UpperAscii(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Byte-wise comparison after upper-casing ASCII letters only.
int CompareIgnoringAsciiCase(const char* a, const char* b) {
    auto* x = reinterpret_cast<const unsigned char*>(a);
    auto* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        unsigned char cx = UpperAscii(*x), cy = UpperAscii(*y);
        if (cx != cy)
            return cx < cy ? -1 : 1;
        if (!cx)
            return 0;
    }
}

}  // namespace

bool FreqInfo::IsBefore(const FreqInfo& other) const {
    if (MainForm && other.MainForm)
        return CompareIgnoringAsciiCase(MainForm, other.MainForm) < 0;
    return std::less<const WordNode*>()(Word, other.Word);
}

std::size_t FreqInfoArray::FindWordNode(const WordNode* word) const {
    auto found = index_.find(word);
    return found == index_.end() ? kNotFound : found->second;
}

std::size_t FreqInfoArray::AddWordNode(const WordNode* word) {
    std::size_t i = FindWordNode(word);
    if (i != kNotFound) {
        ++items_[i]->Hits;
        return i;
    }
    items_.push_back(std::make_unique<FreqInfo>(word));
    items_.back()->Hits = 1;
    index_.emplace(word, items_.size() - 1);
    return items_.size() - 1;
}

template <class Before>
void FreqInfoArray::Sort(bool ascending, Before before) {
    // The order of equal entries is the one the exchange procedure fixes (descending
    // order reverses them, ascending order turns runs of them), computed in n log n.
    const std::size_t n = items_.size();
    const std::vector<std::size_t> order = tolkara::ExchangeOrder(
        n, [&](std::size_t a, std::size_t b) { return before(*items_[a], *items_[b]); }, ascending);
    std::vector<std::unique_ptr<FreqInfo>> sorted(n);
    for (std::size_t k = 0; k < n; ++k)
        sorted[k] = std::move(items_[order[k]]);
    items_ = std::move(sorted);
    index_.clear();
    for (std::size_t i = 0; i < n; ++i)
        index_.emplace(items_[i]->Word, i);
}

void FreqInfoArray::SortByWord(bool ascending) {
    Sort(ascending, [](const FreqInfo& x, const FreqInfo& y) { return x.IsBefore(y); });
}

void FreqInfoArray::SortByHits(bool ascending) {
    Sort(ascending, [](const FreqInfo& x, const FreqInfo& y) { return x.Hits < y.Hits; });
}

void FreqInfoArray::SortByUniqueHits(bool ascending) {
    Sort(ascending,
         [](const FreqInfo& x, const FreqInfo& y) { return x.UniqueHits < y.UniqueHits; });
}

void FreqAnalyzer::Edit(AnalyzerOptionsEditor* editor) {
    if (editor)
        editor->EditFreqAnalyzer(*this);
}

void FreqAnalyzer::Save(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    section.WriteInteger("SortType", SortType);
    section.WriteBool("Ascending", Ascending);
    BaseSave(section);
}

void FreqAnalyzer::Load(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    SortType = section.ReadInteger("SortType", SortType);
    Ascending = section.ReadBool("Ascending", Ascending);
    BaseLoad(section);
}

int FreqAnalyzer::Analyze(AnalysisRun& run) {
    FreqInfoArray infos;
    Infos = &infos;
    int result = BaseAnalyzer::Analyze(run);
    Infos = nullptr;
    return result;
}

const FormNode* FreqAnalyzer::GetMainForm(char* text, const WordNode* word) {
    GenerateStruct forms(true, 128);
    tolkara::GenerateLemmaForms(word, forms);
    long index = tolkara::MainFormIndex(forms);
    if (index < 0)
        return nullptr;
    tolkara::BoundedText(text, kBufferSize).Append(tolkara::EndingAt(forms, index));
    return tolkara::FormAt(forms, index);
}

const FreqAnalyzer::Lookup& FreqAnalyzer::LookUp(std::string_view word) {
    tolkara::WordMemo<Lookup>* memo =
        CurrentRun() ? &RunMemo<tolkara::WordMemo<Lookup>>(*CurrentRun()) : nullptr;
    if (memo) {
        if (const Lookup* kept = memo->Find(word))
            return *kept;
    }
    key_.assign(word);
    SearchStruct search(key_.c_str(), SearchFlags{}, nullptr);
    TreeDictionary::GetInstance()->SearchWord(search, false);
    Lookup found;
    found.Word = search.Word ? search.Word : "";
    for (std::size_t i = 0; i < tolkara::ResultCount(search); ++i)
        found.Results.emplace_back(search.GetWordNode(i), search.GetCommonPartLength(i));
    if (!memo) {
        scratch_ = std::move(found);
        return scratch_;
    }
    const std::size_t bytes = found.Word.size() + found.Results.size() * sizeof(found.Results[0]);
    return memo->Keep(word, std::move(found), bytes);
}

short FreqAnalyzer::Process(JConv&, const Token* token, unsigned long, char* buffer, bool) {
    if (!Infos)
        return 0;
    const Lookup* lookup = &LookUp(
        std::string_view(token->Text, token->Length < kBufferSize ? token->Length : kBufferSize));
    const std::size_t results = lookup->Results.size();
    if (results == 0)
        return 0;
    const WordNode* previous = nullptr;
    bool single = true;
    std::size_t entry = 0;
    for (std::size_t i = 0; i < results; ++i) {
        const WordNode* lemma = lookup->Results[i].first;
        if (previous && lemma == previous)
            continue;
        if (previous)
            single = false;
        entry = Infos->AddWordNode(lemma);
        previous = lemma;
        FreqInfo* info = (*Infos)[entry];
        if (!info->MainForm) {
            tolkara::CopyBounded(buffer, kBufferSize, lookup->Word.c_str());
            std::size_t stem = lookup->Results[i].second;
            if (stem < std::strlen(buffer))
                buffer[stem] = '\0';
            info->MainFormNode = GetMainForm(buffer, lemma);
            info->MainForm = MakeDup(buffer);
        }
    }
    if (single)
        ++(*Infos)[entry]->UniqueHits;
    return static_cast<short>(results > 0x7FFF ? 0x7FFF : results);
}

void FreqAnalyzer::OutputResults(JConv& conv, char*, Count&) {
    if (!Infos)
        return;
    switch (SortType) {
        case ByWord:
            Infos->SortByWord(Ascending);
            break;
        case ByHits:
            Infos->SortByHits(Ascending);
            break;
        case ByUniqueHits:
            Infos->SortByUniqueHits(Ascending);
            break;
        default:
            break;
    }
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    for (std::size_t i = 0; i < Infos->GetCount(); ++i) {
        const FreqInfo* info = (*Infos)[i];
        const Description* description = dictionary->GetWordDesc(info->Word);
        if (!description)
            description = dictionary->GetFormDesc(info->MainFormNode);
        if (info->MainForm)
            conv.Write(info->MainForm);
        if (description) {
            conv.Write(" - ");
            if (const char* code = tolkara::DescriptionCode(description))
                conv.Write(code);
        }
        conv.Write(" : ");
        conv.Write(static_cast<unsigned long>(static_cast<std::uint32_t>(info->Hits)));
        conv.Write(" (");
        conv.Write(static_cast<unsigned long>(static_cast<std::uint32_t>(info->UniqueHits)));
        conv.Write(")");
        conv.NewLine();
    }
}
