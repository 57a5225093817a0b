/*
 * Builds the word-choice dialog and turns each button into a WordChoiceAction. Every way out goes
 * through Finish. With a question attached (info_), ApplyWordChoice gives the result code, and a
 * zero code keeps the dialog open with the action unrecorded. Without a question, ResultOf maps
 * the action kind to its code. TEnterWordPrompt runs the dialog modally for the core's prompt and
 * returns the action recorded last.
 */
#include "app/enter_word_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "app/analyze_dialog_common.h"
#include "app/font_convert.h"
#include "app/resource_id.h"
#include "app/text_convert.h"

namespace {

// A double click counts as Replace. Cancel, and any kind not listed, falls through to
// kWordChoiceCancel.
int ResultOf(WordChoiceAction::Kind kind) {
    switch (kind) {
        case WordChoiceAction::Replace:
        case WordChoiceAction::DoubleClick:
            return kWordChoiceReplace;
        case WordChoiceAction::Add:
            return kWordChoiceAdd;
        case WordChoiceAction::Ignore:
            return kWordChoiceIgnore;
        case WordChoiceAction::Cancel:
            break;
    }
    return kWordChoiceCancel;
}

}  // namespace

TEnterWordDialog::TEnterWordDialog(QWidget* parent, AmbigousWordInfo* info,
                                   UserDictionary* dictionary)
    : QDialog(parent), info_(info), dictionary_(dictionary) {
    // A null question builds an empty view; Finish then maps codes with ResultOf alone.
    Build(info ? MakeWordChoiceView(*info, dictionary) : WordChoiceView());
}

// This constructor leaves info_ null, so nothing is applied when the dialog closes; the caller
// reads Action() afterwards.
TEnterWordDialog::TEnterWordDialog(QWidget* parent, const WordChoiceView& view) : QDialog(parent) {
    Build(view);
}

