#pragma once
// Choosing the encoding of text files honestly: what a fresh installation assumes, and
// whether a file that is about to be read as a single-byte encoding is really UTF-8.
#include <string>

#include "textio/jconv.h"

namespace tolkara {

// UTF-8 when the process' character locale (LC_CTYPE, as set by setlocale) is UTF-8,
// otherwise "No conversion" (code page 1251).
JConv::Type LocaleFileEncoding();

// True when the text is valid UTF-8 and holds at least one Cyrillic letter. Only the
// start of a long text is looked at; a sequence cut off at its end is not an error.
bool LooksLikeUtf8Cyrillic(const std::string& start, bool cutOff);

// True when `path` would be read as a single-byte encoding (anything but UTF-8) but
// its start looks like UTF-8 Cyrillic text.
bool ShouldReadAsUtf8(JConv::Type chosen, const char* path);

}  // namespace tolkara
