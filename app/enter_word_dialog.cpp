#include "app/enter_word_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/font_convert.h"
#include "app/resource_id.h"
#include "app/text_convert.h"

namespace {

QPushButton* Button(QWidget* parent, int id, const char* text, QStyle::StandardPixmap icon) {
    auto* b =
        new QPushButton(parent->style()->standardIcon(icon), QString::fromLatin1(text), parent);
    tolkara::SetResourceId(b, id);
    return b;
}

}  // namespace

TEnterWordDialog::TEnterWordDialog(QWidget* parent, AmbigousWordInfo* info,
                                   UserDictionary* dictionary)
    : QDialog(parent), info_(info), dictionary_(dictionary) {
    const WordChoiceView view = MakeWordChoiceView(*info, dictionary);
    setWindowTitle(tolkara::ToQString(view.Caption));
    const QFont font = tolkara::OptionsDisplayFont();

    auto* original = new QLineEdit(tolkara::ToQString(view.Original), this);
    tolkara::SetResourceId(original, 202);
    original->setReadOnly(true);
    replaceWith_ = new QLineEdit(tolkara::ToQString(view.ReplaceWith), this);
    tolkara::SetResourceId(replaceWith_, 201);
    auto* context = new QPlainTextEdit(tolkara::ToQString(view.Context), this);
    tolkara::SetResourceId(context, 203);
    context->setReadOnly(true);
    list_ = new QListWidget(this);
    tolkara::SetResourceId(list_, 204);
    for (const std::string& item : view.Items)
        list_->addItem(tolkara::ToQString(item));
    list_->setEnabled(view.ListEnabled);
    for (QWidget* w : {static_cast<QWidget*>(original), static_cast<QWidget*>(replaceWith_),
                       static_cast<QWidget*>(context), static_cast<QWidget*>(list_)})
        w->setFont(font);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TEnterWordDialog::LbnDblClk);

    auto* replace = Button(this, 205, "Replace", QStyle::SP_DialogApplyButton);
    auto* add = Button(this, 206, "Add", QStyle::SP_FileDialogNewFolder);
    auto* ignore = Button(this, 207, "Ignore", QStyle::SP_DialogDiscardButton);
    auto* cancel = Button(this, 2, "Cancel", QStyle::SP_DialogCancelButton);
    replace->setDefault(true);
    add->setEnabled(view.CanAdd);
    ignore->setEnabled(view.CanIgnore);
    connect(replace, &QPushButton::clicked, this, [this] { Press(WordChoiceAction::Replace); });
    connect(add, &QPushButton::clicked, this, [this] { Press(WordChoiceAction::Add); });
    connect(ignore, &QPushButton::clicked, this, [this] { Press(WordChoiceAction::Ignore); });
    connect(cancel, &QPushButton::clicked, this, &TEnterWordDialog::reject);

    auto* left = new QGridLayout;
    auto* l1 = new QLabel(QStringLiteral("&Orignal:"), this);
    l1->setBuddy(original);
    auto* l2 = new QLabel(QStringLiteral("Replace &with:"), this);
    l2->setBuddy(replaceWith_);
    auto* l3 = new QLabel(QStringLiteral("&Text:"), this);
    l3->setBuddy(context);
    left->addWidget(l1, 0, 0);
    left->addWidget(original, 0, 1);
    left->addWidget(l2, 1, 0);
    left->addWidget(replaceWith_, 1, 1);
    left->addWidget(l3, 2, 0, 1, 2);
    left->addWidget(context, 3, 0, 1, 2);
    auto* right = new QVBoxLayout;
    auto* l4 = new QLabel(QStringLiteral("&Suggestions:"), this);
    l4->setBuddy(list_);
    right->addWidget(l4);
    right->addWidget(list_);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(line);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {replace, add, ignore, cancel})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(640, 360);
}

void TEnterWordDialog::Press(WordChoiceAction::Kind kind) {
    std::string text;
    if (!tolkara::InputToCp1251(this, replaceWith_->text(), text, false))
        return;
    const int result = ApplyWordChoice(*info_, dictionary_, WordChoiceAction::Pressed(kind, text));
    if (result != 0)
        done(result);
}

void TEnterWordDialog::LbnDblClk() {
    const int index = list_->currentRow();
    if (index < 0)
        return;
    const int result = ApplyWordChoice(*info_, dictionary_, WordChoiceAction::Picked(index));
    if (result != 0)
        done(result);
}

void TEnterWordDialog::reject() {
    done(kWordChoiceCancel);
}

int TEnterWordPrompt::Run(AmbigousWordInfo& info, UserDictionary* dictionary) {
    // The analysis runs under the wait cursor; the question needs the normal one.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    TEnterWordDialog dialog(parent_, &info, dictionary);
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    return result;
}

WordChoiceAction TEnterWordPrompt::Ask(const WordChoiceView&) {
    return WordChoiceAction{};  // Run shows the dialog itself
}
