#include "app/search_box.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringListModel>
#include <QToolBar>
#include <string>

#include "app/command_ids.h"
#include "app/dict_frame.h"
#include "app/dict_mdi_client.h"
#include "app/text_convert.h"
#include "app/typed_search.h"
#include "config/config_names.h"
#include "settings/history_list.h"
#include "settings/reg_config_file.h"

namespace {

// The history of the Search word dialog's box.
const char kHistoryName[] = "InputWord";

}  // namespace

TSearchBox::TSearchBox(TDictMDIClient* client, QWidget* parent)
    : QLineEdit(parent), client_(client) {
    setObjectName(QStringLiteral("SearchBox"));
    setPlaceholderText(tr("Search (Ctrl+F)"));
    setAccessibleName(tr("Search"));
    setClearButtonEnabled(true);
    setMaxLength(512);
    // Wide enough for long words; the rest of the toolbar row stays free.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('m'));
    setMinimumWidth(em * 14);
    setMaximumWidth(em * 24);
    connect(this, &QLineEdit::returnPressed, this, &TSearchBox::Search);

    // The list is already the dictionary's answer for what was typed (a Latin-letter
    // word or a pattern does not begin with its completions), so it is shown unfiltered.
    completions_ = new QStringListModel(this);
    completer_ = new QCompleter(completions_, this);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(12);
    setCompleter(completer_);
    connect(this, &QLineEdit::textEdited, this, &TSearchBox::UpdateCompletions);
    // A click on a completion searches it; Enter on one reaches returnPressed anyway.
    connect(completer_->popup(), &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        setText(i.data().toString());
        Search();
    });
}

QStringList TSearchBox::CompletionsFor(const QString& typed) const {
    QStringList offered;
    std::string text;
    if (typed.trimmed().isEmpty() || !tolkara::SearchWordFromInput(typed, text))
        return offered;
    for (const std::string& word : tolkara::CompletionsFor(text, kMaxCompletions))
        offered << tolkara::ToQString(word);
    return offered;
}

void TSearchBox::UpdateCompletions(const QString& typed) {
    completions_->setStringList(CompletionsFor(typed));
    if (completions_->rowCount() > 0)
        completer_->complete();
    else
        completer_->popup()->hide();
}

bool TSearchBox::Search() {
    const QString typed = text().trimmed();
    if (typed.isEmpty() || !client_ || !isEnabled())
        return false;
    std::string word;
    if (!tolkara::InputToCp1251(this, typed, word, true))
        return false;
    // Remembered with the words typed into Search word, which offers them too.
    {
        TRegConfigFile file(_ConfigName);
        std::vector<std::string> history = tolkara::LoadHistory(file, kHistoryName);
        if (tolkara::RememberEntry(history, word))
            tolkara::SaveHistory(file, kHistoryName, history);
    }
    ShowWordFlags flags;
    flags.ReuseOpenWindows = true;
    client_->SearchWord(word.c_str(), flags);
    // The cursor stays here (a new result window takes the focus), and the next word
    // typed replaces this one.
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return true;
}

QStringList TSearchBox::RecentSearches() const {
    QStringList recent;
    TRegConfigFile file(_ConfigName);
    for (const std::string& word : tolkara::LoadHistory(file, kHistoryName))
        recent << tolkara::ToQString(word);
    return recent;
}

void TSearchBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        clear();
        event->accept();
        return;
    }
    // Down in the empty box lists the words searched before.
    if (event->key() == Qt::Key_Down && text().isEmpty()) {
        completions_->setStringList(RecentSearches());
        if (completions_->rowCount() > 0)
            completer_->complete();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

namespace tolkara {

TSearchBox* AddSearchBar(TDictFrame* frame, TDictMDIClient* client) {
    auto* bar = new QToolBar(QCoreApplication::translate("TSearchBox", "Search"), frame);
    bar->setObjectName(QStringLiteral("SearchBar"));
    bar->setMovable(true);
    auto* box = new TSearchBox(client, bar);
    bar->addWidget(box);
    frame->addToolBar(Qt::TopToolBarArea, bar);

    auto* focus = new QAction(QCoreApplication::translate("TSearchBox", "Search box"), frame);
    focus->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_L)});
    focus->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(focus, &QAction::triggered, box, [box] {
        box->setFocus(Qt::ShortcutFocusReason);
        box->selectAll();
    });
    frame->addAction(focus);

    if (QAction* search = frame->Action(CM_SEARCHWORD)) {
        box->setEnabled(search->isEnabled());
        QObject::connect(search, &QAction::enabledChanged, box, &QWidget::setEnabled);
    }
    return box;
}

}  // namespace tolkara