void TEnterWordDialog::Build(const WordChoiceView& view) {
    using tolkara::ToQString;
    setWindowTitle(ToQString(view.Caption));

    original_ = new QLineEdit(ToQString(view.Original), this);
    original_->setReadOnly(true);
    tolkara::SetResourceId(original_, 202);
    replaceWith_ = new QLineEdit(ToQString(view.ReplaceWith), this);
    tolkara::SetResourceId(replaceWith_, 201);
    context_ = new QPlainTextEdit(this);
    context_->setReadOnly(true);
    // The context comes straight from the source file, with its own line ends.
    QString context = ToQString(view.Context);
    // CRLF must be replaced before a lone CR. In the other order "a\r\nb" would become "a\n\nb",
    // an extra blank line.
    context.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    context.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    context_->setPlainText(context);
    tolkara::SetResourceId(context_, 203);
    suggestions_ = new QListWidget(this);
    tolkara::SetResourceId(suggestions_, 204);
    for (const std::string& item : view.Items)
        suggestions_->addItem(ToQString(item));
    suggestions_->setEnabled(view.ListEnabled);

    // The four text controls use the windows' display font, so accented words look as they do in
    // the dictionary windows.
    const QFont font = tolkara::OptionsDisplayFont();
    for (QWidget* w :
         std::initializer_list<QWidget*>{original_, replaceWith_, context_, suggestions_})
        w->setFont(font);

    auto* originalLabel =
        new QLabel(QCoreApplication::translate("TEnterWordDialog", "&Orignal:"), this);
    originalLabel->setBuddy(original_);
    auto* replaceLabel =
        new QLabel(QCoreApplication::translate("TEnterWordDialog", "Replace &with:"), this);
    replaceLabel->setBuddy(replaceWith_);
    auto* textLabel = new QLabel(QCoreApplication::translate("TEnterWordDialog", "&Text:"), this);
    textLabel->setBuddy(context_);
    auto* suggestionsLabel =
        new QLabel(QCoreApplication::translate("TEnterWordDialog", "&Suggestions:"), this);
    suggestionsLabel->setBuddy(suggestions_);

    // The left side holds the two labelled line edits, then the context spanning both columns. Row
    // 3 takes the spare height.
    auto* left = new QGridLayout;
    left->addWidget(originalLabel, 0, 0);
    left->addWidget(original_, 0, 1);
    left->addWidget(replaceLabel, 1, 0);
    left->addWidget(replaceWith_, 1, 1);
    left->addWidget(textLabel, 2, 0, 1, 2);
    left->addWidget(context_, 3, 0, 1, 2);
    left->setRowStretch(3, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(suggestionsLabel);
    right->addWidget(suggestions_, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(line);
    // Both halves get equal stretch around the separator line.
    top->addLayout(right, 1);

    QStyle* s = style();
    QPushButton* replace = tolkara::MakeGlyphButton(
        this, 205, QCoreApplication::translate("TEnterWordDialog", "Replace"),
        s->standardIcon(QStyle::SP_DialogOkButton));
    QPushButton* add =
        tolkara::MakeGlyphButton(this, 206, QCoreApplication::translate("TEnterWordDialog", "Add"),
                                 tolkara::AnalyzeIcon(QStringLiteral("add")));
    QPushButton* ignore = tolkara::MakeGlyphButton(
        this, 207, QCoreApplication::translate("TEnterWordDialog", "Ignore"),
        tolkara::AnalyzeIcon(QStringLiteral("ignore")));
    QPushButton* cancel =
        tolkara::MakeGlyphButton(this, 2, QCoreApplication::translate("TEnterWordDialog", "Cancel"),
                                 s->standardIcon(QStyle::SP_DialogCancelButton));
    // As the default button, Replace answers Enter typed in the replacement box.
    replace->setDefault(true);
    // Add and Ignore follow the view's flags; Replace and Cancel are always enabled.
    add->setEnabled(view.CanAdd);
    ignore->setEnabled(view.CanIgnore);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {replace, add, ignore, cancel})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(640, 340);

    connect(replace, &QPushButton::clicked, this, &TEnterWordDialog::BNReplaceClicked);
    connect(add, &QPushButton::clicked, this, &TEnterWordDialog::BNAddClicked);
    connect(ignore, &QPushButton::clicked, this, &TEnterWordDialog::BNIgnoreClicked);
    // Cancel goes through the overridden reject, as do Escape and the close box, so all three
    // reach Finish with a Cancel action.
    connect(cancel, &QPushButton::clicked, this, &TEnterWordDialog::reject);
    connect(suggestions_, &QListWidget::itemDoubleClicked, this,
            &TEnterWordDialog::LbnDoubleClicked);

    // The word in question is the last thing of the context: keep the end in view.
    context_->moveCursor(QTextCursor::End);
    // Moving the cursor alone may leave the view short of the last line; the scroll bar is set to
    // its end as well.
    context_->verticalScrollBar()->setValue(context_->verticalScrollBar()->maximum());
    replaceWith_->setFocus();
    // The proposed replacement is selected, so typing replaces it at once.
    replaceWith_->selectAll();
}

bool TEnterWordDialog::TakeText(std::string& text) {
    // On false the pressing button does nothing, so the dialog stays open for another try.
    return tolkara::InputToCp1251(this, replaceWith_->text(), text, false);
}

void TEnterWordDialog::BNReplaceClicked() {
    std::string text;
    if (TakeText(text))
        Finish(WordChoiceAction::Pressed(WordChoiceAction::Replace, text));
}

void TEnterWordDialog::BNAddClicked() {
    std::string text;
    if (TakeText(text))
        Finish(WordChoiceAction::Pressed(WordChoiceAction::Add, text));
}

void TEnterWordDialog::BNIgnoreClicked() {
    std::string text;
    if (TakeText(text))
        Finish(WordChoiceAction::Pressed(WordChoiceAction::Ignore, text));
}

void TEnterWordDialog::LbnDoubleClicked(QListWidgetItem* item) {
    // A null item gives row -1, and a disabled list ignores double clicks.
    const int row = item ? suggestions_->row(item) : -1;
    if (row >= 0 && suggestions_->isEnabled())
        Finish(WordChoiceAction::Picked(row));
}

void TEnterWordDialog::reject() {
    // A default-constructed action, which Action() reports as Cancel.
    Finish(WordChoiceAction{});
}

void TEnterWordDialog::Finish(WordChoiceAction action) {
    int result = ResultOf(action.What);
    if (info_) {
        // An action that changes nothing leaves the question open.
        result = ApplyWordChoice(*info_, dictionary_, action);
        // A zero result returns before action_ is set, so Action() still holds the previous
        // choice.
        if (result == 0)
            return;
    }
    action_ = std::move(action);
    done(result);
}

WordChoiceAction TEnterWordPrompt::Ask(const WordChoiceView& view) {
    // The question comes in the middle of a run, under its wait cursor.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    TEnterWordDialog dialog(parent_, view);
    dialog.exec();
    QApplication::restoreOverrideCursor();
    // Cancel when the dialog was closed without a recorded choice.
    return dialog.Action();
}
