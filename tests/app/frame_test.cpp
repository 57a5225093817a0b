#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSplashScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <memory>

#include <sys/stat.h>

#include "app/about_dialog.h"
#include "app/app_resources.h"
#include "app/command_ids.h"
#include "app/dict_app.h"
#include "app/dict_frame.h"
#include "app/help_window.h"
#include "app/resource_id.h"
#include "app/splash.h"
#include "app_test_util.h"
#include "config/config_names.h"

namespace {

// Counts splash screens shown.
class SplashWatcher : public QObject {
  public:
    int shown = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<QSplashScreen*>(o))
            ++shown;
        return false;
    }
};

}  // namespace

class FrameTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { tolkara::InitAppResources(); }
    void init() {
        store_.Clear();
        Options::GetInstance().Reset();
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("splash");
        QTest::newRow("none") << QStringList{} << true;
        QTest::newRow("-q") << QStringList{"-q"} << false;
        QTest::newRow("/q") << QStringList{"/q"} << false;
        QTest::newRow("-Quiet") << QStringList{"-Quiet"} << false;
        QTest::newRow("/x/q") << QStringList{"/x/q"} << false;
        QTest::newRow("-x") << QStringList{"-x", "q"} << true;
        QTest::newRow("value") << QStringList{"-a=q"} << true;
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(bool, splash);
        TDictApp app(args);
        app.ProcessCmdLine(args);
        QCOMPARE(app.SplashAllowed(), splash);
    }

    void splashShownUnlessSuppressed_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("option");
        QTest::addColumn<int>("shown");
        QTest::newRow("allowed") << QStringList{} << true << 1;
        QTest::newRow("-q") << QStringList{"-q"} << true << 0;
        QTest::newRow("option off") << QStringList{} << false << 0;
    }
    void splashShownUnlessSuppressed() {
        QFETCH(QStringList, args);
        QFETCH(bool, option);
        QFETCH(int, shown);
        Options::GetInstance().SetShowSplash(option);
        std::string error;
        QVERIFY2(Options::GetInstance().Save(error), error.c_str());
        SplashWatcher watcher;
        qApp->installEventFilter(&watcher);
        auto app = std::make_unique<TDictApp>(args);
        app->InitInstance();
        qApp->removeEventFilter(&watcher);
        QCOMPARE(watcher.shown, shown);
        QVERIFY(_Splash == nullptr);
        app.reset();
    }

    void menuItemsAndCommands() {
        Options::GetInstance().SetShowAlphabet(false);
        auto app = std::make_unique<TDictApp>(QStringList{"-q"});
        app->InitInstance();
        TDictFrame* frame = app->GetMainWindow();
        QCOMPARE(frame->windowTitle(), QString("Tolkara"));

        struct Item {
            const char* menu;
            const char* text;
            int id;
        };
        const Item items[] = {
            {"&File", "Analy&ze...", 11851},
            {"&File", "E&xit", 24310},
            {"&View", "&Alphabetical list", 11862},
            {"&View", "&Statistics...", 11865},
            {"&Search", "Search &word", 11855},
            {"&Tools", "&Options...", 11873},
            {"&Tools", "&Font...", 11872},
            {"&Window", "&Cascade", 24361},
            {"&Window", "&Tile", 24362},
            {"&Window", "Arrange &icons", 24364},
            {"&Window", "C&lose all", 24365},
            {"&Help", "&Contents", 2001},
            {"&Help", "&Using help", 2002},
            {"&Help", "&About...", 2009},
        };
        QStringList titles;
        for (QAction* a : frame->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&View", "&Search", "&Tools", "&Window", "&Help"}));
        for (const Item& item : items) {
            QMenu* menu = frame->Menu(item.menu);
            QVERIFY(menu);
            QAction* action = frame->Action(item.id);
            QVERIFY2(action, item.text);
            QCOMPARE(action->text(), QString(item.text));
            QVERIFY(menu->actions().contains(action));
            QCOMPARE(action->objectName(), QString::number(item.id));
        }
        QCOMPARE(frame->Menu("&File")->menuAction()->statusTip(), QString("File operations"));
        QCOMPARE(frame->Action(CM_SEARCHWORD)->statusTip(),
                 QString("Search for word in the dictionary"));
        QCOMPARE(frame->Action(CM_EXIT)->statusTip(), QString("Quits Dictionary"));
        QVERIFY(frame->Action(CM_EXIT)->shortcuts().contains(QKeySequence("Alt+X")));
        QVERIFY(frame->Action(CM_EXIT)->shortcuts().contains(QKeySequence("Alt+F4")));

        // Commands without a handler are disabled; the rest follow their enablers.
        frame->UpdateCommands();
        QVERIFY(frame->Action(CM_HELPCONTENTS)->isEnabled());
        QVERIFY(frame->Action(CM_HELPUSING)->isEnabled());
        QVERIFY(frame->Action(CM_HELPABOUT)->isEnabled());
        QVERIFY(frame->Action(CM_OPTIONS)->isEnabled());
        QVERIFY(frame->Action(CM_FONT)->isEnabled());
        QVERIFY(frame->Action(CM_EXIT)->isEnabled());
        QVERIFY(!frame->Action(CM_CASCADECHILDREN)->isEnabled());  // no child windows
        // No dictionary: the dictionary commands are disabled, the list stays available.
        QVERIFY(!frame->Action(CM_SEARCHWORD)->isEnabled());
        QVERIFY(!frame->Action(CM_STATISTICS)->isEnabled());
        QVERIFY(!frame->Action(CM_FILEANALYZE)->isEnabled());
        QVERIFY(frame->Action(CM_VIEWALPHABETICALLIST)->isEnabled());

        // The toolbar: Analyze, Search word, a gap, About.
        QToolBar* bar = frame->ToolBar();
        QCOMPARE(bar->windowTitle(), QString("Toolbar"));
        QList<int> ids;
        for (QAction* a : bar->actions())
            ids << (a->objectName().isEmpty() ? 0 : a->objectName().toInt());
        QCOMPARE(ids, (QList<int>{11851, 11855, 0, 2009}));
        QVERIFY(!bar->actions().at(0)->icon().isNull());

        // The lock-key indicators.
        QCOMPARE(frame->Indicator(0)->text(), QString("CAPS"));
        QCOMPARE(frame->Indicator(1)->text(), QString("NUM"));
        QCOMPARE(frame->Indicator(2)->text(), QString("SCRL"));
        frame->UpdateLockKeys({true, false, true});
        QVERIFY(frame->Indicator(0)->isEnabled());
        QVERIFY(!frame->Indicator(1)->isEnabled());

        // About runs modally and closes with OK.
        bool sawAbout = false;
        tolkara::test::WhenModal<TDictAboutDlg>([&](TDictAboutDlg* d) {
            sawAbout = true;
            d->accept();
        });
        QVERIFY(frame->Dispatch(CM_HELPABOUT));
        QVERIFY(sawAbout);
        // A disabled command does not run.
        QVERIFY(!frame->Dispatch(CM_SEARCHWORD));

        // Alt+X closes the frame.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!frame->isVisible());
        app.reset();
    }

    void helpGuideAndDesktopKeys() {
        Options::GetInstance().SetShowAlphabet(false);
        auto app = std::make_unique<TDictApp>(QStringList{"-q"});
        app->InitInstance();
        TDictFrame* frame = app->GetMainWindow();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));

        // F1 opens the guide; it covers every part of the program and the stress sources.
        QCOMPARE(frame->Action(CM_HELPCONTENTS)->shortcut(), QKeySequence(Qt::Key_F1));
        QTest::keyClick(frame, Qt::Key_F1);
        auto* help = frame->findChild<THelpWindow*>();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        const QString guide = help->Browser()->toPlainText();
        for (const char* part : {"Searching", "The alphabetical list", "Options", "Analyses",
                                 "Stress marks and where they come from", "ударение проверено",
                                 "ударение по речник", "предполагаемо ударение",
                                 "словоформите проверени", "словоформите по проверения основен "
                                 "глагол", "словоформите по правописен речник"})
            QVERIFY2(guide.contains(QString::fromUtf8(part)), part);
        // Using help opens the same window at its own section; Escape closes it.
        QVERIFY(frame->Dispatch(CM_HELPUSING));
        QCOMPARE(frame->findChildren<THelpWindow*>().size(), 1);
        QCOMPARE(help->Browser()->source().fragment(), QString("using-help"));
        QVERIFY(QTest::qWaitForWindowActive(help));
        help->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());

        // Ctrl+W closes the active window, Ctrl+Q quits.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QVERIFY(frame->Dispatch(CM_VIEWALPHABETICALLIST));
        QPointer<QMdiSubWindow> child = frame->GetClientWindow()->activeSubWindow();
        QVERIFY(child && child->isVisible());
        QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!child || !child->isVisible());
        QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!frame->isVisible());
        app.reset();
    }

    void aboutNamesTheLicenceAndEveryDataSource() {
        TDictAboutDlg dialog(nullptr);
        const QString text = tolkara::FindControl<QLabel>(&dialog, 109)->text();
        for (const char* credit :
             {"GNU General Public License, version 2 or later", "hunspell-bg", "Anton Zinoviev",
              "(GPL-2)", "Wiktionary", "WikDict", "FreeDict", "CC BY-SA 3.0"})
            QVERIFY2(text.contains(QString::fromUtf8(credit)), credit);
    }

    void placementDefaultSavedAndRestored() {
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        {
            auto app = std::make_unique<TDictApp>(QStringList{"-q"});
            app->InitInstance();
            const tolkara::ConfigRect expected = tolkara::DefaultFramePlacement(
                {desktop.left(), desktop.top(), desktop.left() + desktop.width(),
                 desktop.top() + desktop.height()});
            const QRect g = app->GetMainWindow()->geometry();
            QCOMPARE(g, QRect(expected.left, expected.top, expected.Width(), expected.Height()));
            app->GetMainWindow()->setGeometry(-5, -7, 640, 480);  // partly past the edges
            QVERIFY(app->GetMainWindow()->close());
        }
        {
            TRegConfigFile file(_ConfigName);
            QCOMPARE(QString::fromStdString(file.ReadString("MainWindow", "Position", "")),
                     QString("L=-5,T=-7,W=640,H=480"));
            QCOMPARE(QString::fromStdString(file.ReadString("MainWindow", "Maximized", "")),
                     QString("no"));
        }
        auto app = std::make_unique<TDictApp>(QStringList{"-q"});
        app->InitInstance();
        QCOMPARE(app->GetMainWindow()->geometry(), QRect(-5, -7, 640, 480));
        QVERIFY(!app->GetMainWindow()->isMaximized());
        app->GetMainWindow()->close();
    }

    void maximizedFrameReopensMaximized() {
        {
            auto app = std::make_unique<TDictApp>(QStringList{"-q"});
            app->InitInstance();
            app->GetMainWindow()->setGeometry(20, 30, 700, 500);
            app->GetMainWindow()->close();
        }
        {
            auto app = std::make_unique<TDictApp>(QStringList{"-q"});
            app->InitInstance();
            TDictFrame* frame = app->GetMainWindow();
            frame->showMaximized();
            QTRY_VERIFY(frame->isMaximized());
            frame->close();
        }
        {
            TRegConfigFile file(_ConfigName);
            QVERIFY(file.ReadBool("MainWindow", "Maximized", false));
            // The last normal rectangle stays.
            QCOMPARE(file.ReadRect("MainWindow", "Position", tolkara::ConfigRect{}),
                     (tolkara::ConfigRect{20, 30, 720, 530}));
        }
        {
            auto app = std::make_unique<TDictApp>(QStringList{"-q"});
            app->InitInstance();
            QCOMPARE(app->ShowCmd(), int(TDictApp::SwMaximize));
            QTRY_VERIFY(app->GetMainWindow()->isMaximized());
            QCOMPARE(app->GetMainWindow()->normalGeometry(), QRect(20, 30, 700, 500));
            app->GetMainWindow()->close();
        }
        // A minimized start stays minimized, whatever was saved.
        auto app = std::make_unique<TDictApp>(QStringList{"-q"}, TDictApp::SwMinNoActive);
        app->InitInstance();
        QCOMPARE(app->ShowCmd(), int(TDictApp::SwMinNoActive));
        QVERIFY(!app->GetMainWindow()->isMaximized());
    }

    void minimizedFrameSavesNothing() {
        {
            TRegConfigFile file(_ConfigName);
            file.WriteRect("MainWindow", "Position", tolkara::ConfigRect{1, 2, 601, 402});
        }
        auto app = std::make_unique<TDictApp>(QStringList{"-q"});
        app->InitInstance();
        TDictFrame* frame = app->GetMainWindow();
        frame->setGeometry(50, 50, 300, 300);
        frame->showMinimized();
        QTRY_VERIFY(frame->isMinimized());
        frame->close();
        TRegConfigFile file(_ConfigName);
        QCOMPARE(file.ReadRect("MainWindow", "Position", tolkara::ConfigRect{}),
                 (tolkara::ConfigRect{1, 2, 601, 402}));
        QVERIFY(!file.HasValue("MainWindow", "Maximized"));
    }

    void optionsSavedWhenTheApplicationEnds() {
        {
            auto app = std::make_unique<TDictApp>(QStringList{"-q"});
            Options::GetInstance().SetShowAlphabet(false);
        }
        Options::GetInstance().Reset();
        Options::GetInstance().Load();
        QVERIFY(!Options::GetInstance().ShowAlphabet());
    }

    // Closing the frame saves the options and tells, while the frame is still on the
    // screen, when the store cannot take them.
    void closingWithAStoreThatCannotBeWrittenSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe.ini"
                              << "not a regular file";
        QTest::newRow("folder is a file") << "file/Tolkara.ini"
                                          << "the file cannot be written";
    }
    void closingWithAStoreThatCannotBeWrittenSaysSo() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString pipe = dir.filePath("pipe.ini");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        auto app = std::make_unique<TDictApp>(QStringList{"-q"});
        app->InitInstance();
        TDictFrame* frame = app->GetMainWindow();
        TRegConfigFile::SetFileName(dir.filePath(name));
        QString warning;
        bool frameShown = false;
        tolkara::test::WhenModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->text();
            frameShown = frame->isVisible();
            box->accept();
        });
        QVERIFY(frame->close());
        app.reset();
        TRegConfigFile::SetFileName(store_.FileName());
        QCOMPARE(warning, "Cannot save the settings\n" + dir.filePath(name) + ": " + reason);
        QVERIFY(frameShown);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

  private:
    tolkara::test::TempStore store_;
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
