// The Analyze command driven as a user would: from the frame's command, through the
// Analyze dialog with a scripted file choice, to the result file and the messages.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <functional>
#include <memory>

#include "app/analyze_command.h"
#include "app/analyze_dialog.h"
#include "app/app_resources.h"
#include "app/command_ids.h"
#include "app/dict_app.h"
#include "app/dict_frame.h"
#include "app/dict_mdi_client.h"
#include "app/enter_word_dialog.h"
#include "app/frequency_analyze_dialog.h"
#include "app/resource_id.h"
#include "app/text_analyze_dialog.h"
#include "app_test_util.h"
#include "config/config_names.h"
#include "dictstore/block_provider.h"
#include "test_dictionary.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

using tolkara::FindControl;
using tolkara::test::WhenModal;

namespace {

// Hands out the scripted paths in order; cancels when they are spent.
class ScriptedChooser : public tolkara::FileChooser {
  public:
    bool Choose(QWidget*, const tolkara::FileChoiceRequest& request, QString& chosen) override {
        opens << request.Open;
        if (paths.isEmpty())
            return false;
        chosen = paths.takeFirst();
        return true;
    }
    QStringList paths;
    QList<bool> opens;
};

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray W(const char* utf8) {
    return QByteArray::fromStdString(tolkara::Utf8ToCp1251(utf8));
}

}  // namespace

class AnalyzeCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        tolkara::InitAppResources();
        container_ = tolkara::test::BuildTestDictionary();
    }
    void init() {
        store_.Clear();
        Options::GetInstance().Reset();
        tolkara::SetFileChooser(&chooser_);
        chooser_ = ScriptedChooser();
        Start();
        // The tests' files are in code page 1251 unless a test chooses a UTF-8 locale.
        std::setlocale(LC_CTYPE, "C");
    }
    void cleanup() {
        tolkara::SetFileChooser(nullptr);
        app_.reset();
        TDictMDIClient::SetBlockProvider(nullptr);
        tolkara::test::ResetEngine();
    }

    void textAnalysisThroughTheDialog() {
        const QString source = dir_.filePath("text.txt");
        const QString result = dir_.filePath("result.txt");
        WriteFile(source, W("Дума думи коса,\r\nзвук.\r\n"));
        chooser_.paths = {source, result};
        QString title;
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            title = d->windowTitle();
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            FindControl<QPushButton>(d, 1)->click();
        });
        Frame()->UpdateCommands();
        QVERIFY(Frame()->IsCommandEnabled(CM_FILEANALYZE));
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        QCOMPARE(title, QString("Analyze file"));
        QCOMPARE(chooser_.opens, (QList<bool>{true, false}));
        QCOMPARE(ReadFile(result), W("Дума (S) думи (P) коса (S),\r\nзвук (?).\r\n"));
        // The names and the choice are remembered for the next time.
        TRegConfigFile file(_AnalyzeConfigName);
        QCOMPARE(QString::fromStdString(file.ReadString("Analyze", "SourceFile0", "")), source);
        QCOMPARE(QString::fromStdString(file.ReadString("Analyze", "DestFile", "")), result);
        QCOMPARE(file.ReadInteger("Analyze", "Type", -1), 0);
        QVERIFY(file.ReadBool("TextAnalyze", "ShowFormsInfo", false));
    }

    void aUtf8SourceIsOfferedToBeReadAsUtf8() {
        const QString source = dir_.filePath("utf8.txt");
        const QString result = dir_.filePath("result.txt");
        WriteFile(source, "Дума думи.\r\n");
        chooser_.paths = {source, result};
        QString question;
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            WhenModal<QMessageBox>(
                [&](QMessageBox* box) {
                    question = box->text();
                    box->button(QMessageBox::Yes)->click();
                },
                d);
            FindControl<QPushButton>(d, 1)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        QCOMPARE(question, QString("The source file looks like UTF-8 text, but it is read as "
                                   "\"No conversion\".\nRead it as UTF-8?"));
        QCOMPARE(ReadFile(result), W("Дума (S) думи (P).\r\n"));
        TRegConfigFile file(_AnalyzeConfigName);
        QCOMPARE(file.ReadInteger("TextAnalyze", "InputConvType", -1), int(JConv::UTF8));
    }

    void aUtf8LocaleDefaultsToUtf8AndReportsLostCharacters() {
        if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
            QSKIP("no C.UTF-8 locale");
        const QString source = dir_.filePath("utf8.txt");
        const QString result = dir_.filePath("result.txt");
        WriteFile(source, "Дума \xD1\x9D caf\xC3\xA9.\n");
        chooser_.paths = {source, result};
        QString warning;
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            WhenModal<QMessageBox>(
                [&](QMessageBox* box) {
                    warning = box->windowTitle() + ": " + box->text();
                    box->accept();
                },
                d);
            FindControl<QPushButton>(d, 1)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        QCOMPARE(warning, "Warning: " + tolkara::LostCharactersText(2));
        QCOMPARE(ReadFile(result), QByteArray("Дума (S) ? caf?.\r\n"));
    }

    void settingsThatCannotBeSavedAreReported() {
        const QString source = dir_.filePath("ok.txt");
        const QString result = dir_.filePath("out.txt");
        WriteFile(source, W("дума\r\n"));
        TRegConfigFile::SetFileName(dir_.path());  // a folder cannot hold the settings
        chooser_.paths = {source, result};
        QString warning;
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            WhenModal<QMessageBox>(
                [&](QMessageBox* box) {
                    warning = box->windowTitle() + ": " + box->text();
                    box->accept();
                },
                d);
            FindControl<QPushButton>(d, 1)->click();
        });
        Frame()->Dispatch(CM_FILEANALYZE);
        TRegConfigFile::SetFileName(store_.FileName());
        QVERIFY2(warning.startsWith("Warning: Cannot save the settings\n" + dir_.path()),
                 qPrintable(warning));
        QCOMPARE(ReadFile(result), W("дума (S)\r\n"));  // the run itself goes on
    }

    void frequencyWithOptionsAndUtf8Output() {
        const QString source = dir_.filePath("freq.txt");
        const QString result = dir_.filePath("freq-result.txt");
        WriteFile(source, W("дом думи дума дом коса"));
        chooser_.paths = {source, result};
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            FindControl<QComboBox>(d, 105)->setCurrentIndex(1);
            auto* out = FindControl<QComboBox>(d, 108);
            out->setCurrentIndex(out->findText("UTF-8"));
            WhenModal<TFrequencyAnalyzeDialog>(
                [](TFrequencyAnalyzeDialog* o) {
                    FindControl<QRadioButton>(o, 102)->setChecked(true);  // by word
                    FindControl<QPushButton>(o, 1)->click();
                },
                d);
            FindControl<QPushButton>(d, 106)->click();
            FindControl<QPushButton>(d, 1)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        // By word, descending; the two homonyms of коса each get a hit.
        QCOMPARE(QString::fromUtf8(ReadFile(result)),
                 QString::fromUtf8("коса - N : 1 (0)\r\nкоса - N : 1 (0)\r\n"
                                   "дума - N : 2 (2)\r\nдом - N : 2 (2)\r\n"));
        TRegConfigFile file(_AnalyzeConfigName);
        QCOMPARE(file.ReadInteger("Analyze", "Type", -1), 1);
        QCOMPARE(file.ReadInteger("FrequencyAnalyze", "SortType", -1), 1);
        QCOMPARE(file.ReadInteger("FrequencyAnalyze", "OutputConvType", -1), 5);
    }

    void lineEndsSettingGivesLfResults() {
        const QString source = dir_.filePath("text.txt");
        const QString result = dir_.filePath("result-lf.txt");
        WriteFile(source, W("Дума думи коса,\r\nзвук.\r\n"));
        chooser_.paths = {source, result};
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            auto* ends = FindControl<QComboBox>(d, 109);
            QCOMPARE(ends->currentText(), QString("CR LF (Windows)"));
            ends->setCurrentIndex(ends->findText("LF (Unix)"));
            FindControl<QPushButton>(d, 1)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        QCOMPARE(ReadFile(result), W("Дума (S) думи (P) коса (S),\nзвук (?).\n"));
        // The choice is kept and shown the next time.
        QString shown;
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            shown = FindControl<QComboBox>(d, 109)->currentText();
            d->reject();
        });
        Frame()->Dispatch(CM_FILEANALYZE);
        QCOMPARE(shown, QString("LF (Unix)"));
    }

    void latinConversionPromptsWithTheWordDialog() {
        const QString source = dir_.filePath("latin.txt");
        const QString result = dir_.filePath("latin-result.txt");
        WriteFile(source, "Grad sofia i kosa.\r\n");
        chooser_.paths = {source, result};
        QStringList captions;
        std::function<void(TEnterWordDialog*)> answer = [&](TEnterWordDialog* w) {
            captions << w->windowTitle();
            FindControl<QPushButton>(w, captions.size() == 1 ? 207 : 205)->click();
            if (captions.size() < 2)
                WhenModal<TEnterWordDialog>(answer);  // the next question: this one is hidden now
        };
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            FindControl<QComboBox>(d, 105)->setCurrentIndex(3);
            WhenModal<QDialog>(
                [](QDialog* o) {
                    FindControl<QAbstractButton>(o, 131)->setChecked(true);
                    FindControl<QPushButton>(o, 1)->click();
                },
                d);
            FindControl<QPushButton>(d, 106)->click();
            WhenModal<TEnterWordDialog>(answer);
            FindControl<QPushButton>(d, 1)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        // Grad and i are unknown (ignored, kept as typed); sofia has one known reading;
        // kosa has one reading (коса) known as two lemmas: one suggestion.
        QCOMPARE(captions, (QStringList{"Unknown word", "Unknown word"}));
        QCOMPARE(ReadFile(result), "Grad " + W("софия") + " i " + W("коса") + ".\r\n");
    }

    void missingSourceShowsAnErrorAndKeepsTheDestination() {
        const QString result = dir_.filePath("out.txt");
        WriteFile(result, "precious");
        chooser_.paths = {dir_.filePath("no-such-file.txt"), result};
        QCOMPARE(RunExpectingMessage(), QString("Error: Cannot open source file"));
        QCOMPARE(ReadFile(result), QByteArray("precious"));
    }

    void aFailedWriteShowsTheFileAndTheReason() {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full");
        const QString source = dir_.filePath("ok.txt");
        WriteFile(source, W("дума\r\n"));
        chooser_.paths = {source, "/dev/full"};
        QCOMPARE(RunExpectingMessage(),
                 QString("Error: Cannot write destination file\n/dev/full: ") +
                     QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }

    void unwritableDestinationShowsAnError() {
        const QString source = dir_.filePath("ok.txt");
        WriteFile(source, W("дума\r\n"));
        chooser_.paths = {source, dir_.filePath("no-such-dir/out.txt")};
        QCOMPARE(RunExpectingMessage(), QString("Error: Cannot open destination file"));
        QVERIFY(!QFile::exists(dir_.filePath("no-such-dir")));
    }

    void settingsAreDroppedWhenTheDialogIsCancelled() {
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            WhenModal<TTextAnalyzeDialog>(
                [](TTextAnalyzeDialog* o) {
                    FindControl<QAbstractButton>(o, 122)->setChecked(true);
                    FindControl<QPushButton>(o, 1)->click();
                },
                d);
            FindControl<QPushButton>(d, 106)->click();
            FindControl<QPushButton>(d, 2)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        TRegConfigFile file(_AnalyzeConfigName);
        QVERIFY(!file.HasValue("TextAnalyze", "ShowStatistics"));
        QVERIFY(!file.HasValue("Analyze", "Type"));
    }

    void analyzeNeedsADictionary() {
        Frame()->UpdateCommands();
        QVERIFY(Frame()->IsCommandEnabled(CM_FILEANALYZE));
        app_.reset();
        tolkara::test::ResetEngine();
        tolkara::MemoryBlockProvider empty;
        TDictMDIClient::SetBlockProvider(&empty);
        app_ = std::make_unique<TDictApp>(QStringList{"-q"});
        app_->InitInstance();
        Frame()->UpdateCommands();
        QVERIFY(!Frame()->IsCommandEnabled(CM_FILEANALYZE));
        app_.reset();
    }

  private:
    void Start() {
        tolkara::test::ResetEngine();
        provider_ = tolkara::MemoryBlockProvider::FromContainer(container_);
        TDictMDIClient::SetBlockProvider(provider_.get());
        app_ = std::make_unique<TDictApp>(QStringList{"-q"});
        app_->InitInstance();
    }

    // Runs the command with the scripted choice; returns "caption: text" of the message.
    QString RunExpectingMessage() {
        QString seen;
        WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* d) {
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            WhenModal<QMessageBox>(
                [&](QMessageBox* box) {
                    seen = box->windowTitle() + ": " + box->text();
                    if (box->icon() != QMessageBox::Critical)
                        seen += " (wrong icon)";
                    box->accept();
                },
                d);
            FindControl<QPushButton>(d, 1)->click();
        });
        Frame()->Dispatch(CM_FILEANALYZE);
        return seen;
    }

    TDictFrame* Frame() const { return app_->GetMainWindow(); }

    tolkara::test::TempStore store_;
    QTemporaryDir dir_;
    std::string container_;
    ScriptedChooser chooser_;
    std::unique_ptr<tolkara::MemoryBlockProvider> provider_;
    std::unique_ptr<TDictApp> app_;
};

QTEST_MAIN(AnalyzeCommandTest)
#include "analyze_command_test.moc"
