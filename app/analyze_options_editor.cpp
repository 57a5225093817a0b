#include "app/analyze_options_editor.h"

#include "app/frequency_analyze_dialog.h"
#include "app/group_frequency_analyze_dialog.h"
#include "app/latin_cyr_conversion_dialog.h"
#include "app/text_analyze_dialog.h"
#include "app/unknown_words_analyze_dialog.h"

bool TAnalyzeOptionsEditor::EditTextAnalyzer(TextAnalyzer& analyzer) {
    TTextAnalyzeDialog dialog(parent_, &analyzer);
    return dialog.exec() == QDialog::Accepted;
}

bool TAnalyzeOptionsEditor::EditFreqAnalyzer(FreqAnalyzer& analyzer) {
    TFrequencyAnalyzeDialog dialog(parent_, &analyzer);
    return dialog.exec() == QDialog::Accepted;
}

bool TAnalyzeOptionsEditor::EditUnknownWordsAnalyzer(UnknownWordsAnalyzer& analyzer) {
    TUnknownWordsAnalyzeDialog dialog(parent_, &analyzer);
    return dialog.exec() == QDialog::Accepted;
}

bool TAnalyzeOptionsEditor::EditLatinCyrConversion(LatinCyrConversionOptions& analyzer) {
    TLatinCyrConversionDialog dialog(parent_, &analyzer);
    return dialog.exec() == QDialog::Accepted;
}

bool TAnalyzeOptionsEditor::EditGroupFreqAnalyzer(GroupFreqAnalyzer& analyzer) {
    TGroupFrequencyAnalyzeDialog dialog(parent_, &analyzer);
    return dialog.exec() == QDialog::Accepted;
}
