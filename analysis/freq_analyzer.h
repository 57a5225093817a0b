#pragma once
// Word frequency: for every lemma that occurs in the text, in how many words it occurs
// and in how many of them it is the only possible lemma.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/base_analyzer.h"

class FormNode;
class WordNode;

class FreqInfo {
  public:
    explicit FreqInfo(const WordNode* word) : Word(word) {}
    ~FreqInfo() { delete[] MainForm; }
    FreqInfo(const FreqInfo&) = delete;
    FreqInfo& operator=(const FreqInfo&) = delete;

    // By main form, ignoring the case of ASCII letters; by lemma when either lacks one.
    bool IsBefore(const FreqInfo& other) const;

    const WordNode* Word;
    const FormNode* MainFormNode = nullptr;
    std::int32_t Hits = 0;
    std::int32_t UniqueHits = 0;
    char* MainForm = nullptr;  // owned copy, may be null
};

// The lemmas seen, in order of first occurrence until sorted. Lemmas are found through a
// hash index, so long texts with many lemmas do not cost a scan per word.
class FreqInfoArray {
  public:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    std::size_t GetCount() const { return items_.size(); }
    FreqInfo* operator[](std::size_t i) const { return items_[i].get(); }

    std::size_t FindWordNode(const WordNode* word) const;
    // Counts a hit of the lemma (a new entry has one hit) and returns its index.
    std::size_t AddWordNode(const WordNode* word);
    void SortByWord(bool ascending);
    void SortByHits(bool ascending);
    void SortByUniqueHits(bool ascending);

  private:
    template <class Before>
    void Sort(bool ascending, Before before);

    std::vector<std::unique_ptr<FreqInfo>> items_;
    std::unordered_map<const WordNode*, std::size_t> index_;
};

class FreqAnalyzer : public BaseAnalyzer {
  public:
    static constexpr const char* kSection = "FrequencyAnalyze";
    enum SortTypes { NoSorting = 0, ByWord = 1, ByHits = 2, ByUniqueHits = 3 };

    void Edit(AnalyzerOptionsEditor* editor) override;
    void Save(TConfigFile& file) override;
    void Load(TConfigFile& file) override;
    bool CanEdit() const override { return true; }
    short Process(JConv& conv, const Token* token, unsigned long line, char* buffer,
                  bool final) override;
    void OutputResults(JConv& conv, char* buffer, Count& count) override;

    // `text` (kBufferSize characters and a terminator) holds the lemma's stem; appends
    // the ending of its main form and returns that form.
    const FormNode* GetMainForm(char* text, const WordNode* word);

    bool Ascending = false;
    std::int32_t SortType = ByHits;

  protected:
    // The standard loop, with the run's working list.
    int Analyze(AnalysisRun& run) override;

  private:
    // A word's search: the word as the search spelled it, and each result's lemma and
    // stem length.
    struct Lookup {
        std::string Word;
        std::vector<std::pair<const WordNode*, std::size_t>> Results;
    };

    // The search of `word` (the token as Process copied it), from the run's memo when
    // there is a run.
    const Lookup& LookUp(std::string_view word);

    FreqInfoArray* Infos = nullptr;  // exists only during Perform
    std::string key_;
    Lookup scratch_;
};
