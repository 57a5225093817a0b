#pragma once
// The word-choice dialog: shows a word that an analysis cannot settle by itself, with
// the text around it and the proposed readings, and collects what the user does with
// it. What Replace, Add, Ignore, a double click and Cancel mean for the word and the
// user dictionary is decided by the word-choice rules of textio; the dialog closes with
// the id of the action: 205 Replace (also a double click), 206 Add, 207 Ignore, 2 Cancel.
#include <QDialog>

#include "textio/word_prompt.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

class TEnterWordDialog : public QDialog {
    Q_OBJECT
  public:
    // Over the question and the caller's user dictionary (may be null): the user's
    // action is applied to both when the dialog closes.
    TEnterWordDialog(QWidget* parent, AmbigousWordInfo* info, UserDictionary* dictionary);
    // Shows a prepared question and only collects the action (see Action()).
    TEnterWordDialog(QWidget* parent, const WordChoiceView& view);

    // What the user did last (Cancel until something else).
    const WordChoiceAction& Action() const { return action_; }

    void reject() override;

  private:
    void Build(const WordChoiceView& view);
    void BNReplaceClicked();
    void BNAddClicked();
    void BNIgnoreClicked();
    void LbnDoubleClicked(QListWidgetItem* item);
    // Takes the typed replacement; false (with a message) when it cannot be used.
    bool TakeText(std::string& text);
    void Finish(WordChoiceAction action);

    AmbigousWordInfo* info_ = nullptr;
    UserDictionary* dictionary_ = nullptr;
    WordChoiceAction action_;
    QLineEdit* original_ = nullptr;
    QLineEdit* replaceWith_ = nullptr;
    QPlainTextEdit* context_ = nullptr;
    QListWidget* suggestions_ = nullptr;
};

// The core's word-choice prompt answered by the dialog, owned by `parent`.
class TEnterWordPrompt : public WordChoicePrompt {
  public:
    explicit TEnterWordPrompt(QWidget* parent) : parent_(parent) {}

  protected:
    WordChoiceAction Ask(const WordChoiceView& view) override;

  private:
    QWidget* parent_;
};
