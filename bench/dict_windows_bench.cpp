// Times what a user of the desktop program waits for: start-up to a usable window
// (dictionary loaded, alphabetical list filled), a search with its result window,
// switching the alphabetical list to its largest letter, and the search box's list of
// completions after a key. Prints figures; never fails on time. Runs on the offscreen
// platform unless told otherwise.
//
//   bench_dict_windows [CONTAINER]   a dictionary container file; without one, a
//                                    synthetic dictionary of 100,000 lemmas is built
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <random>

#include "app/alphabet_window.h"
#include "app/app_resources.h"
#include "app/dict_app.h"
#include "app/dict_frame.h"
#include "app/dict_mdi_client.h"
#include "app/dict_word_list_window.h"
#include "app/search_box.h"
#include "app/text_convert.h"
#include "dictstore/block_provider.h"
#include "engine/tree_dictionary.h"
#include "settings/reg_config_file.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

namespace {

// 100,000 lemmas over 40 paradigm classes of 5 to 60 forms with Bulgarian endings.
std::string SyntheticContainer(std::vector<std::string>* words) {
    static const char* kEndings[] = {
        "",    "а",    "и",   "ът",  "ите", "ове", "овете", "я",  "ят",  "та",  "то",  "те",
        "ия",  "ият",  "ата", "ото", "ам",  "аш",  "ат",    "ем", "еш",  "е",   "ете", "ях",
        "еше", "ахме", "аха", "ал",  "ала", "ало", "али",   "ен", "ена", "ено", "ени"};
    const int kEndingCount = sizeof kEndings / sizeof kEndings[0];
    std::mt19937 random(2026);
    tolkara::test::ResetEngine();
    std::vector<std::vector<tolkara::test::FormSpec>> classes(40);
    for (auto& forms : classes) {
        const int count = 5 + static_cast<int>(random() % 56);
        for (int i = 0; i < count; ++i) {
            tolkara::test::FormSpec spec;
            spec.ending = tolkara::Utf8ToCp1251(kEndings[random() % kEndingCount]);
            spec.formDesc = static_cast<unsigned short>(random() % 800);
            spec.main = i == 0;
            forms.push_back(spec);
        }
    }
    const std::string letters = tolkara::Utf8ToCp1251("абвгдежзийклмнопрстуфхцчшщъюя");
    for (int i = 0; i < 100000; ++i) {
        std::string stem;
        const int length = 4 + static_cast<int>(random() % 7);
        for (int k = 0; k < length; ++k)
            stem += letters[random() % letters.size()];
        const auto& forms = classes[random() % classes.size()];
        tolkara::test::AddLemma(stem, forms);
        if (i % 5000 == 0)
            words->push_back(stem + forms[0].ending);
    }
    std::string container = tolkara::test::WriteContainer(*TreeDictionary::GetInstance(), 0x0E);
    tolkara::test::ResetEngine();
    return container;
}

double Ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tolkara::InitAppResources();
    QTemporaryDir settings;
    TRegConfigFile::SetFileName(settings.filePath("Tolkara.ini"));

    std::vector<std::string> words;
    std::string container;
    if (argc > 1) {
        std::string error;
        if (!tolkara::ReadWholeFile(argv[1], container, &error)) {
            std::fprintf(stderr, "bench_dict_windows: %s\n", error.c_str());
            return 1;
        }
    } else {
        std::printf("building a synthetic dictionary of 100,000 lemmas...\n");
        container = SyntheticContainer(&words);
    }
    auto provider = tolkara::MemoryBlockProvider::FromContainer(container);
    TDictMDIClient::SetBlockProvider(provider.get());

    QElapsedTimer timer;
    timer.start();
    TDictApp app(QStringList{"-q"});
    app.InitInstance();
    QApplication::processEvents();
    const double startup = Ms(timer);
    auto* client = qobject_cast<TDictMDIClient*>(app.GetMainWindow()->GetClientWindow());
    std::printf("dictionary: %zu bytes, %ld lemmas, %ld forms\n", container.size(),
                TreeDictionary::GetInstance()->GetAllNodesCount(Node::kWordNode),
                TreeDictionary::GetInstance()->GetAllNodesCount(Node::kFormNode));
    std::printf("start-up to a usable window: %.1f ms\n", startup);

    // Words to search: the sample, or the first entries of the alphabetical list.
    TAlphabetWindow* alphabet = client->GetAlphabeticalList(1);
    if (words.empty()) {
        TDictWordListWindow* list = alphabet->WordList();
        for (int i = 0; i < list->GetResultsCount() && i < 20; i += 2) {
            std::string w = list->GetResultLine(i);
            words.push_back(w.substr(0, w.find(' ')));
        }
    }
    double total = 0;
    int searches = 0;
    for (const std::string& w : words) {
        ShowWordFlags flags;
        timer.restart();
        client->SearchWord(w.c_str(), flags);
        QApplication::processEvents();
        total += Ms(timer);
        ++searches;
        for (QMdiSubWindow* child : client->subWindowList()) {
            if (IsMessagesList(child))
                delete child;
        }
    }
    if (searches)
        std::printf("search with its result window: %.1f ms on average over %d words\n",
                    total / searches, searches);

    // The largest letter: count by filling every letter once, then time the switch to it.
    QTabBar* tabs = alphabet->Tabs();
    int largest = 0;
    int largestCount = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const int n = alphabet->WordList()->GetResultsCount();
        if (n > largestCount) {
            largestCount = n;
            largest = i;
        }
    }
    tabs->setCurrentIndex(largest == 0 ? 1 % std::max(1, tabs->count()) : 0);
    timer.restart();
    tabs->setCurrentIndex(largest);
    QApplication::processEvents();
    std::printf("switching the alphabetical list to its largest letter (%d words): %.1f ms\n",
                largestCount, Ms(timer));

    // The search box: from the last key typed to the list of completions on screen. The
    // first list also builds the index of every form.
    auto* box = app.GetMainWindow()->findChild<TSearchBox*>();
    box->setFocus();
    const auto type = [box](const std::string& cp1251) {
        box->clear();
        const QString text = tolkara::ToQString(cp1251);
        QElapsedTimer last;
        for (const QChar c : text) {
            last.start();
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QApplication::processEvents();
        }
        return Ms(last);
    };
    const std::string first = words.empty() ? std::string("a") : words.front().substr(0, 1);
    std::printf("search box, first list of completions (index built): %.1f ms\n", type(first));
    double worst = 0, sum = 0;
    int lists = 0;
    for (const std::string& w : words) {
        for (std::size_t n = 1; n <= 3 && n <= w.size(); ++n) {
            const double ms = type(w.substr(0, n));
            worst = std::max(worst, ms);
            sum += ms;
            ++lists;
        }
    }
    if (lists)
        std::printf(
            "search box, list of completions after a key: %.1f ms on average, %.1f ms "
            "at worst over %d prefixes of 1 to 3 letters\n",
            sum / lists, worst, lists);
    return 0;
}
