/*
 * Passes the base dialog the analyzer's PromptUnknownWords flag to edit, or no flag at all when
 * the analyzer is null.
 */
#include "app/group_frequency_analyze_dialog.h"

#include "analysis/group_freq_analyzer.h"

TGroupFrequencyAnalyzeDialog::TGroupFrequencyAnalyzeDialog(QWidget* parent,
                                                           GroupFreqAnalyzer* analyzer)
    : TPromptOptionDialog(parent, analyzer ? &analyzer->PromptUnknownWords : nullptr) {}
