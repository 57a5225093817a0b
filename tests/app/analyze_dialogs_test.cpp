// The option dialogs of the analyses, the word-choice dialog and the Analyze dialog on
// their own, over an in-memory settings store.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analyze_info.h"
#include "analysis/freq_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/latin_cyr_conversion.h"
#include "analysis/text_analyzer.h"
#include "analysis/unknown_words_analyzer.h"
#include "app/analyze_dialog.h"
#include "app/app_resources.h"
#include "app/enter_word_dialog.h"
#include "app/frequency_analyze_dialog.h"
#include "app/group_frequency_analyze_dialog.h"
#include "app/latin_cyr_conversion_dialog.h"
#include "app/resource_id.h"
#include "app/text_analyze_dialog.h"
#include "app/text_convert.h"
#include "app/unknown_words_analyze_dialog.h"
#include "app_test_util.h"
#include "config/memory_config_file.h"
#include "textutil/cp1251.h"

using tolkara::FindControl;
using tolkara::MemoryConfigFile;
using tolkara::test::WhenModal;

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

bool Checked(QWidget* dialog, int id) {
    auto* button = FindControl<QAbstractButton>(dialog, id);
    return button && button->isChecked();
}

void Click(QWidget* dialog, int id) {
    auto* button = FindControl<QAbstractButton>(dialog, id);
    QVERIFY2(button, qPrintable(QString("no control %1").arg(id)));
    button->click();
}

void SetChecked(QWidget* dialog, int id, bool on) {
    auto* button = FindControl<QAbstractButton>(dialog, id);
    QVERIFY2(button, qPrintable(QString("no control %1").arg(id)));
    button->setChecked(on);
}

// The answer a scripted user gives in the word-choice dialog.
struct UserAction {
    const char* name;
    std::function<void(TEnterWordDialog*)> act;
};

}  // namespace

class AnalyzeDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { tolkara::InitAppResources(); }

    void textAnalyzeDialogLoadsAndStores() {
        TextAnalyzer a;
        a.ShowFormsInfo = false;
        a.ShowStatistics = true;
        a.DescType = 7;  // out of range: shown as Code
        {
            TTextAnalyzeDialog d(nullptr, &a);
            QCOMPARE(d.windowTitle(), QString("Options"));
            QCOMPARE(FindControl<QCheckBox>(&d, 121)->text(), QString("Show &forms info"));
            QCOMPARE(FindControl<QCheckBox>(&d, 128)->text(), QString("Show &additional info"));
            QCOMPARE(FindControl<QRadioButton>(&d, 127)->text(), QString("&Long"));
            QVERIFY(!Checked(&d, 121));
            QVERIFY(Checked(&d, 122));
            QVERIFY(Checked(&d, 123));
            QVERIFY(!Checked(&d, 124));
            QVERIFY(!Checked(&d, 128));
            QVERIFY(Checked(&d, 125) && !Checked(&d, 126) && !Checked(&d, 127));
            // Cancel changes nothing.
            SetChecked(&d, 121, true);
            Click(&d, 2);
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        QVERIFY(!a.ShowFormsInfo);
        QCOMPARE(a.DescType, 7);
        {
            TTextAnalyzeDialog d(nullptr, &a);
            SetChecked(&d, 121, true);
            SetChecked(&d, 122, false);
            SetChecked(&d, 123, false);
            SetChecked(&d, 124, true);
            SetChecked(&d, 128, true);
            SetChecked(&d, 127, true);
            Click(&d, 1);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QVERIFY(a.ShowFormsInfo && !a.ShowStatistics && !a.ShowUnknownWords);
        QVERIFY(a.ShowMainForms && a.ShowAdditionalInfo);
        QCOMPARE(a.DescType, 2);
        TTextAnalyzeDialog d(nullptr, &a);
        QVERIFY(Checked(&d, 127));
        SetChecked(&d, 126, true);
        Click(&d, 1);
        QCOMPARE(a.DescType, 1);
    }

    void frequencyAnalyzeDialogLoadsAndStores() {
        FreqAnalyzer a;  // by hits, descending
        {
            TFrequencyAnalyzeDialog d(nullptr, &a);
            QCOMPARE(FindControl<QRadioButton>(&d, 104)->text(), QString("Sort by &unique hits"));
            QVERIFY(Checked(&d, 103));
            QVERIFY(!Checked(&d, 101) && !Checked(&d, 102) && !Checked(&d, 104));
            QVERIFY(!Checked(&d, 105));
            SetChecked(&d, 102, true);
            SetChecked(&d, 105, true);
            Click(&d, 1);
        }
        QCOMPARE(a.SortType, 1);
        QVERIFY(a.Ascending);
        a.SortType = 9;  // any other value shows and stores as no sorting
        {
            TFrequencyAnalyzeDialog d(nullptr, &a);
            QVERIFY(Checked(&d, 101));
            Click(&d, 1);
        }
        QCOMPARE(a.SortType, 0);
        TFrequencyAnalyzeDialog d(nullptr, &a);
        SetChecked(&d, 104, true);
        SetChecked(&d, 105, false);
        Click(&d, 2);
        QCOMPARE(a.SortType, 0);
        QVERIFY(a.Ascending);
    }

    void unknownWordsDialogTiesMainFormsToKnownWords() {
        UnknownWordsAnalyzer a;
        {
            TUnknownWordsAnalyzeDialog d(nullptr, &a);
            QCOMPARE(FindControl<QRadioButton>(&d, 111)->text(), QString("&Known words"));
            QVERIFY(Checked(&d, 112) && !Checked(&d, 111));
            QVERIFY(!FindControl<QCheckBox>(&d, 113)->isEnabled());
            QVERIFY(Checked(&d, 114) && Checked(&d, 115) && Checked(&d, 116));
            Click(&d, 111);
            QVERIFY(FindControl<QCheckBox>(&d, 113)->isEnabled());
            SetChecked(&d, 113, true);
            SetChecked(&d, 114, false);
            SetChecked(&d, 116, false);
            Click(&d, 1);
        }
        QVERIFY(a.KnownWords && a.MainFormsOnly);
        QVERIFY(!a.SortWords && a.OutputLineNumbers && !a.OutputDuplicatedWords);
        {
            // Back to unknown words: the ticked "main forms only" no longer applies.
            TUnknownWordsAnalyzeDialog d(nullptr, &a);
            QVERIFY(Checked(&d, 113) && FindControl<QCheckBox>(&d, 113)->isEnabled());
            Click(&d, 112);
            QVERIFY(!FindControl<QCheckBox>(&d, 113)->isEnabled());
            SetChecked(&d, 115, false);
            Click(&d, 1);
        }
        QVERIFY(!a.KnownWords && !a.MainFormsOnly && !a.OutputLineNumbers);
    }

    void promptDialogsLoadAndStore() {
        GroupFreqAnalyzer g;
        LatinCyrConversionOptions l;
        l.PromptUnknownWords = true;
        {
            TGroupFrequencyAnalyzeDialog gd(nullptr, &g);
            TLatinCyrConversionDialog ld(nullptr, &l);
            for (QDialog* d : std::initializer_list<QDialog*>{&gd, &ld}) {
                QCOMPARE(d->windowTitle(), QString("Options"));
                QCOMPARE(FindControl<QCheckBox>(d, 131)->text(),
                         QString("Prompt for unknown words"));
            }
            QVERIFY(!Checked(&gd, 131));
            QVERIFY(Checked(&ld, 131));
            SetChecked(&gd, 131, true);
            SetChecked(&ld, 131, false);
            Click(&gd, 1);
            Click(&ld, 2);
        }
        QVERIFY(g.PromptUnknownWords);
        QVERIFY(l.PromptUnknownWords);
        TLatinCyrConversionDialog ld(nullptr, &l);
        SetChecked(&ld, 131, false);
        Click(&ld, 1);
        QVERIFY(!l.PromptUnknownWords);
    }

    void enterWordDialogShowsTheQuestion() {
        const std::string context =
            tolkara::Utf8ToCp1251("Стар\r\nград\rsofia");  // not owned by info
        AmbigousWordInfo info("sofia", context.c_str());
        info.AddSuggestion(tolkara::Utf8ToCp1251("софия").c_str());
        info.AddSuggestion(tolkara::Utf8ToCp1251("софиа").c_str());
        TEnterWordDialog d(nullptr, &info, nullptr);
        QCOMPARE(d.windowTitle(), QString("Ambigous word"));
        QCOMPARE(FindControl<QLineEdit>(&d, 202)->text(), QString("sofia"));
        QVERIFY(FindControl<QLineEdit>(&d, 202)->isReadOnly());
        QCOMPARE(FindControl<QLineEdit>(&d, 201)->text(), QString("sofia"));
        QCOMPARE(FindControl<QPlainTextEdit>(&d, 203)->toPlainText(), U("Стар\nград\nsofia"));
        auto* list = FindControl<QListWidget>(&d, 204);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), U("софия"));
        // Without a user dictionary there is nothing to add to or ignore in.
        QVERIFY(FindControl<QPushButton>(&d, 205)->isEnabled());
        QVERIFY(!FindControl<QPushButton>(&d, 206)->isEnabled());
        QVERIFY(!FindControl<QPushButton>(&d, 207)->isEnabled());

        AmbigousWordInfo unknown("xq", nullptr);
        UserDictionary dictionary;
        TEnterWordDialog u(nullptr, &unknown, &dictionary);
        QCOMPARE(u.windowTitle(), QString("Unknown word"));
        auto* none = FindControl<QListWidget>(&u, 204);
        QCOMPARE(none->count(), 1);
        QCOMPARE(none->item(0)->text(), QString("(none)"));
        QVERIFY(!none->isEnabled());
        QVERIFY(FindControl<QPushButton>(&u, 206)->isEnabled());
        QVERIFY(FindControl<QPushButton>(&u, 207)->isEnabled());
    }

    void enterWordDialogReturnsTheActionsId_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("remembered");  // "" none, "=" ignored, else replacement
        QTest::newRow("replace typed") << 0 << 205 << U("соф") << -1 << "";
        QTest::newRow("add typed") << 1 << 206 << U("соф") << -1 << U("соф");
        QTest::newRow("ignore") << 2 << 207 << U("соф") << -1 << "=";
        QTest::newRow("double click 2nd") << 3 << 205 << U("софиа") << 1 << "";
        QTest::newRow("cancel") << 4 << 2 << QString("sofia") << -1 << "";
        QTest::newRow("escape") << 5 << 2 << QString("sofia") << -1 << "";
    }
    void enterWordDialogReturnsTheActionsId() {
        QFETCH(int, action);
        QFETCH(int, expected);
        QFETCH(QString, word);
        QFETCH(int, selected);
        QFETCH(QString, remembered);
        AmbigousWordInfo info("sofia", nullptr);
        info.AddSuggestion(tolkara::Utf8ToCp1251("софия").c_str());
        info.AddSuggestion(tolkara::Utf8ToCp1251("софиа").c_str());
        UserDictionary dictionary;
        TEnterWordDialog d(nullptr, &info, &dictionary);
        WhenModal<TEnterWordDialog>([action](TEnterWordDialog* w) {
            FindControl<QLineEdit>(w, 201)->setText(U("соф"));
            auto* list = FindControl<QListWidget>(w, 204);
            switch (action) {
                case 0:
                    FindControl<QPushButton>(w, 205)->click();
                    break;
                case 1:
                    FindControl<QPushButton>(w, 206)->click();
                    break;
                case 2:
                    FindControl<QPushButton>(w, 207)->click();
                    break;
                case 3: {
                    // A single click changes nothing; the double click decides.
                    const QRect r = list->visualItemRect(list->item(1));
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
                    QVERIFY(w->isVisible());
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
                    break;
                }
                case 4:
                    FindControl<QPushButton>(w, 2)->click();
                    break;
                default:
                    QTest::keyClick(w, Qt::Key_Escape);
                    break;
            }
        });
        QCOMPARE(d.exec(), expected);
        QCOMPARE(tolkara::ToQString(info.Word), word);
        QCOMPARE(int(info.SelectedIndex), selected);
        if (remembered.isEmpty()) {
            QCOMPARE(int(dictionary.GetCount()), 0);
        } else {
            QCOMPARE(int(dictionary.GetCount()), 1);
            QCOMPARE(QString(dictionary[0]->Word), QString("sofia"));
            if (remembered == "=")
                QVERIFY(!dictionary[0]->Replacement);
            else
                QCOMPARE(tolkara::ToQString(dictionary[0]->Replacement), remembered);
        }
    }

    void enterWordPromptCollectsTheAction() {
        // Through the core's prompt: the dialog only collects, the core applies.
        AmbigousWordInfo info("sofia", nullptr);
        UserDictionary dictionary;
        TEnterWordPrompt prompt(nullptr);
        WhenModal<TEnterWordDialog>([](TEnterWordDialog* w) {
            FindControl<QLineEdit>(w, 201)->setText(U("София"));
            FindControl<QPushButton>(w, 206)->click();
        });
        QCOMPARE(prompt.Run(info, &dictionary), 206);
        QCOMPARE(tolkara::ToQString(info.Word), U("София"));
        QCOMPARE(int(dictionary.GetCount()), 1);
        QCOMPARE(tolkara::ToQString(dictionary.FindWord("sofia")->GetReplacement()), U("София"));
    }
    void analyzeDialogFirstStart() {
        MemoryConfigFile store;
        std::unique_ptr<AnalyzeInfoArray> list(tolkara::CreateAnalyzeInfoArray());
        list->Load(store);
        char source[TAnalyzeDialog::kNameSize] = {};
        char destination[TAnalyzeDialog::kNameSize] = {};
        TAnalyzeDialog d(nullptr, list.get(), source, destination, store);
        QCOMPARE(d.windowTitle(), QString("Analyze file"));
        auto* type = FindControl<QComboBox>(&d, 105);
        QCOMPARE(type->count(), 6);
        QCOMPARE(type->currentText(), QString("Text analysis"));
        QCOMPARE(type->itemText(2), QString("Words occurances"));
        QVERIFY(!type->itemIcon(0).isNull());
        for (int id : {107, 108}) {
            auto* conv = FindControl<QComboBox>(&d, id);
            QCOMPARE(conv->currentText(), QString("No conversion"));
            QStringList names;
            for (int i = 0; i < conv->count(); ++i)
                names << conv->itemText(i);
            QCOMPARE(names, (QStringList{"No conversion", "DOS cyrillic", "DOS russian cyrillic",
                                         "Latin cyrillic", "UTF-8"}));
        }
        for (int id : {101, 103}) {
            auto* box = FindControl<QComboBox>(&d, id);
            QVERIFY(box->currentText().isEmpty());
            QCOMPARE(box->count(), 10);
        }
        QVERIFY(FindControl<QPushButton>(&d, 106)->isEnabled());
    }

    void analyzeDialogFollowsTheAnalysis() {
        MemoryConfigFile store;
        std::unique_ptr<AnalyzeInfoArray> list(tolkara::CreateAnalyzeInfoArray());
        list->SetCurrent(1);
        (*list)[1]->Analyzer->InputConvType = JConv::UTF8;
        (*list)[1]->Analyzer->OutputConvType = JConv::WinCyr;  // not offered: first item
        char source[TAnalyzeDialog::kNameSize] = {};
        char destination[TAnalyzeDialog::kNameSize] = {};
        TAnalyzeDialog d(nullptr, list.get(), source, destination, store);
        auto* type = FindControl<QComboBox>(&d, 105);
        auto* in = FindControl<QComboBox>(&d, 107);
        auto* out = FindControl<QComboBox>(&d, 108);
        auto* settings = FindControl<QPushButton>(&d, 106);
        QCOMPARE(type->currentText(), QString("Word frequency"));
        QCOMPARE(in->currentText(), QString("UTF-8"));
        QCOMPARE(out->currentText(), QString("No conversion"));
        type->setCurrentIndex(5);  // all word forms: no options
        QVERIFY(!settings->isEnabled());
        QVERIFY(in->isEnabled() && out->isEnabled());
        type->setCurrentIndex(3);  // Latin conversion: options, but no encodings
        QVERIFY(settings->isEnabled());
        QVERIFY(!in->isEnabled() && !out->isEnabled());
        QCOMPARE(in->currentText(), QString("UTF-8"));
        // OK stores only the boxes the analysis offers: the Latin conversion keeps its own.
        (*list)[3]->Analyzer->InputConvType = JConv::NoConv;
        (*list)[3]->Analyzer->OutputConvType = JConv::UTF8;
        out->setCurrentIndex(1);
        Click(&d, 1);
        QCOMPARE(list->Current, 3);
        QCOMPARE(int((*list)[3]->Analyzer->InputConvType), int(JConv::NoConv));
        QCOMPARE(int((*list)[3]->Analyzer->OutputConvType), int(JConv::UTF8));
    }

    void analyzeDialogHistory() {
        MemoryConfigFile store;
        for (int i = 0; i < 10; ++i)
            store.WriteString("Analyze", "SourceFile" + std::to_string(i),
                              "/t/a" + std::to_string(i));
        store.WriteString("Analyze", "SourceFile", "/t/a3");
        AnalyzeInfoArray list(6);
        char source[TAnalyzeDialog::kNameSize] = {};
        char destination[TAnalyzeDialog::kNameSize] = {};
        {
            TAnalyzeDialog d(nullptr, &list, source, destination, store);
            auto* box = FindControl<QComboBox>(&d, 101);
            QCOMPARE(box->currentText(), QString("/t/a3"));
            QCOMPARE(box->count(), 10);
            // A name already in the history: the order stays, the last name changes.
            box->setEditText("/t/a5");
            Click(&d, 1);
        }
        QCOMPARE(QString(source), QString("/t/a5"));
        QCOMPARE(QString::fromStdString(store.ReadString("Analyze", "SourceFile", "")),
                 QString("/t/a5"));
        QCOMPARE(QString::fromStdString(store.ReadString("Analyze", "SourceFile0", "")),
                 QString("/t/a0"));
        {
            // A new name goes to the top, what was entry 8 becomes entry 9.
            std::memset(source, 0, sizeof source);
            TAnalyzeDialog d(nullptr, &list, source, destination, store);
            auto* box = FindControl<QComboBox>(&d, 101);
            QCOMPARE(box->currentText(), QString("/t/a5"));
            box->setEditText(U("/t/нов.txt"));
            FindControl<QComboBox>(&d, 103)->setEditText("/t/out.txt");
            Click(&d, 1);
        }
        QCOMPARE(tolkara::ToQString(source), U("/t/нов.txt"));
        QCOMPARE(QString(destination), QString("/t/out.txt"));
        QCOMPARE(tolkara::ToQString(store.ReadString("Analyze", "SourceFile0", "")),
                 U("/t/нов.txt"));
        QCOMPARE(QString::fromStdString(store.ReadString("Analyze", "SourceFile1", "")),
                 QString("/t/a0"));
        QCOMPARE(QString::fromStdString(store.ReadString("Analyze", "SourceFile9", "")),
                 QString("/t/a8"));
        QCOMPARE(QString::fromStdString(store.ReadString("Analyze", "DestFile0", "")),
                 QString("/t/out.txt"));
        QCOMPARE(QString::fromStdString(store.ReadString("Analyze", "DestFile1", "")), QString());
    }

    void analyzeDialogWritesToTheNameAsTyped() {
        MemoryConfigFile store;
        store.WriteString("Analyze", "DestFile0", "/tmp/result-old.txt");
        AnalyzeInfoArray list(6);
        char source[TAnalyzeDialog::kNameSize] = "/tmp/in.txt";
        char destination[TAnalyzeDialog::kNameSize] = {};
        {
            TAnalyzeDialog d(nullptr, &list, source, destination, store);
            QString shown;
            WhenModal<TAnalyzeDialog>([&](TAnalyzeDialog* dialog) {
                auto* box = FindControl<QComboBox>(dialog, 103);
                box->setEditText(QString());
                box->lineEdit()->setFocus();
                // The remembered name begins with what is typed: offered, not filled in.
                QTest::keyClicks(box->lineEdit(), "/tmp/result");
                shown = box->currentText();
                Click(dialog, 1);
            });
            QCOMPARE(d.exec(), int(QDialog::Accepted));
            QCOMPARE(shown, QString("/tmp/result"));
        }
        QCOMPARE(QString(destination), QString("/tmp/result"));

        // A name longer than 260 characters is refused with a message, never cut.
        const QString longName = "/tmp/" + QString(300, 'n');
        std::strcpy(destination, "unchanged");
        TAnalyzeDialog d(nullptr, &list, source, destination, store);
        FindControl<QComboBox>(&d, 103)->setEditText(longName);
        QString message;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        Click(&d, 1);
        QVERIFY2(message.contains("too long"), qPrintable(message));
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(QString(destination), QString("unchanged"));
    }

    void analyzeDialogBrowseUsesTheChooser() {
        struct Chooser : tolkara::FileChooser {
            bool Choose(QWidget*, const tolkara::FileChoiceRequest& r, QString& chosen) override {
                requests.push_back(r);
                if (requests.size() == 2)
                    return false;  // the user cancels the second time
                chosen = "/data/in.txt";
                return true;
            }
            std::vector<tolkara::FileChoiceRequest> requests;
        } chooser;
        tolkara::SetFileChooser(&chooser);
        MemoryConfigFile store;
        store.WriteString("Analyze", "DestFile", "out.txt");
        AnalyzeInfoArray list(6);
        char source[TAnalyzeDialog::kNameSize] = "/home/u/texts/a.txt";
        char destination[TAnalyzeDialog::kNameSize] = {};
        TAnalyzeDialog d(nullptr, &list, source, destination, store);
        Click(&d, 102);
        Click(&d, 104);
        tolkara::SetFileChooser(nullptr);
        QCOMPARE(int(chooser.requests.size()), 2);
        QVERIFY(chooser.requests[0].Open);
        QCOMPARE(chooser.requests[0].FileName, QString("/home/u/texts/a.txt"));
        QCOMPARE(chooser.requests[0].Directory, QString("/home/u/texts"));
        QCOMPARE(chooser.requests[0].DefaultSuffix, QString("txt"));
        QVERIFY(chooser.requests[0].Filter.startsWith("Text Files (*.txt)"));
        QVERIFY(!chooser.requests[1].Open);
        // A bare name is its own initial directory.
        QCOMPARE(chooser.requests[1].Directory, QString("out.txt"));
        QCOMPARE(FindControl<QComboBox>(&d, 101)->currentText(), QString("/data/in.txt"));
        QCOMPARE(FindControl<QComboBox>(&d, 103)->currentText(), QString("out.txt"));
    }
};

QTEST_MAIN(AnalyzeDialogsTest)
#include "analyze_dialogs_test.moc"
