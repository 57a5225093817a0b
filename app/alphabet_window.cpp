#include "app/alphabet_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTabBar>

#include "app/dict_word_list_window.h"
#include "app/resource_id.h"
#include "app/text_convert.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "present/dictionary_text.h"
#include "textutil/text_helpers.h"

namespace {

// Shows the wait cursor and keeps the window from repainting while it is rebuilt.
class FillGuard {
  public:
    explicit FillGuard(QWidget* w) : w_(w), updates_(w->updatesEnabled()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        w_->setUpdatesEnabled(false);
    }
    ~FillGuard() {
        w_->setUpdatesEnabled(updates_);
        QApplication::restoreOverrideCursor();
    }

  private:
    QWidget* w_;
    bool updates_;
};

Node* NodeOfTab(const QTabBar* tabs, int index) {
    return reinterpret_cast<Node*>(tabs->tabData(index).value<quintptr>());
}

}  // namespace

TAlphabetWindow::TAlphabetWindow(QWidget* parent) : QWidget(parent) {
    list_ = new TDictWordListWindow(this, 1);
    list_->SetInAlphabet(true);
    tabs_ = new QTabBar(this);
    tolkara::SetResourceId(tabs_, 2);
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setUsesScrollButtons(true);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(true);
    connect(tabs_, &QTabBar::currentChanged, this, &TAlphabetWindow::TabSelChange);
    list_->installEventFilter(this);
    setMinimumSize(120, 80);
    // The owner fills the letters once the window has its frame (FillLetters).
}

void TAlphabetWindow::Resize() {
    const int h = tabs_->sizeHint().height();
    tabs_->setGeometry(0, height() - h, width(), h);
    list_->setGeometry(0, 0, width(), std::max(0, height() - h));
}

void TAlphabetWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Resize();
}

void TAlphabetWindow::closeEvent(QCloseEvent* event) {
    if (list_->CanClose())
        event->accept();
    else
        event->ignore();
}

void TAlphabetWindow::FillLetters() {
    FillGuard guard(this);
    filling_ = true;
    list_->ClearResults();
    while (tabs_->count() > 0)
        tabs_->removeTab(tabs_->count() - 1);
    TreeDictionary* d = TreeDictionary::GetInstance();
    bool first = true;
    if (RootNode* root = d->GetRoot()) {
        RecurseInfo info(true);
        for (Node* child = root->GetSubNode(&info); child; child = child->GetNextNode(&info)) {
            if (child->GetType() != Node::kLetterNode)
                continue;
            const char letter = static_cast<LetterNode*>(child)->GetLetter();
            const int index = tabs_->addTab(
                tolkara::ToQString(std::string(1, tolkara::DictionaryLetterToCaller(letter))));
            tabs_->setTabData(index, QVariant::fromValue(reinterpret_cast<quintptr>(child)));
            if (first) {
                first = false;
                FillWords(child->GetSubNode(&info), letter);
            }
        }
    }
    if (tabs_->count() == 0) {
        const int index = tabs_->addTab(QStringLiteral("?"));
        tabs_->setTabData(index, QVariant::fromValue(quintptr{0}));
        SetCaption('?');
    }
    tabs_->setCurrentIndex(0);
    filling_ = false;
    Resize();
}

void TAlphabetWindow::FillWords(Node* node, char letter) {
    list_->FillWords(node, letter);
    SetCaption(letter);
}

void TAlphabetWindow::SetCaption(char letter) {
    const QString title =
        QCoreApplication::translate("TAlphabetWindow", "Alphabetical list: %1 - %2 words")
            .arg(tolkara::ToQString(std::string(1, tolkara::DictionaryLetterToCaller(letter))))
            .arg(list_->GetResultsCount());
    setWindowTitle(title);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(w)) {
            child->setWindowTitle(title);
            break;
        }
    }
}

void TAlphabetWindow::TabSelChange(int index) {
    if (filling_ || index < 0)
        return;
    FillGuard guard(this);
    if (Node* node = NodeOfTab(tabs_, index)) {
        RecurseInfo info(true);
        const char letter = node->GetType() == Node::kLetterNode
                                ? static_cast<LetterNode*>(node)->GetLetter()
                                : '?';
        FillWords(node->GetSubNode(&info), letter);
    } else {
        FillWords(nullptr, '?');
    }
    list_->scrollToTop();  // a new letter opens at its top
}

int TAlphabetWindow::TabOfLetter(unsigned char letter) const {
    const unsigned char base = TreeDictionary::GetInstance()->GetCallerAlphabetBase();
    for (int i = 0; i < tabs_->count(); ++i) {
        std::string label;
        tolkara::FromQString(tabs_->tabText(i), label);
        // The tab shows a small letter; a proper name begins with a capital.
        if (!label.empty() &&
            Decapitalize(static_cast<unsigned char>(label[0]), base) == Decapitalize(letter, base))
            return i;
    }
    return -1;
}

bool TAlphabetWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // A letter typed after a pause opens that letter's tab at its top (also the letter
    // shown); the letters typed
    // quickly after it go on to the list's own search by the beginning of the word.
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool typing =
        sinceTyped_.isValid() && sinceTyped_.elapsed() < QApplication::keyboardInputInterval();
    if (text.size() != 1 || !text[0].isLetter() ||
        (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return QWidget::eventFilter(watched, event);
    sinceTyped_.start();
    std::string letter;
    if (typing || !tolkara::FromQString(text, letter) || letter.size() != 1)
        return QWidget::eventFilter(watched, event);
    const int tab = TabOfLetter(static_cast<unsigned char>(letter[0]));
    if (tab < 0)
        return QWidget::eventFilter(watched, event);
    if (tab != tabs_->currentIndex())
        tabs_->setCurrentIndex(tab);  // refills the list at its top through TabSelChange
    else
        list_->scrollToTop();
    // From no current row the search starts at the first lemma, which it selects, and
    // it keeps the letter as the beginning of the prefix typed next.
    list_->setCurrentIndex(QModelIndex());
    list_->keyboardSearch(text);
    return true;
}

void TAlphabetWindow::ShowWord(const char* word, const WordNode* lemma) {
    if (!word || !*word)
        return;
    const int tab = TabOfLetter(static_cast<unsigned char>(word[0]));
    if (tab < 0)
        return;
    if (tab != tabs_->currentIndex())
        tabs_->setCurrentIndex(tab);  // refills the list through TabSelChange
    list_->ShowItem(reinterpret_cast<quintptr>(lemma));
}

void TAlphabetWindow::SetFont(const QFont& font) {
    setFont(font);
    list_->setFont(font);
    tabs_->setFont(font);
    FillLetters();
    Resize();
}
