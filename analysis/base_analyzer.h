#pragma once
// The analysis interface, the one safe run every analysis goes through, and the
// standard processing loop of the analyses that read their source through the tokenizer.
#include <cstdint>
#include <string>

#include "textio/jconv.h"

class Indicator;
class TConfigFile;
class TConfigFileSection;
class Token;
class AnalyzerOptionsEditor;
struct AnalysisRun;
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
        DestinationError = 3,  // the destination cannot be opened or written (or is the source)
    };

    // How the last Perform went, for the front ends' messages.
    struct Outcome {
        std::string Error;         // "file: reason" after a failure, else empty
        bool WriteFailed = false;  // the destination opened, but writing it failed
        unsigned long Lost = 0;    // characters the encodings could not hold ('?' instead)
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
    // The source is opened and checked first; the result replaces the destination only
    // when the whole run succeeded, so a failed run leaves an existing file as it was.
    int Perform(const char* source, const char* destination, WordChoicePrompt* prompt,
                Indicator* indicator);
    const Outcome& LastOutcome() const { return outcome_; }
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

    void BaseSave(TConfigFileSection& section);
    void BaseLoad(TConfigFileSection& section);

    JConv::Type InputConvType = JConv::NoConv;
    JConv::Type OutputConvType = JConv::NoConv;

  protected:
    // The body of a run: reads run.Source or run.In and writes through run.Output.
    // Returns Done, or SourceError when the source holds nothing to analyse. The
    // default is the standard loop over the tokenizer's tokens.
    virtual int Analyze(AnalysisRun& run);
    // The run in progress (null outside Perform), for hooks that need more than
    // their arguments.
    AnalysisRun* CurrentRun() const { return run_; }

  private:
    Outcome outcome_;
    AnalysisRun* run_ = nullptr;
};

namespace tolkara {

// The progress line every analysis shows: "%d total, %d found, %d unknown".
void FormatCounters(char* text, unsigned size, const BaseAnalyzer::Count& count);

}  // namespace tolkara
