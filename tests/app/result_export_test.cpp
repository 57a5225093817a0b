// Copying, saving and printing a result window, driven by the keys a user presses.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "app/analyze_dialog.h"
#include "app/app_resources.h"
#include "app/result_export.h"
#include "dictionary_app_fixture.h"

using tolkara::test::U;
using tolkara::test::W;

namespace {

// Answers every file choice with one name.
struct FixedChooser : tolkara::FileChooser {
    bool Choose(QWidget*, const tolkara::FileChoiceRequest& request, QString& chosen) override {
        suggested = request.FileName;
        chosen = answer;
        return !answer.isEmpty();
    }
    QString answer, suggested;
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ResultExportTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { tolkara::InitAppResources(); }
    void init() {
        app_.Reset();
        app_.Start();
        app_.Client()->SearchWord(W("думи").c_str(), ShowWordFlags());
        QCOMPARE(app_.ResultLists().size(), 1);
        list_ = app_.ResultLists()[0];
        app_.Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app_.Frame()));
        list_->setFocus();
        list_->setCurrentItem(list_->topLevelItem(2));  // one row selected: still all rows
    }
    void cleanup() {
        tolkara::SetFileChooser(nullptr);
        app_.Stop();
    }

    void ctrlCCopiesTheWholeParadigm() {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(list_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kDumaText());
        // The same commands are in the context menu.
        QStringList texts;
        for (QAction* a : list_->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"&Copy", "&Save as...", "&Print..."}));
        QCOMPARE(list_->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void ctrlSSavesUtf8AndReplacesWholeFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath(U("дума.txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(5000, 'x'));  // longer than the result: nothing may remain
        }
        FixedChooser chooser;
        chooser.answer = path;
        tolkara::SetFileChooser(&chooser);
        QTest::keyClick(list_, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(chooser.suggested.endsWith(U("/дума.txt")), qPrintable(chooser.suggested));
        QCOMPARE(QString::fromUtf8(ReadAll(path)), kDumaText());
        // Written beside and renamed: no temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{U("дума.txt")});
    }

    void aFailedSaveIsReported() {
        FixedChooser chooser;
        chooser.answer = QStringLiteral("/no/such/folder/out.txt");
        tolkara::SetFileChooser(&chooser);
        QString title, text;
        tolkara::test::WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        QVERIFY(!tolkara::SaveResult(list_));
        QCOMPARE(title, QString("Error"));
        QVERIFY2(text.startsWith("Cannot save /no/such/folder/out.txt: "), qPrintable(text));
        QVERIFY(!QFile::exists(chooser.answer));
        // Cancelled in the dialog: nothing is written and nothing reported.
        chooser.answer.clear();
        QVERIFY(!tolkara::SaveResult(list_));
    }

    void printRendersToPdf() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("result.pdf");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        tolkara::PrintResult(list_, &printer);
        const QByteArray bytes = ReadAll(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.size() > 1000);
        // What goes to the printer: the title and every row, found forms in bold.
        const QString html = tolkara::ResultHtml(list_);
        QVERIFY(html.contains(U("<h3>Paradigm - дума : съществително</h3>")));
        QVERIFY(html.contains(U("<tr><td><b>д|уми</b></td><td>множествено число</td></tr>")));
        QVERIFY(html.contains(U("<tr><td>д|умата</td><td>чл.</td></tr>")));

        // Ctrl+P opens the print dialog; Cancel prints nothing.
        bool asked = false;
        tolkara::test::WhenModal<QPrintDialog>([&](QPrintDialog* d) {
            asked = true;
            d->reject();
        });
        QTest::keyClick(list_, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(asked);
    }

  private:
    static QString kDumaText() {
        return U(
            "Paradigm - дума : съществително\n"
            "* д|уми : множествено число\n"
            "  д|ума : ед.\n"
            "  д|уми : мн.\n"
            "  д|умата : чл.\n");
    }

    tolkara::test::DictionaryApp app_;
    TDictListWindow* list_ = nullptr;
};

QTEST_MAIN(ResultExportTest)
#include "result_export_test.moc"
