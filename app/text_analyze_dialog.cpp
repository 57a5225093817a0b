#include "app/text_analyze_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/text_analyzer.h"
#include "app/analyze_dialog_common.h"

using tolkara::MakeControl;

TTextAnalyzeDialog::TTextAnalyzeDialog(QWidget* parent, TextAnalyzer* analyzer)
    : QDialog(parent), analyzer_(analyzer) {
    setWindowTitle(QCoreApplication::translate("TTextAnalyzeDialog", "Options"));

    auto* output = new QGroupBox(QCoreApplication::translate("TTextAnalyzeDialog", "Output"), this);
    formsInfo_ = MakeControl<QCheckBox>(
        output, 121, QCoreApplication::translate("TTextAnalyzeDialog", "Show &forms info"));
    statistics_ = MakeControl<QCheckBox>(
        output, 122, QCoreApplication::translate("TTextAnalyzeDialog", "Show s&tatistics"));
    unknownWords_ = MakeControl<QCheckBox>(
        output, 123, QCoreApplication::translate("TTextAnalyzeDialog", "Show &unknown words"));
    mainForms_ = MakeControl<QCheckBox>(
        output, 124, QCoreApplication::translate("TTextAnalyzeDialog", "Show &main forms"));
    additionalInfo_ = MakeControl<QCheckBox>(
        output, 128, QCoreApplication::translate("TTextAnalyzeDialog", "Show &additional info"));
    auto* outputLayout = new QVBoxLayout(output);
    for (QCheckBox* box : {formsInfo_, statistics_, unknownWords_, mainForms_, additionalInfo_})
        outputLayout->addWidget(box);

    auto* descriptions =
        new QGroupBox(QCoreApplication::translate("TTextAnalyzeDialog", "Descriptions"), this);
    code_ = MakeControl<QRadioButton>(descriptions, 125,
                                      QCoreApplication::translate("TTextAnalyzeDialog", "&Code"));
    shortText_ = MakeControl<QRadioButton>(
        descriptions, 126, QCoreApplication::translate("TTextAnalyzeDialog", "&Short"));
    longText_ = MakeControl<QRadioButton>(
        descriptions, 127, QCoreApplication::translate("TTextAnalyzeDialog", "&Long"));
    auto* descLayout = new QVBoxLayout(descriptions);
    for (QRadioButton* radio : {code_, shortText_, longText_})
        descLayout->addWidget(radio);
    descLayout->addStretch(1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(output, 3);
    groups->addWidget(descriptions, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups, 1);
    QPushButton* ok = tolkara::AddOkCancelRow(this, layout);
    connect(ok, &QPushButton::clicked, this, &TTextAnalyzeDialog::BNOkClicked);
    SetupWindow();
}

void TTextAnalyzeDialog::SetupWindow() {
    if (!analyzer_)
        return;
    formsInfo_->setChecked(analyzer_->ShowFormsInfo);
    statistics_->setChecked(analyzer_->ShowStatistics);
    unknownWords_->setChecked(analyzer_->ShowUnknownWords);
    mainForms_->setChecked(analyzer_->ShowMainForms);
    additionalInfo_->setChecked(analyzer_->ShowAdditionalInfo);
    switch (analyzer_->DescType) {
        case 1:
            shortText_->setChecked(true);
            break;
        case 2:
            longText_->setChecked(true);
            break;
        default:
            code_->setChecked(true);
            break;
    }
}

void TTextAnalyzeDialog::BNOkClicked() {
    if (analyzer_) {
        analyzer_->ShowFormsInfo = formsInfo_->isChecked();
        analyzer_->ShowStatistics = statistics_->isChecked();
        analyzer_->ShowUnknownWords = unknownWords_->isChecked();
        analyzer_->ShowMainForms = mainForms_->isChecked();
        analyzer_->ShowAdditionalInfo = additionalInfo_->isChecked();
        if (code_->isChecked())
            analyzer_->DescType = 0;
        else if (shortText_->isChecked())
            analyzer_->DescType = 1;
        else if (longText_->isChecked())
            analyzer_->DescType = 2;
    }
    accept();
}
