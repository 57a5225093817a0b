#include "present/form_index.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "present/dictionary_text.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

// The forms as the walk finds them: their letters one after another in `Text`, and
// where each one is.
struct Collected {
    std::string Text;
    struct Form {
        std::uint64_t Head;  // the first eight letters, for sorting
        std::uint32_t Offset;
        std::uint16_t Length;
        bool Capital;
    };
    std::vector<Form> Forms;

    std::string_view View(const Form& f) const {
        return std::string_view(Text).substr(f.Offset, f.Length);
    }
};

// Walks the whole word tree with every lemma's ending tree expanded below it, keeping
// the letters of the path: each form node ends a form of the lemma above it.
class FormCollector {
  public:
    explicit FormCollector(Collected& out)
        : out_(out),
          translate_(TreeDictionary::GetInstance()->GetAlphabetBase() !=
                     TreeDictionary::GetInstance()->GetCallerAlphabetBase()) {}

    void Recurse(const Node* node, std::string& text, RecurseInfo& r, bool capital) {
        const std::size_t pos = text.size();
        for (; node; node = node->GetNextNode(&r)) {
            text.resize(pos);
            bool below = capital;
            switch (node->GetType()) {
                case Node::kLetterNode:
                    text.push_back(static_cast<const LetterNode*>(node)->GetLetter());
                    break;
                case Node::kChainNode:
                    if (const char* letters = static_cast<const ChainNode*>(node)->GetLetters())
                        text += letters;
                    break;
                case Node::kWordNode:
                    below = static_cast<const WordNode*>(node)->IsCapital();
                    break;
                case Node::kFormNode:
                    Add(text, capital);
                    break;
                default:
                    break;
            }
            if (const Node* child = node->GetSubNode(&r))
                Recurse(child, text, r, below);
        }
        text.resize(pos);
    }

  private:
    void Add(const std::string& text, bool capital) {
        if (text.size() > 0xFFFF)
            return;
        const std::size_t offset = out_.Text.size();
        out_.Text += text;
        char* form = &out_.Text[offset];
        if (translate_)
            TranslateString(form, TreeDictionary::GetInstance()->GetCallerAlphabetBase());
        std::uint64_t head = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            if (k < text.size())
                form[k] =
                    static_cast<char>(Decapitalize(static_cast<unsigned char>(form[k]), 0xC0));
            head = (head << 8) | (k < text.size() ? static_cast<unsigned char>(form[k]) : 0);
        }
        for (std::size_t k = 8; k < text.size(); ++k)
            form[k] = static_cast<char>(Decapitalize(static_cast<unsigned char>(form[k]), 0xC0));
        out_.Forms.push_back({head, static_cast<std::uint32_t>(offset),
                              static_cast<std::uint16_t>(text.size()), capital});
    }

    Collected& out_;
    bool translate_;
};

// The index of the first character of the pattern that is a wildcard.
std::size_t LiteralPrefixLength(std::string_view pattern) {
    const std::size_t n = pattern.find_first_of("*?");
    return n == std::string_view::npos ? pattern.size() : n;
}

// The longest run of pattern letters without a wildcard.
std::string_view LongestLiteral(std::string_view pattern) {
    std::string_view best;
    std::size_t start = 0;
    while (start <= pattern.size()) {
        std::size_t end = pattern.find_first_of("*?", start);
        if (end == std::string_view::npos)
            end = pattern.size();
        if (end - start > best.size())
            best = pattern.substr(start, end - start);
        start = end + 1;
    }
    return best;
}

}  // namespace

void FormIndex::Build() {
    pool_.clear();
    offsets_.clear();
    capital_.clear();
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    builtFor_ = dict.GetRoot();
    builtForms_ = dict.GetRoot() ? dict.GetAllNodesCount(Node::kFormNode) : -1;
    if (!dict.GetRoot())
        return;
    Collected all;
    all.Forms.reserve(static_cast<std::size_t>(dict.GetAllNodesCount(Node::kFormNode)));
    FormCollector collector(all);
    RecurseInfo expand(true);
    std::string text;
    collector.Recurse(dict.GetRoot()->GetSubNode(&expand), text, expand, false);

    // Sorted by the first eight letters packed into a number, the full text only among
    // forms that share them: most comparisons are then one integer's.
    using Form = Collected::Form;
    std::sort(all.Forms.begin(), all.Forms.end(), [&all](const Form& a, const Form& b) {
        if (a.Head != b.Head)
            return a.Head < b.Head;
        const std::string_view x = all.View(a), y = all.View(b);
        return x != y ? x < y : a.Capital < b.Capital;
    });
    // One entry per spelling; a spelling of a common word and of a name alike is
    // written small.
    pool_.reserve(all.Text.size() / 2);
    std::string_view last;
    bool any = false;
    for (const Form& form : all.Forms) {
        const std::string_view view = all.View(form);
        if (any && view == last)
            continue;
        any = true;
        last = view;
        offsets_.push_back(static_cast<std::uint32_t>(pool_.size()));
        capital_.push_back(form.Capital ? 1 : 0);
        pool_ += view;
    }
}

