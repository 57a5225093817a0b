/*
 * A dialog bound to a FreqAnalyzer that offers four orderings (none, by word, by hits, by unique
 * hits) as radio buttons, with an ascending check box.
 */
#pragma once
// The options of the word frequency list: its order.
#include <QDialog>

class FreqAnalyzer;
class QCheckBox;
class QRadioButton;

class TFrequencyAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    TFrequencyAnalyzeDialog(QWidget* parent, FreqAnalyzer* analyzer);

  private:
    void SetupWindow();
    void BNOkClicked();

    FreqAnalyzer* analyzer_;
    QRadioButton* noSorting_;
    QRadioButton* byWord_;
    QRadioButton* byHits_;
    QRadioButton* byUniqueHits_;
    QCheckBox* ascending_;
};
