#pragma once
// The option dialogs of the analyses, and the options editor through which an analysis
// opens its own dialog.
#include <QDialog>

#include "analysis/options_editor.h"

class QCheckBox;
class QRadioButton;

class TTextAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    TTextAnalyzeDialog(QWidget* parent, TextAnalyzer& analyzer);
    void BNOkClicked();

  private:
    TextAnalyzer& analyzer_;
};

class TFrequencyAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    TFrequencyAnalyzeDialog(QWidget* parent, FreqAnalyzer& analyzer);
    void BNOkClicked();

  private:
    FreqAnalyzer& analyzer_;
};

class TUnknownWordsAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    TUnknownWordsAnalyzeDialog(QWidget* parent, UnknownWordsAnalyzer& analyzer);
    void BNOkClicked();
    void BNKnowWordsClicked();

  private:
    UnknownWordsAnalyzer& analyzer_;
};

// "Prompt for unknown words": the dialog of the Latin conversion and of the word group
// frequency analysis.
class TPromptOptionDialog : public QDialog {
    Q_OBJECT
  public:
    TPromptOptionDialog(QWidget* parent, bool& promptUnknownWords);
    void BNOkClicked();

  private:
    bool& prompt_;
};

class TLatinCyrConversionDialog : public TPromptOptionDialog {
    Q_OBJECT
  public:
    TLatinCyrConversionDialog(QWidget* parent, LatinCyrConversionOptions& analyzer);
};

class TGroupFrequencyAnalyzeDialog : public TPromptOptionDialog {
    Q_OBJECT
  public:
    TGroupFrequencyAnalyzeDialog(QWidget* parent, GroupFreqAnalyzer& analyzer);
};

// Opens the matching dialog, owned by `parent`.
class TAnalyzerOptionsEditor : public AnalyzerOptionsEditor {
  public:
    explicit TAnalyzerOptionsEditor(QWidget* parent) : parent_(parent) {}
    bool EditTextAnalyzer(TextAnalyzer& analyzer) override;
    bool EditFreqAnalyzer(FreqAnalyzer& analyzer) override;
    bool EditUnknownWordsAnalyzer(UnknownWordsAnalyzer& analyzer) override;
    bool EditLatinCyrConversion(LatinCyrConversionOptions& analyzer) override;
    bool EditGroupFreqAnalyzer(GroupFreqAnalyzer& analyzer) override;

  private:
    QWidget* parent_;
};
