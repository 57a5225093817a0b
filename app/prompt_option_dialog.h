#pragma once
// The one-option dialog of the analyses that can put words to the user (the word group
// frequency and the Latin-to-Cyrillic conversion): a "Prompt for unknown words" box
// (id 131) bound to the analysis' flag, stored only by OK.
#include <QDialog>

class QCheckBox;

class TPromptOptionDialog : public QDialog {
    Q_OBJECT
  public:
    // promptUnknownWords may be null (nothing is read or stored).
    TPromptOptionDialog(QWidget* parent, bool* promptUnknownWords);

  private:
    void BNOkClicked();

    bool* promptUnknownWords_;
    QCheckBox* prompt_;
};
