#pragma once
// The option of the word group frequency: whether ambiguous words are put to the user.
#include <QDialog>

class GroupFreqAnalyzer;
class QCheckBox;

class TGroupFrequencyAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    TGroupFrequencyAnalyzeDialog(QWidget* parent, GroupFreqAnalyzer* analyzer);

  private:
    void BNOkClicked();

    GroupFreqAnalyzer* analyzer_;
    QCheckBox* prompt_;
};
