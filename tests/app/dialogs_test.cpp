#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplashScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "analysis/text_analyzer.h"
#include "analysis/unknown_words_analyzer.h"
#include "app/about_dialog.h"
#include "app/app_resources.h"
#include "app/dict_mdi_client.h"
#include "app/enter_word_dialog.h"
#include "app/input_word_dialog.h"
#include "app/mem_combo_box.h"
#include "app/option_pages.h"
#include "app/progress_dialog.h"
#include "app/resource_id.h"
#include "app/scrolling_bitmap.h"
#include "app/splash.h"
#include "app/text_analyze_dialog.h"
#include "app/unknown_words_analyze_dialog.h"
#include "app_test_util.h"
#include "config/config_names.h"
#include "settings/history_list.h"
#include "textutil/cp1251.h"

using tolkara::FindControl;
using tolkara::test::WhenModal;

namespace {

// Types a word into the input word dialog and presses a button (1 OK, 2 Cancel).
void TypeAndPress(const QString& word, int button) {
    WhenModal<TInputWordDialog>([word, button](TInputWordDialog* d) {
        d->ComboBox()->setEditText(word);
        FindControl<QPushButton>(d, button)->click();
    });
}

std::vector<std::string> StoredWords() {
    TRegConfigFile file(_ConfigName);
    return tolkara::LoadHistory(file, "InputWord");
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { tolkara::InitAppResources(); }
    void init() {
        store_.Clear();
        Options::GetInstance().Reset();
    }

    void progressDialog() {
        TProgressDialog dialog;
        auto* text = FindControl<QLabel>(&dialog, 101);
        auto* percent = FindControl<QLabel>(&dialog, 102);
        auto* bar = FindControl<QProgressBar>(&dialog, 103);
        QVERIFY(text && percent && bar);
        QCOMPARE(dialog.windowTitle(), QString("Progress"));
        QVERIFY(text->text().isEmpty());
        QCOMPARE(bar->maximum(), 100);

        Indicator& indicator = dialog;
        indicator.DisplayPercent(99.96);
        QCOMPARE(percent->text(), QString("100.0 %"));
        QCOMPARE(bar->value(), 99);
        indicator.DisplayPercent(150);
        QCOMPARE(percent->text(), QString("150.0 %"));
        QCOMPARE(bar->value(), 100);
        indicator.DisplayPercent(-3);
        QCOMPARE(bar->value(), 0);

        indicator.DisplayText(tolkara::Utf8ToCp1251("Възел 5 от 10").c_str());
        QCOMPARE(text->text(), QString::fromUtf8("Възел 5 от 10"));
        indicator.Begin(nullptr);
        QVERIFY(text->text().isEmpty());
        indicator.End("done");
        QCOMPARE(text->text(), QString("done"));
        indicator.SetHeading("Loading dictionary");
        QCOMPARE(dialog.windowTitle(), QString("Loading dictionary"));
        indicator.SetHeading(nullptr);
        QVERIFY(dialog.windowTitle().isEmpty());
    }

    void progressDialogSitsUnderTheSplash() {
        QSplashScreen splash(tolkara::SplashPicture());
        splash.move(100, 80);
        splash.show();
        _Splash = &splash;
        TProgressDialog dialog;
        dialog.show();
        const QRect s = splash.frameGeometry();
        QCOMPARE(dialog.frameGeometry().left(), s.left());
        QCOMPARE(dialog.frameGeometry().top(), s.bottom() + 1);
        QCOMPARE(dialog.width(), s.width());
        _Splash = nullptr;
    }

    void aboutDialog() {
        TDictAboutDlg dialog;
        QCOMPARE(dialog.windowTitle(), QString("Tolkara"));
        QCOMPARE(FindControl<QLabel>(&dialog, 101)->text(), QString("T o l k a r a"));
        QCOMPARE(FindControl<QLabel>(&dialog, 103)->text(), QString("Version 1.21"));
        QCOMPARE(
            FindControl<QLabel>(&dialog, 106)->text(),
            QString("Lexicography:\n\nComputational Linguistics:\n\nSoftware Implementation:"));
        QCOMPARE(FindControl<QLabel>(&dialog, 107)->text().count('\n'), 4);
        QVERIFY(FindControl<QPushButton>(&dialog, 1)->isDefault());
        TScrollingBitmap* logo = dialog.Logo();
        QCOMPARE(logo->Direction(), TScrollingBitmap::ScrollLeft);
        QCOMPARE(logo->Offset(), 0);
        for (int i = 0; i < logo->ImageSize().width(); ++i) {
            logo->EvTimer();
            QVERIFY(logo->Offset() >= 0 && logo->Offset() < 32);
        }
        QCOMPARE(logo->Offset(), 0);  // back at the start after w ticks
    }

    void scrollingDirections() {
        QWidget parent;
        TScrollingBitmap right(&parent, 1, ":/bitmaps/logo.svg", TScrollingBitmap::ScrollRight);
        QCOMPARE(right.Offset(), 32);
        right.EvTimer();
        QCOMPARE(right.Offset(), 31);
        for (int i = 0; i < 31; ++i)
            right.EvTimer();
        QCOMPARE(right.Offset(), 0);
        right.EvTimer();
        QCOMPARE(right.Offset(), 32);
        TScrollingBitmap up(&parent, 2, ":/bitmaps/logo.svg", TScrollingBitmap::ScrollUp);
        for (int i = 0; i < 31; ++i)
            up.EvTimer();
        QCOMPARE(up.Offset(), 31);
        up.EvTimer();
        QCOMPARE(up.Offset(), 0);
    }

    void inputWordOkCopiesTheWord() {
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        TInputWordDialog dialog(nullptr, buffer, sizeof buffer);
        auto* combo = FindControl<QComboBox>(&dialog, 101);
        QVERIFY(combo);
        QCOMPARE(combo->lineEdit()->maxLength(), 99);
        QCOMPARE(dialog.windowTitle(), QString("Input word"));
        TypeAndPress(QString::fromUtf8("глава\u0301та"), 1);  // stress mark pasted along
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // At most size - 1 bytes and the zero; the stress mark is gone.
        QCOMPARE(std::string(buffer), tolkara::Utf8ToCp1251("главата").substr(0, 7));
        // The store keeps the word without the mark, which its code page cannot hold.
        QCOMPARE(StoredWords(), std::vector<std::string>{tolkara::Utf8ToCp1251("главата")});
    }

    void inputWordRefusesCharactersOutsideTheCodePage() {
        char buffer[64] = "unchanged";
        TInputWordDialog dialog(nullptr, buffer, sizeof buffer);
        bool sawMessage = false;
        WhenModal<TInputWordDialog>([&](TInputWordDialog* d) {
            d->ComboBox()->setEditText(QString::fromUtf8("дума中"));
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                sawMessage = box->text().contains("U+4E2D");
                box->accept();
                // The dialog stays open; cancel it.
                WhenModal<TInputWordDialog>(
                    [](TInputWordDialog* d2) { FindControl<QPushButton>(d2, 2)->click(); });
            });
            FindControl<QPushButton>(d, 1)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(sawMessage);
        QCOMPARE(std::string(buffer), std::string("unchanged"));
    }

    void inputWordSearchesTheWordAsTyped() {
        {
            TRegConfigFile file(_ConfigName);
            tolkara::SaveHistory(file, "InputWord", {tolkara::Utf8ToCp1251("столове")});
        }
        char buffer[64] = {};
        TInputWordDialog dialog(nullptr, buffer, sizeof buffer);
        QString shown;
        WhenModal<TInputWordDialog>([&](TInputWordDialog* d) {
            QLineEdit* edit = d->ComboBox()->lineEdit();
            edit->setFocus();
            // A remembered word that begins with the typed one is offered, not filled in.
            tolkara::test::TypeText(edit, QString::fromUtf8("стол"));
            shown = d->ComboBox()->currentText();
            FindControl<QPushButton>(d, 1)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(shown, QString::fromUtf8("стол"));
        QCOMPARE(std::string(buffer), tolkara::Utf8ToCp1251("стол"));
    }

    void inputWordHistory() {
        char buffer[513];
        // A word typed and then cancelled is still remembered.
        {
            TInputWordDialog dialog(nullptr, buffer, 512);
            TypeAndPress(QString::fromUtf8("дума"), 2);
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        }
        QCOMPARE(StoredWords(), std::vector<std::string>{tolkara::Utf8ToCp1251("дума")});
        // 26 distinct words: the oldest drops out of the store.
        for (int i = 1; i <= 25; ++i) {
            TInputWordDialog dialog(nullptr, buffer, 512);
            TypeAndPress(QStringLiteral("w%1").arg(i), 1);
            dialog.exec();
        }
        std::vector<std::string> words = StoredWords();
        QCOMPARE(int(words.size()), 25);
        QCOMPARE(QString::fromStdString(words.front()), QString("w25"));
        QCOMPARE(QString::fromStdString(words.back()), QString("w1"));
        // A word typed again keeps its place.
        {
            TInputWordDialog dialog(nullptr, buffer, 512);
            QCOMPARE(dialog.ComboBox()->count(), 25);
            QCOMPARE(dialog.ComboBox()->itemText(0), QString("w25"));
            TypeAndPress(QStringLiteral("w10"), 1);
            dialog.exec();
            QCOMPARE(std::string(buffer), std::string("w10"));
        }
        words = StoredWords();
        QCOMPARE(QString::fromStdString(words.front()), QString("w25"));
        QCOMPARE(QString::fromStdString(words[15]), QString("w10"));
    }

    void optionsCancelRestoresTheRecord() {
        Options& o = Options::GetInstance();
        o.SetGeneratedFlags(o.GeneratedFlags() | Options::kCodes);
        const auto before = o.Bytes();
        TDictMDIClient client;
        WhenModal<TPropertySheet>([](TPropertySheet* sheet) {
            QCOMPARE(sheet->windowTitle(), QString("Options"));
            QCOMPARE(sheet->Tabs()->count(), 3);
            QCOMPARE(sheet->Tabs()->tabText(0), QString("General"));
            QCOMPARE(sheet->Tabs()->tabText(1), QString("Found forms"));
            QCOMPARE(sheet->Tabs()->tabText(2), QString("Generated forms"));
            FindControl<QCheckBox>(sheet, 102)->setChecked(false);  // splash
            sheet->Tabs()->setCurrentIndex(1);
            FindControl<QCheckBox>(sheet, 121)->setChecked(true);     // word description
            FindControl<QRadioButton>(sheet, 126)->setChecked(true);  // short
            FindControl<QPushButton>(sheet, 2)->click();
        });
        client.CmOptions();
        QCOMPARE(o.Bytes(), before);
    }

    // A store that cannot be written (its folder is a file): Cancel still gives back
    // the record as it was, and OK says that the settings were not saved.
    void optionsWithAStoreThatCannotBeWritten() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TRegConfigFile::SetFileName(dir.filePath("file/Tolkara.ini"));
        Options& o = Options::GetInstance();
        const auto before = o.Bytes();
        TDictMDIClient client;
        WhenModal<TPropertySheet>([](TPropertySheet* sheet) {
            FindControl<QCheckBox>(sheet, 101)->setChecked(true);  // accented font
            FindControl<QPushButton>(sheet, 2)->click();
        });
        client.CmOptions();
        QCOMPARE(o.Bytes(), before);

        QString warning;
        WhenModal<TPropertySheet>([&warning](TPropertySheet* sheet) {
            FindControl<QCheckBox>(sheet, 101)->setChecked(true);
            WhenModal<QMessageBox>([&warning](QMessageBox* box) {
                warning = box->text();
                box->accept();
            });
            FindControl<QPushButton>(sheet, 1)->click();
        });
        client.CmOptions();
        TRegConfigFile::SetFileName(store_.FileName());
        QVERIFY(o.AccentedFont());
        QCOMPARE(warning, "Cannot save the settings\n" + dir.filePath("file/Tolkara.ini") +
                              ": the file cannot be written");
    }

    void optionsOkSavesTheRecord() {
        Options& o = Options::GetInstance();
        o.SetGeneratedFlags(o.GeneratedFlags() | Options::kCodes);
        TDictMDIClient client;
        WhenModal<TPropertySheet>([](TPropertySheet* sheet) {
            QVERIFY(FindControl<QCheckBox>(sheet, 102)->isChecked());
            QVERIFY(FindControl<QCheckBox>(sheet, 108)->isChecked());
            QVERIFY(!FindControl<QCheckBox>(sheet, 101)->isChecked());
            FindControl<QCheckBox>(sheet, 101)->setChecked(true);  // accented font
            sheet->Tabs()->setCurrentIndex(1);
            QVERIFY(FindControl<QRadioButton>(sheet, 127)->isChecked());  // long
            QVERIFY(FindControl<QCheckBox>(sheet, 122)->isChecked());
            FindControl<QCheckBox>(sheet, 125)->setChecked(false);  // rarity
            FindControl<QPushButton>(sheet, 1)->click();
        });
        client.CmOptions();
        QVERIFY(o.AccentedFont());
        QCOMPARE(int(o.FoundFlags()), 0x1A & ~Options::kRarity);
        // The generated-forms page was never shown: its record bits stay, Codes included.
        QCOMPARE(int(o.GeneratedFlags()), 0x3A | Options::kCodes);
        Options stored;
        stored.Load();
        QCOMPARE(stored.Bytes(), o.Bytes());
    }

    void enterWordDialog_data() {
        QTest::addColumn<int>("suggestions");
        QTest::addColumn<bool>("withDictionary");
        QTest::newRow("unknown, no dictionary") << 0 << false;
        QTest::newRow("ambiguous, dictionary") << 2 << true;
    }
    void enterWordDialog() {
        QFETCH(int, suggestions);
        QFETCH(bool, withDictionary);
        const std::string context = "... kosa ...";  // not owned by the info
        AmbigousWordInfo info("kosa", context.c_str());
        if (suggestions)
            info.AddSuggestion(W("коса").c_str());
        if (suggestions > 1)
            info.AddSuggestion(W("косa").c_str());
        UserDictionary dictionary;
        TEnterWordDialog dialog(nullptr, &info, withDictionary ? &dictionary : nullptr);
        QCOMPARE(dialog.windowTitle(),
                 suggestions ? QString("Ambigous word") : QString("Unknown word"));
        QCOMPARE(FindControl<QLineEdit>(&dialog, 202)->text(), QString("kosa"));
        QCOMPARE(FindControl<QLineEdit>(&dialog, 201)->text(), QString("kosa"));
        auto* list = FindControl<QListWidget>(&dialog, 204);
        QCOMPARE(list->isEnabled(), suggestions > 0);
        if (!suggestions)
            QCOMPARE(list->item(0)->text(), QString("(none)"));
        QCOMPARE(FindControl<QPushButton>(&dialog, 206)->isEnabled(), withDictionary);
        QCOMPARE(FindControl<QPushButton>(&dialog, 207)->isEnabled(), withDictionary);

        // Cancel leaves the answer as it was.
        WhenModal<TEnterWordDialog>(
            [](TEnterWordDialog* d) { FindControl<QPushButton>(d, 2)->click(); });
        QCOMPARE(dialog.exec(), 2);
        QCOMPARE(int(info.SelectedIndex), -1);

        if (!suggestions) {
            // Replace without editing keeps the word.
            WhenModal<TEnterWordDialog>(
                [](TEnterWordDialog* d) { FindControl<QPushButton>(d, 205)->click(); });
            QCOMPARE(dialog.exec(), 205);
            QCOMPARE(std::string(info.Word), std::string("kosa"));
            return;
        }
        // A double click on the second suggestion picks it.
        WhenModal<TEnterWordDialog>([](TEnterWordDialog* d) {
            auto* l = FindControl<QListWidget>(d, 204);
            l->setCurrentRow(1);
            emit l->itemDoubleClicked(l->item(1));
        });
        QCOMPARE(dialog.exec(), 205);
        QCOMPARE(int(info.SelectedIndex), 1);
        QCOMPARE(std::string(info.Word), W("косa"));
    }

    void enterWordAddRemembersTheReplacement() {
        AmbigousWordInfo info("kniga", "");
        UserDictionary dictionary;
        TEnterWordDialog dialog(nullptr, &info, &dictionary);
        WhenModal<TEnterWordDialog>([](TEnterWordDialog* d) {
            FindControl<QLineEdit>(d, 201)->setText(QString::fromUtf8("книга"));
            FindControl<QPushButton>(d, 206)->click();
        });
        QCOMPARE(dialog.exec(), 206);
        QCOMPARE(int(dictionary.GetCount()), 1);
        const UserDictEntry* entry = dictionary.FindWord("kniga");
        QVERIFY(entry);
        QCOMPARE(std::string(entry->GetReplacement()), W("книга"));
        QCOMPARE(std::string(info.Word), W("книга"));
    }

    void textAnalysisOptions() {
        TextAnalyzer analyzer;
        analyzer.DescType = 2;
        analyzer.ShowStatistics = false;
        TTextAnalyzeDialog dialog(nullptr, &analyzer);
        QVERIFY(FindControl<QRadioButton>(&dialog, 127)->isChecked());
        WhenModal<TTextAnalyzeDialog>([](TTextAnalyzeDialog* d) {
            FindControl<QCheckBox>(d, 122)->setChecked(true);
            FindControl<QRadioButton>(d, 125)->setChecked(true);
            FindControl<QPushButton>(d, 1)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(analyzer.ShowStatistics);
        QCOMPARE(int(analyzer.DescType), 0);
    }

    void wordOccurrenceOptions() {
        UnknownWordsAnalyzer analyzer;
        analyzer.KnownWords = false;
        analyzer.MainFormsOnly = true;
        TUnknownWordsAnalyzeDialog dialog(nullptr, &analyzer);
        auto* mains = FindControl<QCheckBox>(&dialog, 113);
        QVERIFY(!mains->isEnabled());  // only for known words
        FindControl<QRadioButton>(&dialog, 111)->click();
        QVERIFY(mains->isEnabled());
        FindControl<QRadioButton>(&dialog, 112)->click();
        QVERIFY(!mains->isEnabled());
        // Main forms only is kept only together with known words.
        WhenModal<TUnknownWordsAnalyzeDialog>(
            [](TUnknownWordsAnalyzeDialog* d) { FindControl<QPushButton>(d, 1)->click(); });
        dialog.exec();
        QVERIFY(!analyzer.KnownWords);
        QVERIFY(!analyzer.MainFormsOnly);
    }

  private:
    static std::string W(const char* utf8) { return tolkara::Utf8ToCp1251(utf8); }
    tolkara::test::TempStore store_;
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
