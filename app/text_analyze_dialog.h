#pragma once
// The options of the text annotation: what is written after every word.
#include <QDialog>

class QCheckBox;
class QRadioButton;
class TextAnalyzer;

class TTextAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    TTextAnalyzeDialog(QWidget* parent, TextAnalyzer* analyzer);

  private:
    void SetupWindow();
    void BNOkClicked();

    TextAnalyzer* analyzer_;
    QCheckBox* formsInfo_;
    QCheckBox* statistics_;
    QCheckBox* unknownWords_;
    QCheckBox* mainForms_;
    QCheckBox* additionalInfo_;
    QRadioButton* code_;
    QRadioButton* shortText_;
    QRadioButton* longText_;
};
