#include "app/search_box.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolBar>
#include <string>

#include "app/command_ids.h"
#include "app/dict_frame.h"
#include "app/dict_mdi_client.h"
#include "app/text_convert.h"

TSearchBox::TSearchBox(TDictMDIClient* client, QWidget* parent)
    : QLineEdit(parent), client_(client) {
    setObjectName(QStringLiteral("SearchBox"));
    setPlaceholderText(QStringLiteral("Search (Ctrl+F)"));
    setClearButtonEnabled(true);
    setMaxLength(512);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('m')) * 18);
    connect(this, &QLineEdit::returnPressed, this, &TSearchBox::Search);
}

bool TSearchBox::Search() {
    const QString typed = text().trimmed();
    if (typed.isEmpty() || !client_ || !isEnabled())
        return false;
    std::string word;
    if (!tolkara::InputToCp1251(this, typed, word, true))
        return false;
    ShowWordFlags flags;
    flags.ReuseOpenWindows = true;
    client_->SearchWord(word.c_str(), flags);
    // The next word typed replaces this one.
    selectAll();
    return true;
}

void TSearchBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        clear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

namespace tolkara {

TSearchBox* AddSearchBar(TDictFrame* frame, TDictMDIClient* client) {
    auto* bar = new QToolBar(QStringLiteral("Search"), frame);
    bar->setObjectName(QStringLiteral("SearchBar"));
    bar->setMovable(true);
    auto* box = new TSearchBox(client, bar);
    bar->addWidget(box);
    frame->addToolBar(Qt::TopToolBarArea, bar);

    auto* focus = new QAction(QStringLiteral("Search box"), frame);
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