const FormIndex& FormIndex::Current() {
    static FormIndex index;
    static bool built = false;
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    const long forms = dict.GetRoot() ? dict.GetAllNodesCount(Node::kFormNode) : -1;
    if (!built || index.builtFor_ != dict.GetRoot() || index.builtForms_ != forms) {
        index.Build();
        built = true;
    }
    return index;
}

std::string_view FormIndex::Form(std::size_t i) const {
    const std::size_t end = i + 1 < offsets_.size() ? offsets_[i + 1] : pool_.size();
    return std::string_view(pool_).substr(offsets_[i], end - offsets_[i]);
}

std::string FormIndex::Written(std::size_t i) const {
    std::string text(Form(i));
    if (IsCapital(i) && !text.empty())
        text[0] = static_cast<char>(Capitalize(static_cast<unsigned char>(text[0]), 0xC0));
    return text;
}

std::size_t FormIndex::LowerBound(std::string_view text) const {
    std::size_t lo = 0, hi = offsets_.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (Form(mid) < text)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::size_t FormIndex::PrefixEnd(std::size_t begin, std::string_view prefix) const {
    std::size_t lo = begin, hi = offsets_.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (Form(mid).substr(0, prefix.size()) == prefix)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::size_t FormIndex::NextHolding(std::size_t from, std::string_view text) const {
    if (from >= Size() || text.empty())
        return from < Size() ? from : Size();
    std::size_t pos = offsets_[from];
    while (true) {
        const std::size_t hit = pool_.find(text, pos);
        if (hit == std::string::npos)
            return Size();
        // The form the hit begins in; a hit that runs on into the next form is no hit.
        const std::size_t i =
            static_cast<std::size_t>(std::upper_bound(offsets_.begin(), offsets_.end(), hit) -
                                     offsets_.begin()) -
            1;
        const std::size_t end = i + 1 < Size() ? offsets_[i + 1] : pool_.size();
        if (hit + text.size() <= end)
            return i;
        pos = end;
    }
}

bool FormIndex::Contains(std::string_view form) const {
    const std::size_t i = LowerBound(form);
    return i < Size() && Form(i) == form;
}

bool IsPattern(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

bool MatchPattern(std::string_view pattern, std::string_view text) {
    // Greedy matching with one point to return to: the last "*" seen.
    std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

WordMatches CompleteForms(const FormIndex& index, std::string_view prefix, std::size_t limit) {
    WordMatches matches;
    const std::size_t begin = index.LowerBound(prefix);
    const std::size_t end = index.PrefixEnd(begin, prefix);
    for (std::size_t i = begin; i < end; ++i) {
        if (matches.Words.size() == limit) {
            matches.More = true;
            break;
        }
        matches.Words.push_back(index.Written(i));
    }
    return matches;
}

WordMatches MatchForms(const FormIndex& index, std::string_view pattern, std::size_t limit) {
    WordMatches matches;
    auto take = [&](std::size_t i) {
        if (!MatchPattern(pattern, index.Form(i)))
            return true;
        if (matches.Words.size() == limit) {
            matches.More = true;
            return false;
        }
        matches.Words.push_back(index.Written(i));
        return true;
    };
    // Only the forms that begin with the letters before the first wildcard can match.
    const std::string_view literal = pattern.substr(0, LiteralPrefixLength(pattern));
    if (!literal.empty()) {
        const std::size_t end = index.PrefixEnd(index.LowerBound(literal), literal);
        for (std::size_t i = index.LowerBound(literal); i < end && take(i); ++i) {
        }
        return matches;
    }
    // A pattern that begins with a wildcard: only the forms that hold its longest run
    // of letters can match. They are found by searching the forms' text for the run,
    // which gives them in their order.
    const std::string_view run = LongestLiteral(pattern);
    if (run.empty()) {
        for (std::size_t i = 0; i < index.Size() && take(i); ++i) {
        }
        return matches;
    }
    for (std::size_t i = index.NextHolding(0, run); i < index.Size();
         i = index.NextHolding(i + 1, run)) {
        if (!take(i))
            break;
    }
    return matches;
}

}  // namespace tolkara
