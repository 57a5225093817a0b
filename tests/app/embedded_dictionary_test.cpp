// dict as it starts: the dictionary it carries inside (TOLKARA_EMBEDDED_DICTIONARY) is
// loaded from its resources, the same dictionary as the file it was built from.
#include <sys/stat.h>
#include <QAbstractItemView>
#include <QCompleter>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "app/alphabet_window.h"
#include "app/app_resources.h"
#include "app/command_ids.h"
#include "app/dict_app.h"
#include "app/dict_frame.h"
#include "app/dict_list_window.h"
#include "app/dict_mdi_client.h"
#include "app/search_box.h"
#include "app_test_util.h"
#include "dictstore/block_provider.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/dictionary_loader.h"
#include "engine/tree_dictionary.h"
#include "textutil/cp1251.h"

using tolkara::test::WhenModal;

namespace {

TreeDictionary& Dict() {
    return *TreeDictionary::GetInstance();
}

// The counts of the dictionary file the program embeds, read directly.
std::pair<long, long> CountsOfTheFile() {
    const std::string path = TOLKARA_EMBEDDED_DICTIONARY;
    struct stat info {};
    std::unique_ptr<tolkara::BlockProvider> provider;
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        provider = std::make_unique<tolkara::DirectoryBlockProvider>(path);
    else
        provider = std::make_unique<tolkara::ContainerFileProvider>(path);
    Dict().Clear();
    tolkara::DictionaryLoader loader(*provider);
    if (!loader.Open(nullptr))
        return {-1, -1};
    Dict().ReadFile(*loader.GetStream());
    if (!loader.Finish())
        return {-2, -2};
    std::pair<long, long> counts{Dict().GetAllNodesCount(Node::kWordNode),
                                 Dict().GetAllNodesCount(Node::kFormNode)};
    Dict().Clear();
    return counts;
}

}  // namespace

class EmbeddedDictionaryTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { tolkara::InitAppResources(); }

    void theProgramStartsWithItsDictionary() {
        const std::pair<long, long> expected = CountsOfTheFile();
        QVERIFY(expected.first > 0);
        TDictApp app(QStringList{"-q"});
        app.InitInstance();
        QVERIFY(Dict().HasNodes());
        QString text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->accept();
        });
        QVERIFY(app.GetMainWindow()->Dispatch(CM_STATISTICS));
        QCOMPARE(text, QString("Words: %1\nForms: %2\n").arg(expected.first).arg(expected.second));
        // The alphabet window has a tab for every first letter of the dictionary.
        auto* client = qobject_cast<TDictMDIClient*>(app.GetMainWindow()->GetClientWindow());
        QVERIFY(client);
        TAlphabetWindow* alphabet = client->GetAlphabeticalList(0);
        QVERIFY(alphabet);
        QVERIFY(alphabet->Tabs()->count() > 1);
        Dict().Clear();
    }

    void theSearchBoxCompletesFromTheWholeDictionary() {
        TDictApp app(QStringList{"-q"});
        app.InitInstance();
        TDictFrame* frame = app.GetMainWindow();
        frame->resize(900, 560);
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        auto* box = frame->findChild<TSearchBox*>();
        QVERIFY(box);
        auto* client = qobject_cast<TDictMDIClient*>(frame->GetClientWindow());
        client->SearchWord(tolkara::Utf8ToCp1251("столове").c_str(), ShowWordFlags());
        box->setFocus();
        QElapsedTimer timer;
        timer.start();
        tolkara::test::TypeText(box, QString::fromUtf8("сто"));
        QAbstractItemView* popup = box->Completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        qInfo("first completions (with the index of every form built) after %lld ms",
              static_cast<long long>(timer.elapsed()));
        // Bounded, and every one begins as typed.
        QAbstractItemModel* model = box->Completer()->completionModel();
        QCOMPARE(model->rowCount(), TSearchBox::kMaxCompletions);
        for (int i = 0; i < model->rowCount(); ++i)
            QVERIFY(model->index(i, 0).data().toString().startsWith(QString::fromUtf8("сто")));
        // A picture of the box with its list, the list drawn where it floats over the frame.
        QTest::qWait(50);
        QPixmap shot = frame->grab();
        {
            QPainter painter(&shot);
            painter.drawPixmap(frame->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))),
                               popup->grab());
        }
        QVERIFY(shot.save(QStringLiteral(TOLKARA_SEARCH_SCREENSHOT_FILE)));
        Dict().Clear();
    }

    // A reader sees in each result window where its stress comes from, and after it
    // where its forms come from.
    void resultWindowsSayWhereTheStressAndTheFormsComeFrom() {
        TDictApp app(QStringList{"-q"});
        app.InitInstance();
        auto* client = qobject_cast<TDictMDIClient*>(app.GetMainWindow()->GetClientWindow());
        QVERIFY(client);
        const struct {
            const char* word;
            const char* source;
        } cases[] = {
            {"като", "; ударение проверено; словоформите проверени"},
            {"дъб", "; предполагаемо ударение; словоформите по правописен речник"},
            {"изрежа", "; словоформите по проверения основен глагол"},
            {"пясъчни", "; словоформите по правописен речник"},
        };
        for (const auto& c : cases) {
            client->closeAllSubWindows();
            client->SearchWord(tolkara::Utf8ToCp1251(c.word).c_str(), ShowWordFlags());
            QStringList titles;
            for (QMdiSubWindow* w : client->subWindowList()) {
                if (w->windowTitle().startsWith(QStringLiteral("Paradigm - ")))
                    titles << w->windowTitle();
            }
            QVERIFY2(!titles.isEmpty(), c.word);
            for (const QString& title : titles)
                QVERIFY2(title.endsWith(QString::fromUtf8(c.source)), qPrintable(title));
        }
        Dict().Clear();
    }

  private:
    tolkara::test::TempStore store_;
};

QTEST_MAIN(EmbeddedDictionaryTest)
#include "embedded_dictionary_test.moc"
