#pragma once
// Puts a word that an analysis cannot settle to the user: the word, the text around it
// and the suggestions; the user types or picks the text to use and may have the
// decision remembered for the rest of the run.
#include <QDialog>

#include "textio/word_prompt.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TEnterWordDialog : public QDialog {
    Q_OBJECT
  public:
    // `dictionary` may be null: Add and Ignore are then disabled. exec() returns the
    // id of the closing button: 205 Replace, 206 Add, 207 Ignore, 2 Cancel.
    TEnterWordDialog(QWidget* parent, AmbigousWordInfo* info, UserDictionary* dictionary);

    void reject() override;

  private:
    void Press(WordChoiceAction::Kind kind);
    void LbnDblClk();

    AmbigousWordInfo* info_;
    UserDictionary* dictionary_;
    QLineEdit* replaceWith_;
    QListWidget* list_;
};

// The word-choice prompt of the desktop program: the dialog above, owned by `parent`.
class TEnterWordPrompt : public WordChoicePrompt {
  public:
    explicit TEnterWordPrompt(QWidget* parent) : parent_(parent) {}
    int Run(AmbigousWordInfo& info, UserDictionary* dictionary) override;

  protected:
    WordChoiceAction Ask(const WordChoiceView& view) override;

  private:
    QWidget* parent_;
};
