#pragma once
// Text annotation: the source text with what the dictionary knows about each word
// written in parentheses after it, and optionally word statistics at the end.
#include <string>

#include "analysis/base_analyzer.h"
#include "analysis/bounded_text.h"

class Description;
class WordNode;

class TextAnalyzer : public BaseAnalyzer {
  public:
    static constexpr const char* kSection = "TextAnalyze";

    void Edit(AnalyzerOptionsEditor* editor) override;
    void Save(TConfigFile& file) override;
    void Load(TConfigFile& file) override;
    bool CanEdit() const override { return true; }
    short Process(JConv& conv, const Token* token, unsigned long line, char* buffer,
                  bool final) override;
    void ProcessAny(JConv& conv, const Token* token, char* buffer) override;
    void OutputResult(JConv& conv, char* buffer) override;
    void OutputResults(JConv& conv, char* buffer, Count& count) override;

    // Replaces the word in `text` (a buffer of kBufferSize characters and a terminating
    // zero) by its annotation; returns the number of descriptions listed.
    short AnalyzeWord(char* text, bool final);
    // Appends the description's code, short or long text as DescType says, within the
    // kBufferSize characters of `text`; nothing for a null description.
    void AddDescription(char* text, const Description* description);
    // `text` holds the lemma's stem; appends the ending of the lemma's main form. The
    // caller leaves room for 128 more characters.
    void GetMainForm(char* text, const WordNode* lemma);

    bool ShowFormsInfo = true;
    bool ShowStatistics = false;
    bool ShowUnknownWords = true;
    bool ShowMainForms = false;
    bool ShowAdditionalInfo = false;
    std::int32_t DescType = 0;  // 0 code, 1 short text, 2 long text; others: code

  private:
    // A word's annotation whatever its place: an unknown word's depends on `final`.
    struct Annotation {
        std::string Text;
        short Count = 0;
        bool Known = false;
    };

    // AnalyzeWord, telling whether the dictionary knows the word.
    short AnalyzeWord(char* text, bool final, bool& known);

    void AddDescription(tolkara::BoundedText& text, const Description* description);
    // Appends ":(" with the lemma's word information "I" and "G" and ")" when it has any.
    void AddWordInfo(tolkara::BoundedText& text, const WordNode* lemma);
};
