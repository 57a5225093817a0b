#pragma once
// The display font: between the stored logical-font description and QFont.
#include <QFont>

#include "settings/log_font.h"

namespace tolkara {

// Heights are in pixels: negative is the character height, positive the cell height.
QFont FontFromLogFont(const LogFont& logFont);
LogFont LogFontFromFont(const QFont& font);

// The font the windows use when none was chosen: the classic "MS Sans Serif" request
// with character height 8, taken in points so that it stays readable on today's
// screens (the system substitutes its own sans-serif face).
QFont DefaultDisplayFont();

// The stored font of the options record, or the default.
QFont OptionsDisplayFont();

}  // namespace tolkara
