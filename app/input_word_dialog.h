#pragma once
// Asks for the word to search, with the words typed before.
#include <QDialog>

class TMyMemComboBox;

class TInputWordDialog : public QDialog {
    Q_OBJECT
  public:
    // The word goes to `buffer` (at most size - 1 bytes and a zero), code page 1251,
    // with typed stress marks taken out.
    TInputWordDialog(QWidget* parent, char* buffer, int size);

    void ChangeFont(const QFont& font);
    TMyMemComboBox* ComboBox() const { return combo_; }

    void done(int result) override;

  private:
    void SetupWindow();
    void BNOkClicked();

    char* buffer_;
    int size_;
    TMyMemComboBox* combo_;
};
