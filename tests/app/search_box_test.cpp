// The search box: focus keys, Enter, Esc, and reusing the window of a lemma shown already.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/app_resources.h"
#include "app/dict_list_window.h"
#include "app/input_word_dialog.h"
#include "app/mem_combo_box.h"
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
        // The text stays, selected and with the focus, so that the next word replaces it.
        QCOMPARE(box->selectedText(), U("думата"));
        QVERIFY(box->hasFocus());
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

    void completionsAsTheUserTypes() {
        app_.Start();
        app_.Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app_.Frame()));
        TSearchBox* box = Box();
        box->setFocus();
        QAbstractItemView* popup = box->Completer()->popup();
        struct Case {
            const char* typed;
            QStringList offered;
        };
        const Case cases[] = {
            {"д", {U("дом"), U("домове"), U("дума"), U("думата"), U("думи")}},
            {"у", {U("дума"), U("думата"), U("думи")}},  // "ду" so far
            {"ма", {U("дума"), U("думата")}},
        };
        for (const Case& c : cases) {
            tolkara::test::TypeText(box, U(c.typed));
            QTRY_VERIFY(popup->isVisible());
            QCOMPARE(Offered(box), c.offered);
        }
        // Nothing begins so: the list goes away.
        tolkara::test::TypeText(box, U("щ"));
        QTRY_VERIFY(!popup->isVisible());
        // Latin letters and patterns are understood; a proper name keeps its capital.
        box->clear();
        for (const auto& [typed, offered] : std::vector<std::pair<QString, QStringList>>{
                 {U("dum"), {U("дума"), U("думата"), U("думи")}},
                 {U("*и"), {U("бели"), U("думи"), U("коси")}},
                 {U("д?м"), {U("дом")}},
                 {U("соф"), {U("София")}},
             }) {
            box->clear();
            tolkara::test::TypeText(box, typed);
            QTRY_VERIFY(popup->isVisible());
            QCOMPARE(Offered(box), offered);
        }
        // Down to a completion and Enter searches it, once.
        box->clear();
        tolkara::test::TypeText(box, U("дума"));
        QTRY_VERIFY(popup->isVisible());
        QSignalSpy searches(box, &QLineEdit::returnPressed);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(searches.count(), 1);
        QCOMPARE(box->text(), U("думата"));
        QCOMPARE(app_.ResultLists().size(), 1);
        QCOMPARE(app_.Rows(app_.ResultLists()[0], 0).value(0), U("д|умата"));
        // A click on a completion searches it too.
        box->clear();
        tolkara::test::TypeText(box, U("ко"));
        QTRY_VERIFY(popup->isVisible());
        const QModelIndex kosi = popup->model()->index(1, 0);
        QCOMPARE(kosi.data().toString(), U("коси"));
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(kosi).center());
        QCOMPARE(box->text(), U("коси"));
        QCOMPARE(app_.ResultLists().size(), 3);
    }

    void wordsSearchedBeforeAreOfferedOnDown() {
        app_.Start();
        Search(U("думата"));
        Search(U("дом"));
        Search(U("думата"));  // already there: keeps its place
        TSearchBox* box = Box();
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Down);
        QTRY_VERIFY(box->Completer()->popup()->isVisible());
        QCOMPARE(Offered(box), (QStringList{U("дом"), U("думата")}));
        // The Search word dialog offers them too.
        char buffer[513] = "";
        TInputWordDialog dialog(nullptr, buffer, 512);
        QCOMPARE(dialog.ComboBox()->count(), 2);
        QCOMPARE(dialog.ComboBox()->itemText(0), U("дом"));
    }

    void latinLettersAndStressMarksAreUnderstood() {
        app_.Start();
        Search(U("dumata"));
        QCOMPARE(app_.ResultLists().size(), 1);
        QCOMPARE(app_.Rows(app_.ResultLists()[0], 0).value(0), U("д|умата"));
        Search(U("ко́си"));  // a pasted stress mark
        QCOMPARE(app_.ResultLists().size(), 3);
        // The Search word command reads Latin letters too.
        app_.Client()->SearchWord("domove", ShowWordFlags());
        QCOMPARE(app_.ResultLists().size(), 4);
        QCOMPARE(app_.Rows(app_.ResultLists()[3], 0).value(0), U("дом|ове"));
    }

    // A row of the program's own copy of a result window (Ctrl+C), pasted back into the
    // box with its blanks and stress mark (Ctrl+V): Enter finds the word.
    void aFormCopiedFromAResultWindowIsFoundWhenPastedBack() {
        app_.Start();
        Search(U("думи"));
        QCOMPARE(app_.ResultLists().size(), 1);
        TDictListWindow* list = app_.ResultLists()[0];
        app_.Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app_.Frame()));
        list->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        const QString row =
            QGuiApplication::clipboard()->text().split('\n').filter(U("умата")).value(0);
        const QString form = row.left(row.indexOf(':'));  // as far as its description
        QCOMPARE(form, U("  д|умата "));
        app_.ResultChildren()[0]->close();
        QCOMPARE(app_.ResultLists().size(), 0);

        QGuiApplication::clipboard()->setText(form);
        Box()->setFocus();
        Box()->clear();
        QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Box()->text(), form);
        // A "Word not found" box is answered and remembered; the watch ends with the test.
        QString notFound;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&notFound] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                notFound = box->text();
                box->accept();
            }
        });
        watch.start(10);
        QTest::keyClick(Box(), Qt::Key_Return);
        QVERIFY2(notFound.isEmpty(), qPrintable(notFound));
        QCOMPARE(app_.ResultLists().size(), 1);
        QCOMPARE(app_.ResultChildren()[0]->windowTitle(), U("Paradigm - дума : съществително"));
    }

    void aWordNotFoundOffersSuggestions() {
        app_.Start();
        // A misspelling offers the forms close to it, a pattern its matches; picking one
        // opens it.
        struct Case {
            const char* typed;
            const char* pick;
            const char* firstRow;
        };
        const Case cases[] = {
            {"думмата", "думата", "д|умата"},
            {"д?м", "дом", "д|ом"},
        };
        for (const Case& c : cases) {
            QString title, text, informative;
            QStringList buttons;
            tolkara::test::WhenModal<QMessageBox>([&](QMessageBox* box) {
                title = box->windowTitle();
                text = box->text();
                informative = box->informativeText();
                QAbstractButton* pick = nullptr;
                for (QAbstractButton* b : box->buttons()) {
                    buttons << b->text();
                    if (b->text() == U(c.pick))
                        pick = b;
                }
                if (pick)
                    pick->click();
                else
                    box->accept();
            });
            app_.Client()->SearchWord(W(c.typed).c_str(), ShowWordFlags());
            QCOMPARE(title, QString("Word not found"));
            QCOMPARE(text, U(c.typed));
            QCOMPARE(informative, QString("Did you mean:"));
            QVERIFY2(buttons.contains(U(c.pick)), qPrintable(buttons.join(",")));
            QCOMPARE(app_.ResultLists().size(), 1);
            QCOMPARE(app_.Rows(app_.ResultLists()[0], 0).value(0), U(c.firstRow));
            app_.ResultChildren()[0]->close();
        }

        // Nothing close: the plain message with OK only.
        QString informative = "?";
        int buttons = 0;
        tolkara::test::WhenModal<QMessageBox>([&](QMessageBox* box) {
            informative = box->informativeText();
            buttons = static_cast<int>(box->buttons().size());
            box->accept();
        });
        Search(U("щщщщщщщ"));
        QCOMPARE(informative, QString());
        QCOMPARE(buttons, 1);
        QCOMPARE(app_.ResultLists().size(), 0);
    }

  private:
    static QStringList Offered(TSearchBox* box) {
        QStringList out;
        QAbstractItemModel* model = box->Completer()->completionModel();
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->index(i, 0).data().toString();
        return out;
    }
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
