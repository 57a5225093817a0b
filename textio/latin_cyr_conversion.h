#pragma once
// Converting a text typed in Latin letters into Cyrillic: every run of Latin letters
// is a word; its readings that the dictionary knows are written, or the user decides
// through the word-choice prompt. Everything else is copied.
//
// This is the working part of the Latin conversion analysis; the analysis class
// (settings, options dialog, the files of a run) hands its run to Convert.
#include <cstdint>
#include <string>
#include <vector>

#include "textio/jconv.h"
#include "textutil/word_memo.h"

class Indicator;
class PreviewBuffer;
class UserDictionary;
class WordChoicePrompt;

namespace tolkara {
class SourceReader;
}

class LatinCyrConverter {
  public:
    LatinCyrConverter(bool promptUnknownWords, WordChoicePrompt* prompt)
        : PromptUnknownWords(promptUnknownWords), Prompt(prompt) {}

    // Converts the text `reader` hands out (code page 1251) into `output`, which writes
    // it in the result's encoding. `size` is the source's size, for the progress.
    void Convert(tolkara::SourceReader& reader, JConv& output, std::int64_t size,
                 Indicator* indicator);

    // Decides one Latin word and writes it through `out`: returns 1 after a decision of
    // the user, otherwise the number of distinct known words (at most 32767).
    short AnalyzeWord(PreviewBuffer* preview, UserDictionary* dictionary, const char* latin,
                      JConv& out);

    bool PromptUnknownWords;
    WordChoicePrompt* Prompt;  // not owned; null: never ask

    // The counters of the last run.
    unsigned long Total = 0;
    unsigned long Found = 0;
    unsigned long Unknown = 0;

  private:
    // The known readings of each Latin word of this converter's run, in table order.
    tolkara::WordMemo<std::vector<std::string>> known_;
    std::string key_;

    void FinishWord(const char* word, PreviewBuffer& preview, UserDictionary& dictionary,
                    JConv& out);
};
