#pragma once
// The one warning for settings that could not be written out, shared by Options, the
// Analyze command and the way out of the program.
#include <string>

class QWidget;

namespace tolkara {

// "Cannot save the settings" and, on the next line, `error` ("file: reason").
void WarnSettingsNotSaved(QWidget* parent, const std::string& error);

}  // namespace tolkara
