#pragma once
// Word group frequency: every word of the text classified by grammatical group, with a
// short report in Bulgarian of each group's count and share.
#include <cstdint>
#include <iosfwd>

#include "analysis/base_analyzer.h"

class FormNode;
class WordNode;

class GroupsCount {
  public:
    GroupsCount() = default;

    // Classifies one word by its lemma's word description code and its form's form
    // description code.
    void AddWord(const WordNode* lemma, const FormNode* form);
    // The same from the two codes (null: no description).
    void AddCodes(const char* wordCode, const char* formCode);
    // Adds every count of `other`.
    void Add(const GroupsCount& other);
    // The report, lines ending in CR LF, text in code page 1251.
    void Output(std::ostream& out) const;

    std::int32_t Words = 0;
    std::int32_t Verbs = 0;
    std::int32_t Present = 0;
    std::int32_t PastPerfective = 0;
    std::int32_t PastImperfective = 0;
    std::int32_t VerbSingular = 0;
    std::int32_t VerbPlural = 0;
    std::int32_t FirstPerson = 0;
    std::int32_t SecondPerson = 0;
    std::int32_t ThirdPerson = 0;
    std::int32_t Participles = 0;
    std::int32_t Nouns = 0;
    std::int32_t NounSingular = 0;
    std::int32_t NounPlural = 0;
    std::int32_t Masculine = 0;
    std::int32_t Feminine = 0;
    std::int32_t Neuter = 0;
    std::int32_t Pronouns = 0;
    std::int32_t Adjectives = 0;
    std::int32_t Others = 0;
    std::int32_t Unknown = 0;
    std::int32_t Ambiguous = 0;
};

class GroupFreqAnalyzer : public BaseAnalyzer {
  public:
    static constexpr const char* kSection = "GroupFrequencyAnalyze";
    // A run of letters longer than this is split into words of this length.
    static constexpr unsigned kMaxWord = 255;

    void Edit(AnalyzerOptionsEditor* editor) override;
    void Save(TConfigFile& file) override;
    void Load(TConfigFile& file) override;
    bool CanEdit() const override { return true; }
    bool PromptUnknownWords = false;

  protected:
    // Reads the source byte by byte; the run's prompt settles ambiguous words when
    // PromptUnknownWords is set.
    int Analyze(AnalysisRun& run) override;
};
