#pragma once
// The analysis interface and the standard processing loop shared by the analyses that
// read their source through the tokenizer.
#include <cstdint>

#include "textio/jconv.h"

class Indicator;
class TConfigFile;
class TConfigFileSection;
class Token;
class AnalyzerOptionsEditor;
class WordChoicePrompt;

class BaseAnalyzer {
  public:
    // The word counters of one run.
    struct Count {
        std::uint32_t Total = 0;        // words analysed (a joined word counts once)
        std::uint32_t Found = 0;        // Process returned more than 0
        std::uint32_t Unknown = 0;      // Process returned 0 or less
        std::uint32_t Unambiguous = 0;  // Process returned exactly 1 (also in Found)
    };

    // Result codes of Perform.
    enum Result {
        Done = 0,              // ran to the end, the result file is written
        NotDefined = 1,        // no analysis for the chosen entry (AnalyzeInfo only)
        SourceError = 2,       // the source cannot be opened or holds no token
        DestinationError = 3,  // the destination cannot be opened (or is the source)
    };

    // The shared text buffer holds this many characters and a terminating zero.
    static constexpr unsigned kBufferSize = 512;

    BaseAnalyzer() = default;
    virtual ~BaseAnalyzer() = default;
    BaseAnalyzer(const BaseAnalyzer&) = delete;
    BaseAnalyzer& operator=(const BaseAnalyzer&) = delete;

    // Lets the user edit the options through `editor` (null: nothing happens).
    virtual void Edit(AnalyzerOptionsEditor* editor) = 0;
    virtual void Save(TConfigFile& file) = 0;
    virtual void Load(TConfigFile& file) = 0;
    // Runs the analysis of `source` into `destination`; returns a Result. `prompt` answers
    // the word-choice questions of the analyses that ask them (null: never ask).
    virtual int Perform(const char* source, const char* destination, WordChoicePrompt* prompt,
                        Indicator* indicator);
    virtual bool CanEdit() const { return false; }
    virtual bool CanSetInConv() const { return true; }
    virtual bool CanSetOutConv() const { return true; }
    virtual bool ShouldOutputAllInput() const { return false; }
    // Analyses one word or joined word; more than 0 means known (1: one reading).
    virtual short Process(JConv& conv, const Token* token, unsigned long line, char* buffer,
                          bool final);
    // Sees every token of the source once, in order.
    virtual void ProcessAny(JConv& conv, const Token* token, char* buffer);
    // Called once per counted word with what the accepted Process left in `buffer`.
    virtual void OutputResult(JConv& conv, char* buffer);
    // Called once at the end with the final counters.
    virtual void OutputResults(JConv& conv, char* buffer, Count& count);
    // Called when a run starts, before the first word: an analysis that keeps what it
    // worked out for each word forgets the last run's here.
    virtual void BeginRun() {}

    void BaseSave(TConfigFileSection& section);
    void BaseLoad(TConfigFileSection& section);

    JConv::Type InputConvType = JConv::NoConv;
    JConv::Type OutputConvType = JConv::NoConv;
};

namespace tolkara {

// The progress line every analysis shows: "%d total, %d found, %d unknown".
void FormatCounters(char* text, unsigned size, const BaseAnalyzer::Count& count);

}  // namespace tolkara
