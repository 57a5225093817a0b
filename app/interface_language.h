#pragma once
// The language of the interface: Bulgarian when the locale asks for it (LANG=bg_BG.UTF-8
// and the like), English, the texts in the code, otherwise.
#include <QLocale>

class QCoreApplication;

namespace tolkara {

// Installs the program's translation for `locale` into `app`, and Qt's own (its
// standard buttons and dialogs) when the system has it. True when the program's
// translation was found; English needs none and gives false.
bool InstallInterfaceLanguage(QCoreApplication& app, const QLocale& locale = QLocale::system());

}  // namespace tolkara
