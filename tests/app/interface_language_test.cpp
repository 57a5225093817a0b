// The interface language: Bulgarian from a Bulgarian locale, English otherwise, with
// the English texts of the code as the fallback.
#include <QFile>
#include <QMenuBar>
#include <QTest>

#include "app/app_resources.h"
#include "app/command_ids.h"
#include "app/help_window.h"
#include "app/interface_language.h"
#include "dictionary_app_fixture.h"

using tolkara::test::U;
using tolkara::test::W;

namespace {

QStringList MenuTitles(TDictFrame* frame) {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions())
        titles << a->text();
    return titles;
}

}  // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { tolkara::InitAppResources(); }
    void init() { app_.Reset(); }
    void cleanup() {
        app_.Stop();
        tolkara::InstallInterfaceLanguage(*QCoreApplication::instance(), QLocale(QLocale::English));
    }

    void bulgarianOrEnglishByLocale() {
        struct Case {
            QLocale locale;
            bool translated;
            QStringList menus;
            QString statusTip;
            QString guide;
        } cases[] = {
            {QLocale(QLocale::Bulgarian, QLocale::Bulgaria),
             true,
             {U("&Файл"), U("&Изглед"), U("&Търсене"), U("&Инструменти"), U("&Прозорец"),
              U("&Помощ")},
             U("Търсене на дума в речника"),
             "qrc:/help/guide_bg.html"},
            {QLocale(QLocale::English, QLocale::UnitedStates),
             false,
             {"&File", "&View", "&Search", "&Tools", "&Window", "&Help"},
             "Search for word in the dictionary",
             "qrc:/help/guide.html"},
            // A language without a translation falls back to the English texts.
            {QLocale(QLocale::German, QLocale::Germany),
             false,
             {"&File", "&View", "&Search", "&Tools", "&Window", "&Help"},
             "Search for word in the dictionary",
             "qrc:/help/guide.html"},
        };
        for (const Case& c : cases) {
            QCOMPARE(tolkara::InstallInterfaceLanguage(*QCoreApplication::instance(), c.locale),
                     c.translated);
            app_.Start();
            QCOMPARE(MenuTitles(app_.Frame()), c.menus);
            QCOMPARE(app_.Frame()->Action(CM_SEARCHWORD)->statusTip(), c.statusTip);
            // The user guide comes in the same language.
            QCOMPARE(THelpWindow::GuideUrl(), c.guide);
            QVERIFY(QFile::exists(c.guide.mid(3)));
            app_.Stop();
        }
    }

    // Run by CTest under LANG=bg_BG.UTF-8 and LANG=en_US.UTF-8: the program's own choice
    // from the environment gives the File menu named in TOLKARA_EXPECTED_FILE_MENU.
    void languageOfTheEnvironment() {
        const QString expected = qEnvironmentVariable("TOLKARA_EXPECTED_FILE_MENU");
        if (expected.isEmpty())
            QSKIP("run by CTest with a locale");
        tolkara::InstallInterfaceLanguage(*QCoreApplication::instance());
        app_.Start();
        QCOMPARE(MenuTitles(app_.Frame()).value(0), expected);
    }

    void screenshotOfTheBulgarianInterface() {
        tolkara::InstallInterfaceLanguage(*QCoreApplication::instance(),
                                          QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
        app_.Start();
        app_.Frame()->resize(900, 560);
        app_.Frame()->show();
        app_.Client()->SearchWord(W("думата").c_str(), ShowWordFlags());
        QVERIFY(QTest::qWaitForWindowExposed(app_.Frame()));
        const QPixmap shot = app_.Frame()->grab();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QStringLiteral(TOLKARA_BG_SCREENSHOT_FILE)));
    }

  private:
    tolkara::test::DictionaryApp app_;
};

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
