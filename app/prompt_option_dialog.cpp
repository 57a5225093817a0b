#include "app/prompt_option_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/analyze_dialog_common.h"

TPromptOptionDialog::TPromptOptionDialog(QWidget* parent, bool* promptUnknownWords)
    : QDialog(parent), promptUnknownWords_(promptUnknownWords) {
    setWindowTitle(QCoreApplication::translate("TPromptOptionDialog", "Options"));
    prompt_ = tolkara::MakeControl<QCheckBox>(
        this, 131, QCoreApplication::translate("TPromptOptionDialog", "Prompt for unknown words"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addStretch(1);
    QPushButton* ok = tolkara::AddOkCancelRow(this, layout);
    connect(ok, &QPushButton::clicked, this, &TPromptOptionDialog::BNOkClicked);
    if (promptUnknownWords_)
        prompt_->setChecked(*promptUnknownWords_);
}

void TPromptOptionDialog::BNOkClicked() {
    if (promptUnknownWords_)
        *promptUnknownWords_ = prompt_->isChecked();
    accept();
}
