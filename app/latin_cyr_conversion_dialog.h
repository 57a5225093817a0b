#pragma once
// The option of the Latin-to-Cyrillic conversion: whether words without exactly one
// known reading are put to the user.
#include <QDialog>

class LatinCyrConversionOptions;
class QCheckBox;

class TLatinCyrConversionDialog : public QDialog {
    Q_OBJECT
  public:
    TLatinCyrConversionDialog(QWidget* parent, LatinCyrConversionOptions* options);

  private:
    void BNOkClicked();

    LatinCyrConversionOptions* options_;
    QCheckBox* prompt_;
};
