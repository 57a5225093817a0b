#pragma once
// The option of the word group frequency: whether ambiguous words are put to the user.
#include "app/prompt_option_dialog.h"

class GroupFreqAnalyzer;

class TGroupFrequencyAnalyzeDialog : public TPromptOptionDialog {
    Q_OBJECT
  public:
    TGroupFrequencyAnalyzeDialog(QWidget* parent, GroupFreqAnalyzer* analyzer);
};
