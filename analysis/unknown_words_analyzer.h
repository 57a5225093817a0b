#pragma once
// Word occurrences: the words of the text that the dictionary does not know (or, when
// so set, those it knows), each with the line on which it occurs.
#include <cstddef>
#include <string>

#include "analysis/base_analyzer.h"
#include "analysis/my_psorted_list.h"

class UnknownWord {
  public:
    UnknownWord(const char* text, unsigned long line);
    ~UnknownWord() { delete[] Text; }
    UnknownWord(const UnknownWord&) = delete;
    UnknownWord& operator=(const UnknownWord&) = delete;

    // Byte for byte; the order compares bytes as unsigned values.
    bool operator==(const UnknownWord& other) const;
    bool operator<(const UnknownWord& other) const;

    char* Text;
    std::uint32_t Line;
};

class UnknownWordsAnalyzer : public BaseAnalyzer {
  public:
    static constexpr const char* kSection = "UnknownWordsAnalyze";

    void Edit(AnalyzerOptionsEditor* editor) override;
    void Save(TConfigFile& file) override;
    void Load(TConfigFile& file) override;
    bool CanEdit() const override { return true; }
    short Process(JConv& conv, const Token* token, unsigned long line, char* buffer,
                  bool final) override;
    void OutputResults(JConv& conv, char* buffer, Count& count) override;

    void AddWord(const char* text, unsigned long line);

    bool SortWords = true;
    bool MainFormsOnly = false;
    bool KnownWords = false;
    bool OutputLineNumbers = true;
    bool OutputDuplicatedWords = true;

  protected:
    // The standard loop, with the run's working list.
    int Analyze(AnalysisRun& run) override;

  private:
    MyPSortedList<UnknownWord>* Words = nullptr;  // exists only during Perform
    std::string key_;
};
