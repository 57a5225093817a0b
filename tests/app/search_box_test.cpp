// The search box: focus keys, Enter, Esc, and reusing the window of a lemma shown already.
#include <QMessageBox>
#include <QTest>
#include <QToolBar>

#include "app/app_resources.h"
#include "app/search_box.h"
#include "dictionary_app_fixture.h"

using tolkara::test::U;
using tolkara::test::W;

class SearchBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { tolkara::InitAppResources(); }
    void init() { app_.Reset(); }
    void cleanup() { app_.Stop(); }

    void focusKeysTypingAndEnter() {
        app_.Start();
        TSearchBox* box = Box();
        QVERIFY(box->isEnabled());
        // The box sits on a toolbar of its own; the main toolbar keeps its buttons.
        QVERIFY(qobject_cast<QToolBar*>(box->parentWidget()) != app_.Frame()->ToolBar());
        app_.Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app_.Frame()));
        for (const Qt::Key key : {Qt::Key_F, Qt::Key_L}) {
            app_.Client()->setFocus();
            QVERIFY(!box->hasFocus());
            QTest::keyClick(app_.Frame(), key, Qt::ControlModifier);
            QVERIFY2(box->hasFocus(), "Ctrl+F and Ctrl+L focus the box");
        }
        tolkara::test::TypeText(box, U("думата"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(app_.ResultLists().size(), 1);
        QCOMPARE(app_.ResultChildren()[0]->windowTitle(), U("Paradigm - дума : съществително"));
        QCOMPARE(app_.Rows(app_.ResultLists()[0], 0).value(0), U("д|умата"));
        // The text stays, selected, so that the next word replaces it.
        QCOMPARE(box->selectedText(), U("думата"));
        tolkara::test::TypeText(box, U("дом"));
        QCOMPARE(box->text(), U("дом"));
        // Esc clears without searching.
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QString());
        QCOMPARE(app_.ResultLists().size(), 1);
        // Enter on an empty box does nothing.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(app_.ResultLists().size(), 1);
    }

    void aLemmaShownAlreadyBringsItsWindowForward() {
        app_.Start();
        Search(U("думи"));
        Search(U("дом"));
        QCOMPARE(app_.ResultLists().size(), 2);
        QMdiSubWindow* duma = app_.ResultChildren()[0];
        QVERIFY(app_.Client()->activeSubWindow() != duma);
        // Another form of the same lemma: the same window, on top, with the new found form.
        Search(U("думата"));
        QCOMPARE(app_.ResultLists().size(), 2);
        QCOMPARE(app_.Client()->activeSubWindow(), duma);
        QCOMPARE(app_.Rows(app_.ResultLists()[0], 0).value(0), U("д|умата"));
        // Homonyms: both new the first time, both reused the second; with one of them
        // closed, the other is reused while the closed one opens again.
        Search(U("коса"));
        QCOMPARE(app_.ResultLists().size(), 4);
        Search(U("коси"));
        QCOMPARE(app_.ResultLists().size(), 4);
        app_.ResultChildren()[3]->close();
        Search(U("коса"));
        QCOMPARE(app_.ResultLists().size(), 4);
        // The Search word command keeps opening new windows.
        app_.Client()->SearchWord(W("дом").c_str(), ShowWordFlags());
        QCOMPARE(app_.ResultLists().size(), 5);
    }

    void withoutADictionaryTheBoxIsDisabled() {
        tolkara::test::ResetEngine();
        tolkara::MemoryBlockProvider empty;
        TDictMDIClient::SetBlockProvider(&empty);
        TDictApp app(QStringList{"-q"});
        app.InitInstance();
        auto* box = app.GetMainWindow()->findChild<TSearchBox*>();
        QVERIFY(box);
        QVERIFY(!box->isEnabled());
        box->setText(U("дума"));
        QVERIFY(!box->Search());
    }

    void aCharacterOutsideTheCodePageIsRefused() {
        app_.Start();
        QString message;
        tolkara::test::WhenModal<QMessageBox>([&](QMessageBox* m) {
            message = m->text();
            m->accept();
        });
        Box()->setText(U("дума\u4E2D"));
        QVERIFY(!Box()->Search());
        QVERIFY2(message.contains(U("\u4E2D")), qPrintable(message));
        QCOMPARE(app_.ResultLists().size(), 0);
    }

  private:
    TSearchBox* Box() const { return app_.Frame()->findChild<TSearchBox*>(); }
    void Search(const QString& word) {
        Box()->setFocus();
        Box()->selectAll();
        tolkara::test::TypeText(Box(), word);
        QTest::keyClick(Box(), Qt::Key_Return);
    }

    tolkara::test::DictionaryApp app_;
};

QTEST_MAIN(SearchBoxTest)
#include "search_box_test.moc"
