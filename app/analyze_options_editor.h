#pragma once
// The options editor of the desktop program: each analysis' options dialog, run
// modally over the given parent.
#include "analysis/options_editor.h"

class QWidget;

class TAnalyzeOptionsEditor : public AnalyzerOptionsEditor {
  public:
    explicit TAnalyzeOptionsEditor(QWidget* parent) : parent_(parent) {}

    bool EditTextAnalyzer(TextAnalyzer& analyzer) override;
    bool EditFreqAnalyzer(FreqAnalyzer& analyzer) override;
    bool EditUnknownWordsAnalyzer(UnknownWordsAnalyzer& analyzer) override;
    bool EditLatinCyrConversion(LatinCyrConversionOptions& analyzer) override;
    bool EditGroupFreqAnalyzer(GroupFreqAnalyzer& analyzer) override;

  private:
    QWidget* parent_;
};
