#pragma once
// The Analyze command: choose a source, a destination and an analysis, run it behind
// the progress dialog and report a failure.
#include <QString>

#include "analysis/base_analyzer.h"

class AnalyzeInfo;
class QWidget;

namespace tolkara {

// Runs the whole command over `parent` (the dictionary window). Returns the analysis'
// result code, or -1 when the user cancelled the Analyze dialog.
int ExecuteAnalyzeCommand(QWidget* parent);

// The message for a result code ("Error" box), empty for a code that shows nothing.
QString AnalyzeErrorText(int code);
// The warning after a run that could not represent `count` characters.
QString LostCharactersText(unsigned long count);
// When the chosen analysis would read a UTF-8 source as a single-byte encoding, asks
// whether to read it as UTF-8 instead (and switches the analysis when the user agrees).
void OfferUtf8Source(QWidget* parent, AnalyzeInfo* entry, const char* source);

// The same with what the run reported: a failed write names the file and the reason.
QString AnalyzeErrorText(int code, const BaseAnalyzer::Outcome& outcome);

}  // namespace tolkara
