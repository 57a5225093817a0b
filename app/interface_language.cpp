/*
 * Installs translators for the program and for Qt's base texts. Each is named InterfaceLanguage,
 * so a later call can find the previous ones among the application's children, remove them and
 * delete them.
 */
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tolkara {

bool InstallInterfaceLanguage(QCoreApplication& app, const QLocale& locale) {
    // The translators live as long as the application; a second call replaces them.
    for (QTranslator* old : app.findChildren<QTranslator*>(QStringLiteral("InterfaceLanguage"))) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    auto install = [&app](QTranslator* translator) {
        translator->setObjectName(QStringLiteral("InterfaceLanguage"));
        QCoreApplication::installTranslator(translator);
    };
    auto* own = new QTranslator(&app);
    const bool found =
        own->load(locale, QStringLiteral("tolkara"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    // Without the program's translation, Qt's is not loaded either; the earlier translators have
    // already been removed at this point.
    if (!found) {
        delete own;
        return false;
    }
    install(own);
    auto* qt = new QTranslator(&app);
    // Qt's translation is optional: when it is missing the call still returns true.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt);
    else
        delete qt;
    return true;
}

}  // namespace tolkara
