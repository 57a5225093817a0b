#pragma once
// What one run of an analysis works with. BaseAnalyzer::Perform makes it after the
// source and the destination are open and hands it to the analysis' body; it lives
// exactly as long as the run.
#include <cstdint>
#include <fstream>
#include <memory>

#include "analysis/base_analyzer.h"
#include "textio/jconv.h"

class Indicator;
class WordChoicePrompt;

struct AnalysisRun {
    AnalysisRun(const char* source, std::ifstream& in, std::int64_t size, JConv::Type inType,
                JConv::Type outType, std::ostream& out, WordChoicePrompt* prompt,
                Indicator* progress)
        : Source(source),
          In(in),
          SourceSize(size),
          Input(inType, JConv::WinCyr),
          Output(JConv::WinCyr, outType),
          Prompt(prompt),
          Progress(progress) {
        Output.Out = &out;
        // The result goes out in blocks; Perform flushes it before the file is committed.
        Output.SetBuffered(true);
    }
    AnalysisRun(const AnalysisRun&) = delete;
    AnalysisRun& operator=(const AnalysisRun&) = delete;

    // True once a write to the result failed: the run may stop early, its result is
    // dropped anyway.
    bool OutputFailed() const { return Output.Out->fail(); }

    const char* Source;        // the source's path, opened and checked
    std::ifstream& In;         // the source, at its start
    std::int64_t SourceSize;   // bytes
    JConv Input;               // the source's encoding to code page 1251
    JConv Output;              // code page 1251 to the result's encoding, bound to the result
    WordChoicePrompt* Prompt;  // null: never ask
    Indicator* Progress;       // null: no progress
    BaseAnalyzer::Count Counters;

    // Reported by the body.
    bool ReadFailed = false;  // the source could not be read to its end
    unsigned long Lost = 0;   // characters the source's encoding could not hold ('?')

    // Every character lost so far: the source's, and those the result's encoding has
    // no place for (both written as '?').
    unsigned long LostCharacters() const { return Lost + Output.LostCount(); }

    // Working data shared by the hooks of one run (a cache of the words looked up, ...)
    // belongs here: it is made with the run and dropped with it.

    // What the analysis keeps for each word of this run (see textutil/word_memo.h),
    // made on first use by RunMemo.
    std::shared_ptr<void> Memo;
};

// The run's memo, made on first use: each distinct word of a run is then worked out
// once. A run serves one analysis, which always asks for the same type.
template <class Memo>
Memo& RunMemo(AnalysisRun& run) {
    if (!run.Memo)
        run.Memo = std::make_shared<Memo>();
    return *static_cast<Memo*>(run.Memo.get());
}
