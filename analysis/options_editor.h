#pragma once
// What an analysis needs from a user interface to edit its options: the desktop
// program shows its option dialogs, the command line sets options from flags, tests
// script the answers. Each analysis with options hands itself to the matching
// operation; the editor writes the new values into it when the user confirms and
// leaves it untouched otherwise.

class TextAnalyzer;
class FreqAnalyzer;
class UnknownWordsAnalyzer;
class LatinCyrConversionOptions;
class GroupFreqAnalyzer;

class AnalyzerOptionsEditor {
  public:
    virtual ~AnalyzerOptionsEditor() = default;
    // Each returns true when the user confirmed (the analyzer may have changed).
    virtual bool EditTextAnalyzer(TextAnalyzer& analyzer) = 0;
    virtual bool EditFreqAnalyzer(FreqAnalyzer& analyzer) = 0;
    virtual bool EditUnknownWordsAnalyzer(UnknownWordsAnalyzer& analyzer) = 0;
    virtual bool EditLatinCyrConversion(LatinCyrConversionOptions& analyzer) = 0;
    virtual bool EditGroupFreqAnalyzer(GroupFreqAnalyzer& analyzer) = 0;
};
