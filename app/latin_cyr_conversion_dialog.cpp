#include "app/latin_cyr_conversion_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/latin_cyr_conversion.h"
#include "app/analyze_dialog_common.h"

TLatinCyrConversionDialog::TLatinCyrConversionDialog(QWidget* parent,
                                                     LatinCyrConversionOptions* options)
    : QDialog(parent), options_(options) {
    setWindowTitle(QStringLiteral("Options"));
    prompt_ = tolkara::MakeControl<QCheckBox>(this, 131, "Prompt for unknown words");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addStretch(1);
    QPushButton* ok = tolkara::AddOkCancelRow(this, layout);
    connect(ok, &QPushButton::clicked, this, &TLatinCyrConversionDialog::BNOkClicked);
    if (options_)
        prompt_->setChecked(options_->PromptUnknownWords);
}

void TLatinCyrConversionDialog::BNOkClicked() {
    if (options_)
        options_->PromptUnknownWords = prompt_->isChecked();
    accept();
}
