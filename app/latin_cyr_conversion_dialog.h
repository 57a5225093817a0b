#pragma once
// The option of the Latin-to-Cyrillic conversion: whether words without exactly one
// known reading are put to the user.
#include "app/prompt_option_dialog.h"

class LatinCyrConversionOptions;

class TLatinCyrConversionDialog : public TPromptOptionDialog {
    Q_OBJECT
  public:
    TLatinCyrConversionDialog(QWidget* parent, LatinCyrConversionOptions* options);
};
