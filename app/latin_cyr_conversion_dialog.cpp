/*
 * Passes the base dialog the options' PromptUnknownWords flag to edit, or no flag when options is
 * null.
 */
#include "app/latin_cyr_conversion_dialog.h"

#include "analysis/latin_cyr_conversion.h"

TLatinCyrConversionDialog::TLatinCyrConversionDialog(QWidget* parent,
                                                     LatinCyrConversionOptions* options)
    : TPromptOptionDialog(parent, options ? &options->PromptUnknownWords : nullptr) {}
