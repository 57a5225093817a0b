// Daily browsing: the alphabetical list under the keyboard, letters at their top,
// columns after a font change, sharp icons, the whole Options sheet and message boxes
// whose caption is never cut.
#include <QFontDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/alphabet_window.h"
#include "app/app_resources.h"
#include "app/command_ids.h"
#include "app/dict_word_list_window.h"
#include "app/message_box.h"
#include "app/property_sheet.h"
#include "dictionary_app_fixture.h"

using tolkara::test::U;
using tolkara::test::W;
using tolkara::test::WhenModal;

namespace {

// Reads the first column of the selected row and trims it, so padding around the cell text does
// not break comparisons with a lemma.
QString SelectedWord(TDictWordListWindow* words) {
    return words->CellText(words->GetSelRow(), 0).trimmed();
}

// Label of the alphabet window's active tab, which the tests compare against the letter they
// expect to be shown.
QString CurrentTab(TAlphabetWindow* alphabet) {
    return alphabet->Tabs()->tabText(alphabet->Tabs()->currentIndex());
}

}  // namespace

// Each test runs against a freshly reset and started application; init keeps pointers to the
// alphabetical list and its word list, which stay valid only until cleanup stops the application.
class BrowsingTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { tolkara::InitAppResources(); }
    // Reset comes before Start so every test begins from the same settings, and waiting for the
    // frame to become active lets key events reach the focused list.
    void init() {
        app_.Reset();
        app_.Start();
        alphabet_ = app_.Client()->GetAlphabeticalList(0);
        QVERIFY(alphabet_);  // opened at start-up by the option
        words_ = alphabet_->WordList();
        app_.Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app_.Frame()));
    }
    // Two tests change the keyboard search interval, so it is put back to Qt's default of 400 ms
    // before the next test.
    void cleanup() {
        QApplication::setKeyboardInputInterval(400);
        app_.Stop();
    }

    // The steps expect the к tab to hold exactly two lemmas, so End and PageDown stop at row 1 and
    // Home, PageUp and Up stop at row 0.
    void keysMoveWithinTheListAndKeepTheFocus() {
        SelectLetter(U("к"));
        words_->setFocus();
        words_->setCurrentItem(words_->topLevelItem(0));
        QMdiSubWindow* alphabetChild = app_.Client()->activeSubWindow();
        QCOMPARE(alphabetChild->widget(), static_cast<QWidget*>(alphabet_));
        const struct {
            Qt::Key key;
            int row;
        } steps[] = {{Qt::Key_Down, 1},   {Qt::Key_Home, 0},     {Qt::Key_End, 1},
                     {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 1}, {Qt::Key_Up, 0}};
        for (const auto& step : steps) {
            QTest::keyClick(words_, step.key);
            QCOMPARE(words_->GetSelRow(), step.row);
            // Each lemma reached is shown, and the keyboard stays in the list.
            QCOMPARE(app_.ResultLists().size(), 1);
            QVERIFY(app_.ResultChildren()[0]->windowTitle().contains(SelectedWord(words_)));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(words_));
            QCOMPARE(app_.Client()->activeSubWindow(), alphabetChild);
        }
        // Enter goes to the result window.
        QTest::keyClick(words_, Qt::Key_Return);
        QCOMPARE(app_.Client()->activeSubWindow(), app_.ResultChildren()[0]);
    }

    // A 1 ms interval makes each typed character a fresh keyboard search. Starting on row 1 makes
    // landing on row 0 a real move. The upper-case С must open the lower-case tab, and typing б
    // twice checks that a repeated letter still lands on the top row.
    void aTypedLetterOpensItsTabAtTheTop() {
        QApplication::setKeyboardInputInterval(1);
        words_->setFocus();
        words_->setCurrentItem(words_->topLevelItem(1));
        for (const char* letter : {"д", "С", "б", "б"}) {
            QTest::qWait(20);  // every letter after a pause
            tolkara::test::TypeText(words_, U(letter));
            QCOMPARE(CurrentTab(alphabet_), U(letter).toLower());
            QCOMPARE(words_->GetSelRow(), 0);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(words_));
        }
    }

    // A 60 second interval makes the three characters one search string, so the list moves to д
    // and then to the lemma дом instead of to three separate letters.
    void lettersTypedQuicklySearchTheLetter() {
        QApplication::setKeyboardInputInterval(60000);
        words_->setFocus();
        tolkara::test::TypeText(words_, U("дом"));
        QCOMPARE(CurrentTab(alphabet_), U("д"));
        QCOMPARE(SelectedWord(words_), U("дом"));
    }

    // Shrinking the child to its minimum size makes the list scrollable. The first check confirms
    // the list really scrolled, so the final zero shows that switching letters reset the scroll
    // position.
    void aNewLetterOpensAtItsTop() {
        // A list one row high, scrolled to the second lemma of к, then the letter с.
        QMdiSubWindow* child = app_.Client()->activeSubWindow();
        child->resize(child->minimumSizeHint());
        SelectLetter(U("к"));
        words_->scrollToItem(words_->topLevelItem(1), QAbstractItemView::PositionAtTop);
        QVERIFY(words_->verticalScrollBar()->value() > 0);
        SelectLetter(U("с"));
        QCOMPARE(words_->verticalScrollBar()->value(), 0);
    }

    // The font dialog is modal and blocks Dispatch, so the script is queued before the command
    // runs. The ratio check confirms the font really grew. For example, if column 1 was 100 px and
    // characters became twice as wide, it must now be at least 190 px.
    void columnsFollowAChosenFont() {
        const int before = words_->columnWidth(1);
        const int charBefore = words_->fontMetrics().averageCharWidth();
        QFont big = words_->font();
        big.setPointSize(28);
        WhenModal<QFontDialog>([&](QFontDialog* d) {
            d->setCurrentFont(big);
            d->accept();
        });
        QVERIFY(app_.Frame()->Dispatch(CM_FONT));
        const double ratio =
            static_cast<double>(words_->fontMetrics().averageCharWidth()) / charBefore;
        QVERIFY(ratio > 1.5);
        QVERIFY2(words_->columnWidth(1) >= before * ratio * 0.95,
                 qPrintable(QString("%1 -> %2").arg(before).arg(words_->columnWidth(1))));
        for (int i = 0; i < words_->columnCount(); ++i)
            QVERIFY(words_->columnWidth(i) >= words_->header()->sectionSizeHint(i));
    }

    // For scales 1, 1.5 and 2 the pixmap must be 16, 24 and 32 pixels square. Its alpha channel is
    // compared with the SVG rendered directly at that size, allowing a difference of at most 16
    // out of 255.
    void rowIconsAreSharpAtAnyScale() {
        app_.Client()->SearchWord(W("думата").c_str(), ShowWordFlags());
        TDictListWindow* list = app_.ResultLists().value(0);
        QVERIFY(list);
        const QIcon icon = list->topLevelItem(0)->icon(0);
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const QImage shown = icon.pixmap(QSize(16, 16), scale).toImage();
            const int side = qRound(16 * scale);
            QCOMPARE(shown.size(), QSize(side, side));
            // Drawn from the picture at that size, not a small bitmap blown up.
            QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            QSvgRenderer(QStringLiteral(":/bitmaps/found.svg")).render(&painter);
            painter.end();
            const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            int worst = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    worst = std::max(worst,
                                     std::abs(qAlpha(a.pixel(x, y)) - qAlpha(drawn.pixel(x, y))));
            QVERIFY2(worst <= 16,
                     qPrintable(QString("scale %1: alpha differs by %2").arg(scale).arg(worst)));
        }
    }

    // A tab counts as hidden when its rectangle is not wholly inside the tab bar, for example when
    // it is clipped or scrolled out of view. The sheet is rejected so no option changes.
    void theOptionsSheetShowsAllItsTabs() {
        QStringList hidden;
        int count = 0;
        WhenModal<TPropertySheet>([&](TPropertySheet* sheet) {
            QTabBar* bar = sheet->Tabs()->tabBar();
            count = bar->count();
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->rect().contains(bar->tabRect(i)))
                    hidden << bar->tabText(i);
            }
            sheet->reject();
        });
        QVERIFY(app_.Frame()->Dispatch(CM_OPTIONS));
        QCOMPARE(count, 3);
        QCOMPARE(hidden, QStringList());
    }

    // Searching for a word missing from the dictionary raises the box. The last check shows that
    // CaptionWidth asks for more room than the bare title text in the application font.
    void messageBoxesShowTheirWholeCaption() {
        QString title;
        int width = 0, needed = 0;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            width = box->width();
            needed = tolkara::CaptionWidth(box, title);
            box->accept();
        });
        app_.Client()->SearchWord(W("дъжд").c_str(), ShowWordFlags());
        QCOMPARE(title, QString("Word not found"));
        QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
        QVERIFY(needed > QFontMetrics(QApplication::font()).horizontalAdvance(title));
    }

  private:
    // If no tab carries the letter, the final comparison fails the test. If several tabs carried
    // it, the last one would win.
    void SelectLetter(const QString& letter) {
        for (int i = 0; i < alphabet_->Tabs()->count(); ++i) {
            if (alphabet_->Tabs()->tabText(i) == letter)
                alphabet_->Tabs()->setCurrentIndex(i);
        }
        QCOMPARE(CurrentTab(alphabet_), letter);
    }

    tolkara::test::DictionaryApp app_;
    TAlphabetWindow* alphabet_ = nullptr;
    TDictWordListWindow* words_ = nullptr;
};

QTEST_MAIN(BrowsingTest)
#include "browsing_test.moc"
