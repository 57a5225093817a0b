#pragma once
// Every distinct word form of the loaded dictionary, sorted, for what a search by
// exact spelling cannot do: completing a prefix, matching a pattern with "*" and "?",
// and walking all forms near a misspelt word. Forms are code page 1251 in the caller's
// layout and small letters; a form of a lemma written with a capital is marked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolkara {

class FormIndex {
  public:
    // Builds the index of the dictionary loaded now (empty when none is loaded).
    void Build();
    // The index of the loaded dictionary, built on first use and rebuilt when another
    // dictionary (another word tree or another number of forms) has been loaded since.
    static const FormIndex& Current();

    std::size_t Size() const { return offsets_.size(); }
    std::string_view Form(std::size_t i) const;
    // The form as it is written: its first letter a capital for a proper name.
    std::string Written(std::size_t i) const;
    bool IsCapital(std::size_t i) const { return capital_[i] != 0; }
    // Position of the first form not less than `text`.
    std::size_t LowerBound(std::string_view text) const;
    // The end of the run of forms from `begin` on that start with `prefix`.
    std::size_t PrefixEnd(std::size_t begin, std::string_view prefix) const;
    bool Contains(std::string_view form) const;
    // The first form from `from` on that holds `text`; Size() when there is none.
    std::size_t NextHolding(std::size_t from, std::string_view text) const;

  private:
    std::string pool_;                    // the forms one after another
    std::vector<std::uint32_t> offsets_;  // form i begins at offsets_[i]
    std::vector<std::uint8_t> capital_;
    // What the index was built from: the word tree and its number of forms.
    const void* builtFor_ = nullptr;
    long builtForms_ = -1;
};

// The words of a bounded search and whether more were left out.
struct WordMatches {
    std::vector<std::string> Words;  // as written, in alphabetical order
    bool More = false;               // there were more than the limit
};

// True when `pattern` holds "*" or "?".
bool IsPattern(std::string_view pattern);

// Whether `text` matches `pattern`: "*" stands for any run of letters (none too), "?"
// for exactly one; other characters for themselves.
bool MatchPattern(std::string_view pattern, std::string_view text);

// Forms that begin with `prefix` (small letters, code page 1251), at most `limit`.
WordMatches CompleteForms(const FormIndex& index, std::string_view prefix, std::size_t limit);

// Forms that match `pattern`, at most `limit`.
WordMatches MatchForms(const FormIndex& index, std::string_view pattern, std::size_t limit);

}  // namespace tolkara
