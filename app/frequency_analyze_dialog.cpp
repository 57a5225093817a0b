/*
 * Sets how a frequency analysis sorts its results: four radio buttons for the sort key and an
 * Ascending box. SetupWindow loads them from the analyzer's SortType and Ascending, and
 * BNOkClicked writes them back. The analyzer is not owned and may be null. With a null analyzer no
 * radio button is checked and OK only closes the dialog.
 */
#include "app/frequency_analyze_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/freq_analyzer.h"
#include "app/analyze_dialog_common.h"

using tolkara::MakeControl;

TFrequencyAnalyzeDialog::TFrequencyAnalyzeDialog(QWidget* parent, FreqAnalyzer* analyzer)
    : QDialog(parent), analyzer_(analyzer) {
    setWindowTitle(QCoreApplication::translate("TFrequencyAnalyzeDialog", "Options"));

    auto* sorting =
        new QGroupBox(QCoreApplication::translate("TFrequencyAnalyzeDialog", "Sorting"), this);
    noSorting_ = MakeControl<QRadioButton>(
        sorting, 101, QCoreApplication::translate("TFrequencyAnalyzeDialog", "&No sorting"));
    byWord_ = MakeControl<QRadioButton>(
        sorting, 102, QCoreApplication::translate("TFrequencyAnalyzeDialog", "Sort by &word"));
    byHits_ = MakeControl<QRadioButton>(
        sorting, 103, QCoreApplication::translate("TFrequencyAnalyzeDialog", "Sort by &hits"));
    byUniqueHits_ = MakeControl<QRadioButton>(
        sorting, 104,
        QCoreApplication::translate("TFrequencyAnalyzeDialog", "Sort by &unique hits"));
    ascending_ = MakeControl<QCheckBox>(
        sorting, 105, QCoreApplication::translate("TFrequencyAnalyzeDialog", "&Ascending"));
    auto* sortLayout = new QVBoxLayout(sorting);
    for (QRadioButton* radio : {noSorting_, byWord_, byHits_, byUniqueHits_})
        sortLayout->addWidget(radio);
    sortLayout->addSpacing(6);
    sortLayout->addWidget(ascending_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sorting, 1);
    // Only OK is connected here; it writes the choices before accepting.
    QPushButton* ok = tolkara::AddOkCancelRow(this, layout);
    connect(ok, &QPushButton::clicked, this, &TFrequencyAnalyzeDialog::BNOkClicked);
    // Must run after every control exists, since it sets their states.
    SetupWindow();
}

void TFrequencyAnalyzeDialog::SetupWindow() {
    // Without an analyzer the controls keep their unchecked defaults.
    if (!analyzer_)
        return;
    // Any SortType other than the three listed, NoSorting included, checks "No sorting".
    switch (analyzer_->SortType) {
        case FreqAnalyzer::ByWord:
            byWord_->setChecked(true);
            break;
        case FreqAnalyzer::ByHits:
            byHits_->setChecked(true);
            break;
        case FreqAnalyzer::ByUniqueHits:
            byUniqueHits_->setChecked(true);
            break;
        default:
            noSorting_->setChecked(true);
            break;
    }
    ascending_->setChecked(analyzer_->Ascending);
}

void TFrequencyAnalyzeDialog::BNOkClicked() {
    if (analyzer_) {
        // The checks run in button order; the last branch stores NoSorting for "No sorting" and
        // also when nothing is checked.
        if (byWord_->isChecked())
            analyzer_->SortType = FreqAnalyzer::ByWord;
        else if (byHits_->isChecked())
            analyzer_->SortType = FreqAnalyzer::ByHits;
        else if (byUniqueHits_->isChecked())
            analyzer_->SortType = FreqAnalyzer::ByUniqueHits;
        else
            analyzer_->SortType = FreqAnalyzer::NoSorting;
        analyzer_->Ascending = ascending_->isChecked();
    }
    // The dialog is accepted even with no analyzer, in which case nothing was written.
    accept();
}
