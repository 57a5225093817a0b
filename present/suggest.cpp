#include "present/suggest.h"

#include <algorithm>

#include "present/form_index.h"
#include "present/frequency_rank.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

constexpr int kEdit = 2;
constexpr int kSlip = 1;
constexpr int kMaxCost = 4;  // two edits

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// Code page 1251 letters that are easily typed for each other.
bool Confusable(char a, char b) {
    static const unsigned char kPairs[][2] = {
        {0xE5, 0xFF},  // е я
        {0xFA, 0xE0},  // ъ а
        {0xE8, 0xE9},  // и й
        {0x2D, 0x20},  // a hyphen typed as a blank
    };
    for (const auto& pair : kPairs) {
        if ((Byte(a) == pair[0] && Byte(b) == pair[1]) ||
            (Byte(a) == pair[1] && Byte(b) == pair[0]))
            return true;
    }
    return false;
}

// Adding or dropping text[k]: a slip when it is a hyphen or a blank, or the second
// letter of a doubled pair.
int InsertCost(std::string_view text, std::size_t k) {
    if (text[k] == '-' || text[k] == ' ')
        return kSlip;
    if ((k > 0 && text[k - 1] == text[k]) || (k + 1 < text.size() && text[k + 1] == text[k]))
        return kSlip;
    return kEdit;
}

int SubstituteCost(char a, char b) {
    if (a == b)
        return 0;
    return Confusable(a, b) ? kSlip : kEdit;
}

// Rows of the edit-cost table for the prefixes of one dictionary form against the
// typed word: row i holds the costs of form[0, i) against every prefix of the typed
// word. Rows of a shared prefix are kept from one form to the next.
class CostTable {
  public:
    explicit CostTable(std::string_view typed) : typed_(typed), width_(typed.size() + 1) {
        rows_.assign(width_, 0);
        for (std::size_t j = 1; j < width_; ++j)
            rows_[j] = rows_[j - 1] + InsertCost(typed_, j - 1);
    }

    // Computes row i (i >= 1) of `form` from the rows before it; returns its smallest
    // cost.
    int Row(std::string_view form, std::size_t i) {
        if (rows_.size() < (i + 1) * width_)
            rows_.resize((i + 1) * width_);
        int* row = &rows_[i * width_];
        const int* up = &rows_[(i - 1) * width_];
        const int* up2 = i >= 2 ? &rows_[(i - 2) * width_] : nullptr;
        const char c = form[i - 1];
        row[0] = up[0] + InsertCost(form.substr(0, i), i - 1);
        int best = row[0];
        for (std::size_t j = 1; j < width_; ++j) {
            int cost = std::min(up[j] + InsertCost(form.substr(0, i), i - 1),
                                row[j - 1] + InsertCost(typed_, j - 1));
            cost = std::min(cost, up[j - 1] + SubstituteCost(c, typed_[j - 1]));
            if (up2 && j >= 2 && c == typed_[j - 2] && form[i - 2] == typed_[j - 1] &&
                c != form[i - 2])
                cost = std::min(cost, up2[j - 2] + kEdit);
            row[j] = cost;
            best = std::min(best, cost);
        }
        return best;
    }

    int Final(std::size_t i) const { return rows_[i * width_ + width_ - 1]; }

  private:
    std::string_view typed_;
    std::size_t width_;
    std::vector<int> rows_;
};

}  // namespace

int EditCost(std::string_view typed, std::string_view form, int limit) {
    CostTable table(typed);
    int best = 0;
    for (std::size_t i = 1; i <= form.size() && best <= limit; ++i)
        best = table.Row(form, i);
    const int cost = best <= limit ? table.Final(form.size()) : limit + 1;
    return std::min(cost, limit + 1);
}

std::vector<Suggestion> Suggest(const FormIndex& index, std::string_view word, std::size_t limit) {
    std::string typed(word);
    Decapitalize(typed.data(), 0xC0);
    CostTable table(typed);
    std::vector<Suggestion> found;

    // The sorted forms are walked as the tree of their prefixes: a form shares the rows
    // of the prefix it has in common with the form before it, and when a prefix is
    // already too far from the typed word, every form that begins with it is skipped.
    std::string_view previous;
    std::size_t valid = 0;  // rows 0..valid hold the prefix previous[0, valid)
    std::size_t i = 0;
    while (i < index.Size()) {
        const std::string_view form = index.Form(i);
        std::size_t common = 0;
        const std::size_t most = std::min({valid, form.size(), previous.size()});
        while (common < most && form[common] == previous[common])
            ++common;
        bool skipped = false;
        for (std::size_t k = common + 1; k <= form.size(); ++k) {
            if (table.Row(form, k) > kMaxCost) {
                i = index.PrefixEnd(i + 1, form.substr(0, k));
                valid = k - 1;
                previous = form;
                skipped = true;
                break;
            }
        }
        if (skipped)
            continue;
        previous = form;
        valid = form.size();
        const int cost = table.Final(form.size());
        if (cost <= kMaxCost && form != typed)
            found.push_back({index.Written(i), cost, FrequencyRank(form)});
        ++i;
    }

    std::sort(found.begin(), found.end(), [](const Suggestion& a, const Suggestion& b) {
        if (a.Cost != b.Cost)
            return a.Cost < b.Cost;
        if (a.Rank != b.Rank)
            return a.Rank < b.Rank;
        return a.Word < b.Word;
    });
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

}  // namespace tolkara
