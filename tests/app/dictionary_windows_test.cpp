#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <memory>

#include "app/alphabet_window.h"
#include "app/analyze_dialog.h"
#include "app/app_resources.h"
#include "app/command_ids.h"
#include "app/dict_app.h"
#include "app/dict_frame.h"
#include "app/dict_list_window.h"
#include "app/dict_mdi_child.h"
#include "app/dict_mdi_client.h"
#include "app/dict_word_list_window.h"
#include "app/font_convert.h"
#include "app/input_word_dialog.h"
#include "app/mem_combo_box.h"
#include "app/resource_id.h"
#include "app/text_analyze_dialog.h"
#include "app/text_convert.h"
#include "app_test_util.h"
#include "config/config_names.h"
#include "dictionary_app_fixture.h"
#include "dictstore/block_provider.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "test_dictionary.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

using tolkara::FindControl;
using tolkara::test::WhenModal;

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::string W(const char* utf8) {
    return tolkara::Utf8ToCp1251(utf8);
}

QStringList Rows(const TDictListWindow* list, int column) {
    QStringList rows;
    for (int i = 0; i < list->GetResultsCount(); ++i)
        rows << list->CellText(i, column).trimmed();
    return rows;
}

}  // namespace

class DictionaryWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        tolkara::InitAppResources();
        container_ = tolkara::test::BuildTestDictionary();
    }
    void init() {
        store_.Clear();
        Options::GetInstance().Reset();
    }
    void cleanup() {
        app_.reset();
        TDictMDIClient::SetBlockProvider(nullptr);
        tolkara::test::ResetEngine();
    }

    void loadingEnablesTheDictionaryCommands() {
        Start();
        QVERIFY(TreeDictionary::GetInstance()->HasNodes());
        Frame()->UpdateCommands();
        QVERIFY(Frame()->Action(CM_SEARCHWORD)->isEnabled());
        QVERIFY(Frame()->Action(CM_STATISTICS)->isEnabled());
        QString title, text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        QVERIFY(Frame()->Dispatch(CM_STATISTICS));
        QCOMPARE(title, QString("Statistics"));
        QCOMPARE(text, QString("Words: 8\nForms: 15\n"));
    }

    void searchWordShowsFoundFormsThenTheParadigm() {
        Start();
        WhenModal<TInputWordDialog>([](TInputWordDialog* d) {
            d->ComboBox()->setEditText(U("ду\u0301ми"));  // a pasted stress mark is ignored
            FindControl<QPushButton>(d, 1)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_SEARCHWORD));
        const QList<TDictListWindow*> lists = ResultLists();
        QCOMPARE(lists.size(), 1);
        QCOMPARE(TitleOf(lists[0]), U("Paradigm - дума : съществително"));
        // The found form in long descriptions, then the paradigm in short ones.
        QCOMPARE(Rows(lists[0], 0),
                 (QStringList{U("д|уми"), U("д|ума"), U("д|уми"), U("д|умата")}));
        QCOMPARE(Rows(lists[0], 1),
                 (QStringList{U("множествено число"), U("ед."), U("мн."), U("чл.")}));
        // The alphabetical list moved to the lemma without searching again.
        TAlphabetWindow* alphabet = Client()->GetAlphabeticalList(0);
        QVERIFY(alphabet);
        QCOMPARE(alphabet->Tabs()->tabText(alphabet->Tabs()->currentIndex()), U("д"));
        const int row = alphabet->WordList()->GetSelRow();
        QCOMPARE(alphabet->WordList()->CellText(row, 0), U("дума"));
        QCOMPARE(ResultLists().size(), 1);
    }

    void homonymsOpenCascadedWindows() {
        Start();
        Client()->SearchWord(W("коса").c_str(), ShowWordFlags());
        const QList<QMdiSubWindow*> children = ResultChildren();
        QCOMPARE(children.size(), 2);
        const QPoint step = children[1]->pos() - children[0]->pos();
        QVERIFY(step.x() > 0);
        QCOMPARE(step.x(), step.y());
        QCOMPARE(children[0]->pos(), QPoint(374, 0));
        // The last one is on top; the rows tell the two lemmas apart by their stress.
        QCOMPARE(Client()->activeSubWindow(), children[1]);
        QCOMPARE(Rows(ListOf(children[0]), 0).value(0), U("кос|а"));
        QCOMPARE(Rows(ListOf(children[1]), 0).value(0), U("к|оса"));
        // Cascaded windows do not save their position.
        Client()->closeAllSubWindows();
        TRegConfigFile file(_ConfigName);
        QVERIFY(!file.HasValue("Child10", "Position"));
        QVERIFY(file.HasValue("Child3", "Position"));
    }

    // The window title and the alphabetical list show a proper name as it is written,
    // whatever case was typed.
    void properNameKeepsItsCapital() {
        Start();
        Client()->SearchWord(W("софия").c_str(), ShowWordFlags());
        const QList<TDictListWindow*> lists = ResultLists();
        QCOMPARE(lists.size(), 1);
        QCOMPARE(TitleOf(lists[0]), U("Paradigm - София : съществително"));
        QCOMPARE(Rows(lists[0], 0), QStringList{U("Соф|ия")});
        TAlphabetWindow* alphabet = Client()->GetAlphabeticalList(0);
        QCOMPARE(alphabet->Tabs()->tabText(alphabet->Tabs()->currentIndex()), U("с"));
        const int row = alphabet->WordList()->GetSelRow();
        QCOMPARE(alphabet->WordList()->CellText(row, 0), U("София"));
    }

    // A dictionary that keeps its letters in the DOS layout shows the same Cyrillic in
    // the window titles, the letter tabs and the list as one in the Windows layout.
    void dosLayoutDictionaryShowsCyrillic() {
        tolkara::test::ResetEngine();
        TreeDictionary& d = *TreeDictionary::GetInstance();
        d.SetAlphabetBase(0x80);
        auto dos = [](const char* utf8) {
            std::string text = tolkara::Utf8ToCp1251(utf8);
            TranslateString(text.data(), 0x80);
            return text;
        };
        tolkara::test::FormSpec form;
        form.ending = dos("я");
        form.main = true;
        tolkara::test::AddLemma(dos("софи"), {form}, 0xFF, true);
        const std::string windows = container_;
        container_ = tolkara::test::WriteContainer(d, 0x3F, 0x80);
        Start();
        container_ = windows;
        Client()->SearchWord(W("софия").c_str(), ShowWordFlags());
        const QList<TDictListWindow*> lists = ResultLists();
        QCOMPARE(lists.size(), 1);
        QCOMPARE(TitleOf(lists[0]), U("Paradigm - София : "));  // no word description
        QCOMPARE(Rows(lists[0], 0), QStringList{U("София")});
        TAlphabetWindow* alphabet = Client()->GetAlphabeticalList(0);
        QCOMPARE(alphabet->Tabs()->tabText(alphabet->Tabs()->currentIndex()), U("с"));
        QCOMPARE(ChildOf(alphabet)->windowTitle(), U("Alphabetical list: с - 1 words"));
        QCOMPARE(Rows(alphabet->WordList(), 0), QStringList{U("София")});
    }

    void wordNotFound() {
        Start();
        QString title, text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        Client()->SearchWord(W("дъжд").c_str(), ShowWordFlags());
        QCOMPARE(title, QString("Word not found"));
        QCOMPARE(text, U("дъжд"));
        QCOMPARE(ResultLists().size(), 0);
    }

    void alphabeticalList() {
        Start();
        TAlphabetWindow* alphabet = Client()->GetAlphabeticalList(0);
        QVERIFY(alphabet);  // opened at start-up by the option
        // One tab per first-level letter, in the order of the tree.
        QStringList expected;
        RecurseInfo info(true);
        for (Node* n = TreeDictionary::GetInstance()->GetRoot()->GetSubNode(&info); n;
             n = n->GetNextNode(&info))
            expected << tolkara::ToQString(
                std::string(1, static_cast<LetterNode*>(n)->GetLetter()));
        QStringList tabs;
        for (int i = 0; i < alphabet->Tabs()->count(); ++i)
            tabs << alphabet->Tabs()->tabText(i);
        QCOMPARE(tabs, expected);
        QCOMPARE(tabs.size(), 4);

        SelectTab(alphabet, U("б"));
        QCOMPARE(ChildOf(alphabet)->windowTitle(), U("Alphabetical list: б - 1 words"));
        TDictWordListWindow* words = alphabet->WordList();
        QCOMPARE(Rows(words, 0), QStringList{U("бял")});  // бели has no main form
        QCOMPARE(Rows(words, 1), QStringList{U("прил.")});
        QCOMPARE(Rows(words, 2), QStringList{U("цвят")});
        SelectTab(alphabet, U("с"));
        // A capital lemma, and a lemma listed with its "+" information.
        QCOMPARE(Rows(words, 0), (QStringList{U("смея се"), U("София")}));
        // Picking it searches only the part before the blank.
        words->setCurrentItem(words->topLevelItem(0));
        QCOMPARE(ResultLists().size(), 1);
        QVERIFY(TitleOf(ResultLists()[0]).startsWith(U("Paradigm - смея ")));
        QCOMPARE(Rows(ResultLists()[0], 0).value(0), U("сме|я"));
        for (QMdiSubWindow* w : ResultChildren())
            w->close();
        QCOMPARE(ResultLists().size(), 0);

        // Picking a lemma fills a result window with that lemma's main forms only; the
        // next pick reuses the window.
        SelectTab(alphabet, U("к"));
        QCOMPARE(words->GetResultsCount(), 2);
        words->setCurrentItem(words->topLevelItem(1));
        QCOMPARE(ResultLists().size(), 1);
        QCOMPARE(Rows(ResultLists()[0], 0).value(0), U("к|оса"));
        words->setCurrentItem(words->topLevelItem(0));
        QCOMPARE(ResultLists().size(), 1);
        QCOMPARE(Rows(ResultLists()[0], 0).value(0), U("кос|а"));
        // The list keeps the keyboard while the user moves through it.
        QCOMPARE(Client()->activeSubWindow()->widget(), static_cast<QWidget*>(alphabet));

        // A search for a word of another letter switches the tab.
        Client()->SearchWord(W("дом").c_str(), ShowWordFlags());
        QCOMPARE(alphabet->Tabs()->tabText(alphabet->Tabs()->currentIndex()), U("д"));
        QCOMPARE(words->CellText(words->GetSelRow(), 0), U("дом"));
    }

    void withoutADictionaryTheListShowsOneQuestionMark() {
        tolkara::test::ResetEngine();
        tolkara::MemoryBlockProvider empty;
        TDictMDIClient::SetBlockProvider(&empty);
        app_ = std::make_unique<TDictApp>(QStringList{"-q"});
        app_->InitInstance();
        TAlphabetWindow* alphabet = Client()->GetAlphabeticalList(0);
        QVERIFY(alphabet);
        QCOMPARE(alphabet->Tabs()->count(), 1);
        QCOMPARE(alphabet->Tabs()->tabText(0), QString("?"));
        QCOMPARE(alphabet->WordList()->GetResultsCount(), 0);
        QVERIFY(!Frame()->IsCommandEnabled(CM_SEARCHWORD));
        app_.reset();
    }

    void displayOptions() {
        Options::GetInstance().SetGenerateForms(false);
        Options::GetInstance().SetAccentedFont(true);
        Start();
        Client()->SearchWord(W("думата").c_str(), ShowWordFlags());
        const QList<TDictListWindow*> lists = ResultLists();
        QCOMPARE(lists.size(), 1);
        // Only the found form, its stress shown with a combining acute accent.
        QCOMPARE(Rows(lists[0], 0), QStringList{U("ду\u0301мата")});
        // The accented codes stay inside; the word list turns them back for a search.
        QCOMPARE(lists[0]->GetResultLine(0), W("д") + "\xB2" + W("мата "));
    }

    void positionsAndColumnWidthsPersist() {
        Options::GetInstance().SetShowAlphabet(false);
        Start();
        Client()->SearchWord(W("дом").c_str(), ShowWordFlags());
        QCOMPARE(ResultChildren().size(), 1);
        ResultChildren()[0]->setGeometry(30, 40, 300, 200);
        ResultLists()[0]->setColumnWidth(0, 155);
        Frame()->close();
        app_.reset();
        {
            TRegConfigFile file(_ConfigName);
            QCOMPARE(QString::fromStdString(file.ReadString("Child10", "Position", "")),
                     QString("L=30,T=40,W=300,H=200"));
            QCOMPARE(file.ReadInteger("ListWindow", "Column00", 0), 155);
        }
        Start();
        Client()->SearchWord(W("дом").c_str(), ShowWordFlags());
        QCOMPARE(ResultChildren()[0]->geometry(), QRect(30, 40, 300, 200));
        QCOMPARE(ResultLists()[0]->columnWidth(0), 155);
    }

    void fontGoesToTheAlphabetAndTheFirstResultWindow() {
        Start();
        Client()->SearchWord(W("коса").c_str(), ShowWordFlags());
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(23);
        Client()->ChangeFont(font);
        QCOMPARE(Client()->GetAlphabeticalList(0)->WordList()->font().pixelSize(), 23);
        const QList<TDictListWindow*> lists = ResultLists();
        QCOMPARE(lists[0]->font().pixelSize(), 23);
        QVERIFY(lists[1]->font().pixelSize() != 23);
    }

    void analyzeDialogOnAFirstStart() {
        Start();
        WhenModal<TAnalyzeDialog>([](TAnalyzeDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Analyze file"));
            auto* type = FindControl<QComboBox>(d, 105);
            QCOMPARE(type->count(), 6);
            QCOMPARE(type->currentText(), QString("Text analysis"));
            QCOMPARE(FindControl<QComboBox>(d, 107)->currentText(), QString("No conversion"));
            QCOMPARE(FindControl<QComboBox>(d, 108)->currentText(), QString("No conversion"));
            auto* source = FindControl<QComboBox>(d, 101);
            QVERIFY(source->currentText().isEmpty());
            QCOMPARE(source->count(), 10);
            // All word forms has no settings; the Latin conversion fixes its encodings.
            type->setCurrentIndex(5);
            QVERIFY(!FindControl<QPushButton>(d, 106)->isEnabled());
            type->setCurrentIndex(3);
            QVERIFY(FindControl<QPushButton>(d, 106)->isEnabled());
            QVERIFY(!FindControl<QComboBox>(d, 107)->isEnabled());
            QVERIFY(!FindControl<QComboBox>(d, 108)->isEnabled());
            FindControl<QPushButton>(d, 2)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        TRegConfigFile file(_AnalyzeConfigName);
        QVERIFY(!file.HasValue("Analyze", "Type"));  // Cancel saves nothing
    }

    void analyzeRunsTheChosenAnalysis() {
        Start();
        QTemporaryDir dir;
        const QString source = dir.filePath(U("текст.txt"));
        const QString result = dir.filePath("forms.txt");
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(W("Думата е дума.\r\n").c_str());
        }
        // The file choice is scripted: Browse answers with these names.
        struct Chooser : tolkara::FileChooser {
            bool Choose(QWidget*, const tolkara::FileChoiceRequest& request,
                        QString& chosen) override {
                chosen = request.Open ? source : result;
                return true;
            }
            QString source, result;
        } chooser;
        chooser.source = source;
        chooser.result = result;
        tolkara::SetFileChooser(&chooser);
        WhenModal<TAnalyzeDialog>([](TAnalyzeDialog* d) {
            FindControl<QPushButton>(d, 102)->click();
            FindControl<QPushButton>(d, 104)->click();
            FindControl<QComboBox>(d, 105)->setCurrentIndex(5);  // All word forms
            FindControl<QComboBox>(d, 108)->setCurrentIndex(4);  // UTF-8
            FindControl<QPushButton>(d, 1)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        tolkara::SetFileChooser(nullptr);
        QFile out(result);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(out.readAll());
        QVERIFY2(text.contains(U("думата")), qPrintable(text));
        QVERIFY2(text.contains(U("думи")), qPrintable(text));

        TRegConfigFile file(_AnalyzeConfigName);
        QCOMPARE(file.ReadInteger("Analyze", "Type", 0), 5);
        QCOMPARE(tolkara::ToQString(file.ReadString("Analyze", "SourceFile0", "")), source);
        QCOMPARE(tolkara::ToQString(file.ReadString("Analyze", "DestFile", "")), result);
    }

    void analyzeHistoryAndErrors() {
        Start();
        {
            TRegConfigFile file(_AnalyzeConfigName);
            for (int i = 0; i < 10; ++i)
                file.WriteString("Analyze", "SourceFile" + std::to_string(i),
                                 "/old/" + std::to_string(i));
        }
        const QString destination = QDir::temp().filePath("tolkara-analyze-test.txt");
        QString title, text;
        auto runWith = [&](const QString& name) {
            WhenModal<TAnalyzeDialog>([name, destination](TAnalyzeDialog* d) {
                FindControl<QComboBox>(d, 101)->setEditText(name);
                FindControl<QComboBox>(d, 103)->setEditText(destination);
                FindControl<QPushButton>(d, 1)->click();
            });
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            });
            QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        };
        // A new name becomes entry 0; entry 8 moves to 9.
        runWith("/missing/new.txt");
        QCOMPARE(title, QString("Error"));
        QCOMPARE(text, QString("Cannot open source file"));
        {
            TRegConfigFile file(_AnalyzeConfigName);
            QCOMPARE(QString::fromStdString(file.ReadString("Analyze", "SourceFile0", "")),
                     QString("/missing/new.txt"));
            QCOMPARE(QString::fromStdString(file.ReadString("Analyze", "SourceFile9", "")),
                     QString("/old/8"));
        }
        // A name already in the history keeps the order but becomes the last name.
        runWith("/old/3");
        {
            TRegConfigFile file(_AnalyzeConfigName);
            QCOMPARE(QString::fromStdString(file.ReadString("Analyze", "SourceFile", "")),
                     QString("/old/3"));
            QCOMPARE(QString::fromStdString(file.ReadString("Analyze", "SourceFile0", "")),
                     QString("/missing/new.txt"));
            QCOMPARE(QString::fromStdString(file.ReadString("Analyze", "SourceFile4", "")),
                     QString("/old/3"));
        }
        // A destination in a folder that does not exist.
        title.clear();
        QTemporaryDir dir;
        const QString readable = dir.filePath("source.txt");
        {
            QFile f(readable);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(W("дума\r\n").c_str());
        }
        WhenModal<TAnalyzeDialog>([readable](TAnalyzeDialog* d) {
            FindControl<QComboBox>(d, 101)->setEditText(readable);
            FindControl<QComboBox>(d, 103)->setEditText("/no/such/folder/out.txt");
            FindControl<QPushButton>(d, 1)->click();
        });
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->accept();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        QCOMPARE(text, QString("Cannot open destination file"));
        QFile::remove(destination);
    }

    void analysisSettingsAbandonedWithCancel() {
        Start();
        WhenModal<TAnalyzeDialog>([](TAnalyzeDialog* d) {
            FindControl<QComboBox>(d, 105)->setCurrentIndex(0);
            WhenModal<TTextAnalyzeDialog>([d](TTextAnalyzeDialog* options) {
                FindControl<QCheckBox>(options, 122)->setChecked(true);
                FindControl<QPushButton>(options, 1)->click();
                WhenModal<TAnalyzeDialog>(
                    [](TAnalyzeDialog* again) { FindControl<QPushButton>(again, 2)->click(); });
            });
            FindControl<QPushButton>(d, 106)->click();
        });
        QVERIFY(Frame()->Dispatch(CM_FILEANALYZE));
        TRegConfigFile file(_AnalyzeConfigName);
        QVERIFY(!file.HasValue("TextAnalyze", "ShowStatistics"));
    }

    void screenshotOfTheMainWindow() {
        // A picture of the program at work, kept as a build artefact.
        Options::GetInstance().SetAccentedFont(true);
        Start();
        Frame()->resize(1000, 640);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(9);
        Options::GetInstance().SetFont(tolkara::LogFontFromFont(font));
        Client()->FontChanged();
        Client()->SearchWord(W("думата").c_str(), ShowWordFlags());
        QTest::qWait(50);
        const QPixmap shot = Frame()->grab();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QStringLiteral(TOLKARA_SCREENSHOT_FILE)));
    }

  private:
    void Start(QStringList args = {"-q"}) {
        tolkara::test::ResetEngine();
        provider_ = tolkara::MemoryBlockProvider::FromContainer(container_);
        TDictMDIClient::SetBlockProvider(provider_.get());
        app_ = std::make_unique<TDictApp>(args);
        app_->InitInstance();
        // Files default to the locale's encoding: the tests' files are code page 1251.
        std::setlocale(LC_CTYPE, "C");
    }
    QList<QMdiSubWindow*> ResultChildren() const {
        return tolkara::test::ResultChildrenOf(Client());
    }
    QList<TDictListWindow*> ResultLists() const { return tolkara::test::ResultListsOf(Client()); }
    static TDictListWindow* ListOf(QMdiSubWindow* w) {
        return qobject_cast<TDictListWindow*>(w->widget());
    }
    static QMdiSubWindow* ChildOf(QWidget* view) {
        for (QWidget* w = view; w; w = w->parentWidget()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
                return sub;
        }
        return nullptr;
    }
    static QString TitleOf(QWidget* view) { return ChildOf(view)->windowTitle(); }
    static void SelectTab(TAlphabetWindow* alphabet, const QString& label) {
        for (int i = 0; i < alphabet->Tabs()->count(); ++i) {
            if (alphabet->Tabs()->tabText(i) == label)
                alphabet->Tabs()->setCurrentIndex(i);
        }
    }
    TDictFrame* Frame() const { return app_->GetMainWindow(); }
    TDictMDIClient* Client() const {
        return qobject_cast<TDictMDIClient*>(Frame()->GetClientWindow());
    }

    tolkara::test::TempStore store_;
    std::string container_;
    std::unique_ptr<tolkara::MemoryBlockProvider> provider_;
    std::unique_ptr<TDictApp> app_;
};

QTEST_MAIN(DictionaryWindowsTest)
#include "dictionary_windows_test.moc"
