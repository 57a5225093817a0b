#include "app/group_frequency_analyze_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/group_freq_analyzer.h"
#include "app/analyze_dialog_common.h"

TGroupFrequencyAnalyzeDialog::TGroupFrequencyAnalyzeDialog(QWidget* parent,
                                                           GroupFreqAnalyzer* analyzer)
    : QDialog(parent), analyzer_(analyzer) {
    setWindowTitle(QStringLiteral("Options"));
    prompt_ = tolkara::MakeControl<QCheckBox>(this, 131, "Prompt for unknown words");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addStretch(1);
    QPushButton* ok = tolkara::AddOkCancelRow(this, layout);
    connect(ok, &QPushButton::clicked, this, &TGroupFrequencyAnalyzeDialog::BNOkClicked);
    if (analyzer_)
        prompt_->setChecked(analyzer_->PromptUnknownWords);
}

void TGroupFrequencyAnalyzeDialog::BNOkClicked() {
    if (analyzer_)
        analyzer_->PromptUnknownWords = prompt_->isChecked();
    accept();
}
