#pragma once
// Converting a text typed in Latin letters into Cyrillic: every run of Latin letters
// is a word; its readings that the dictionary knows are written, or the user decides
// through the word-choice prompt. Everything else is copied.
//
// This is the working part of the Latin conversion analysis; the analysis class
// (settings, options dialog) forwards its Perform here.
#include <iosfwd>
#include <string>
#include <vector>

#include "textio/jconv.h"
#include "textutil/word_memo.h"

class Indicator;
class PreviewBuffer;
class UserDictionary;
class WordChoicePrompt;

class LatinCyrConverter {
  public:
    // Result codes, as every analysis returns them.
    static constexpr int kDone = 0;
    static constexpr int kSourceError = 2;
    static constexpr int kDestinationError = 3;

    LatinCyrConverter(JConv::Type outputType, bool promptUnknownWords, WordChoicePrompt* prompt)
        : OutputConvType(outputType), PromptUnknownWords(promptUnknownWords), Prompt(prompt) {}

    // Converts source into destination: 0 done, 2 the source cannot be opened, 3 the
    // destination cannot be opened or is the source itself (then neither file is
    // touched). An empty source gives an empty destination and 0.
    int Perform(const char* source, const char* destination, Indicator* indicator);

    // Decides one Latin word and writes it to out: returns 1 after a decision of the
    // user, otherwise the number of known readings (at most 32767).
    short AnalyzeWord(PreviewBuffer* preview, UserDictionary* dictionary, const char* latin,
                      std::ostream& out);

    JConv::Type OutputConvType;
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
                    std::ostream& out);
};
