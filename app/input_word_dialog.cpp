/*
 * Asks for a word in a history combo box and, on OK, converts it to code page 1251 and copies it
 * into the caller's fixed buffer. A failed conversion leaves the dialog open. Every way of closing
 * goes through done, which saves the combo's history.
 */
#include "app/input_word_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "app/font_convert.h"
#include "app/mem_combo_box.h"
#include "app/resource_id.h"
#include "app/text_convert.h"

TInputWordDialog::TInputWordDialog(QWidget* parent, char* buffer, int size)
    : QDialog(parent), buffer_(buffer), size_(size) {
    setWindowTitle(QCoreApplication::translate("TInputWordDialog", "Input word"));
    // The combo gets control id 101, history section InputWord and a 100-byte limit, so at most 99
    // characters can be typed.
    combo_ = new TMyMemComboBox(this, 101, QStringLiteral("InputWord"), 100);
    combo_->setMinimumWidth(260);
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QCoreApplication::translate("TInputWordDialog", "OK"), this);
    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QCoreApplication::translate("TInputWordDialog", "Cancel"), this);
    tolkara::SetResourceId(ok, 1);
    tolkara::SetResourceId(cancel, 2);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TInputWordDialog::BNOkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* label = new QLabel(QCoreApplication::translate("TInputWordDialog", "&Word:"), this);
    label->setBuddy(combo_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(combo_);
    layout->addLayout(buttons);
    SetupWindow();
}

void TInputWordDialog::SetupWindow() {
    // The display font from the options is applied on construction; ChangeFont sets it on the edit
    // field as well as on the combo.
    ChangeFont(tolkara::OptionsDisplayFont());
    combo_->setFocus();
}

void TInputWordDialog::ChangeFont(const QFont& font) {
    combo_->setFont(font);
    combo_->lineEdit()->setFont(font);
}

void TInputWordDialog::BNOkClicked() {
    std::string word;
    if (!tolkara::InputToCp1251(this, combo_->currentText(), word, true))
        return;
    // A null buffer or a size of zero writes nothing, yet the dialog still accepts. Longer words
    // are cut: with size 10, a 15-byte word gives 9 bytes and a zero at index 9.
    if (buffer_ && size_ > 0) {
        const std::size_t n = std::min(word.size(), static_cast<std::size_t>(size_ - 1));
        std::memcpy(buffer_, word.data(), n);
        buffer_[n] = '\0';
    }
    accept();
}

void TInputWordDialog::done(int result) {
    // Whichever button closed the dialog, the typed word is remembered.
    combo_->SaveContents();
    QDialog::done(result);
}
