#pragma once
// The one crossing between the program's code page 1251 text and QString.
#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace tolkara {

// cp1251 text for the screen. With the accented display on, each of the 20 accented
// codes shows as its vowel followed by U+0301 COMBINING ACUTE ACCENT.
QString ToQString(std::string_view cp1251, bool accentedDisplay = false);

// QString to cp1251. Fails, leaving `out` alone, when a character cannot be written
// in code page 1251; *bad then holds the first such character.
bool FromQString(const QString& text, std::string& out, QString* bad = nullptr);

// A word the user typed or pasted, made ready for a search: stress marks (a combining
// acute or grave accent, the stress marker "|", and the vowels with a grave accent
// ѐ, ѝ) are taken out, the rest converted as FromQString does.
bool SearchWordFromInput(const QString& text, std::string& out, QString* bad = nullptr);

// The message shown when text cannot be converted.
QString UnsupportedCharacterMessage(const QString& bad);

// FromQString or SearchWordFromInput with the message box on failure.
bool InputToCp1251(QWidget* parent, const QString& text, std::string& out, bool forSearch);

}  // namespace tolkara
