#pragma once
// The options of the word occurrences list: which words, and how they are written.
#include <QDialog>

class QCheckBox;
class QRadioButton;
class UnknownWordsAnalyzer;

class TUnknownWordsAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    TUnknownWordsAnalyzeDialog(QWidget* parent, UnknownWordsAnalyzer* analyzer);

  private:
    void SetupWindow();
    // "Main forms only" applies to the known words alone.
    void BNKnowWordsClicked();
    void BNOkClicked();

    UnknownWordsAnalyzer* analyzer_;
    QRadioButton* knownWords_;
    QRadioButton* unknownWords_;
    QCheckBox* mainFormsOnly_;
    QCheckBox* sortWords_;
    QCheckBox* lineNumbers_;
    QCheckBox* duplicatedWords_;
};
