#pragma once
// A combo box that remembers what was typed into it: its list lives in the shell's
// settings store under "History Lists\<name>" and keeps at most 25 entries there.
#include <QComboBox>

namespace tolkara {

// Remembered entries are offered in the drop-down and, while typing, as a popup list
// of those that begin with the text; the typed text itself is never completed or
// replaced unless the user picks an entry.
void OfferHistoryWithoutInlineCompletion(QComboBox* box, Qt::CaseSensitivity caseSensitivity);

}  // namespace tolkara

class TMyMemComboBox : public QComboBox {
    Q_OBJECT
  public:
    TMyMemComboBox(QWidget* parent, int id, const QString& name, int textLimit,
                   int historyLimit = 25);

    // Loads the remembered entries (done on construction).
    void LoadContents();
    // Puts the typed text at the top unless it is in the list already, then writes
    // the list out.
    void SaveContents();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void RememberText();

    QString name_;
    int historyLimit_;
};
