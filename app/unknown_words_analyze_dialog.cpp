#include "app/unknown_words_analyze_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/unknown_words_analyzer.h"
#include "app/analyze_dialog_common.h"

using tolkara::MakeControl;

TUnknownWordsAnalyzeDialog::TUnknownWordsAnalyzeDialog(QWidget* parent,
                                                       UnknownWordsAnalyzer* analyzer)
    : QDialog(parent), analyzer_(analyzer) {
    setWindowTitle(QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "Options"));

    auto* search =
        new QGroupBox(QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "Search"), this);
    knownWords_ = MakeControl<QRadioButton>(
        search, 111, QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "&Known words"));
    unknownWords_ = MakeControl<QRadioButton>(
        search, 112, QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "&Unknown words"));
    mainFormsOnly_ = MakeControl<QCheckBox>(
        search, 113, QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "&Main forms only"));
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(knownWords_);
    // The check box belongs to the known words: it sits indented below them.
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(mainFormsOnly_);
    searchLayout->addLayout(indented);
    searchLayout->addWidget(unknownWords_);
    searchLayout->addStretch(1);

    auto* output =
        new QGroupBox(QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "Output"), this);
    sortWords_ = MakeControl<QCheckBox>(
        output, 114, QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "&Sort words"));
    lineNumbers_ = MakeControl<QCheckBox>(
        output, 115, QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "&Line numbers"));
    duplicatedWords_ = MakeControl<QCheckBox>(
        output, 116,
        QCoreApplication::translate("TUnknownWordsAnalyzeDialog", "&Duplicated words"));
    auto* outputLayout = new QVBoxLayout(output);
    for (QCheckBox* box : {sortWords_, lineNumbers_, duplicatedWords_})
        outputLayout->addWidget(box);
    outputLayout->addStretch(1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(search, 1);
    groups->addWidget(output, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups, 1);
    QPushButton* ok = tolkara::AddOkCancelRow(this, layout);
    connect(ok, &QPushButton::clicked, this, &TUnknownWordsAnalyzeDialog::BNOkClicked);
    connect(knownWords_, &QRadioButton::clicked, this,
            &TUnknownWordsAnalyzeDialog::BNKnowWordsClicked);
    connect(unknownWords_, &QRadioButton::clicked, this,
            &TUnknownWordsAnalyzeDialog::BNKnowWordsClicked);
    SetupWindow();
}

void TUnknownWordsAnalyzeDialog::SetupWindow() {
    if (analyzer_) {
        (analyzer_->KnownWords ? knownWords_ : unknownWords_)->setChecked(true);
        mainFormsOnly_->setChecked(analyzer_->MainFormsOnly);
        sortWords_->setChecked(analyzer_->SortWords);
        lineNumbers_->setChecked(analyzer_->OutputLineNumbers);
        duplicatedWords_->setChecked(analyzer_->OutputDuplicatedWords);
    }
    BNKnowWordsClicked();
}

void TUnknownWordsAnalyzeDialog::BNKnowWordsClicked() {
    mainFormsOnly_->setEnabled(knownWords_->isChecked());
}

void TUnknownWordsAnalyzeDialog::BNOkClicked() {
    if (analyzer_) {
        analyzer_->KnownWords = knownWords_->isChecked();
        analyzer_->MainFormsOnly = mainFormsOnly_->isChecked() && knownWords_->isChecked();
        analyzer_->SortWords = sortWords_->isChecked();
        analyzer_->OutputLineNumbers = lineNumbers_->isChecked();
        analyzer_->OutputDuplicatedWords = duplicatedWords_->isChecked();
    }
    accept();
}
