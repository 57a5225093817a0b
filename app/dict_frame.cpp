#include "app/dict_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/app_resources.h"
#include "app/command_ids.h"
#include "app/main_menu.h"
#include "app/resource_id.h"

namespace {

const tolkara::CommandEntry<TDictFrame> kFrameCommands[] = {
    {CM_EXIT, &TDictFrame::CmExit, nullptr},
};

}  // namespace

TOLKARA_COMMAND_TABLE(TDictFrame, kFrameCommands)

TDictFrame::TDictFrame(const QString& caption, QMdiArea* client) : client_(client) {
    setWindowTitle(caption);
    setWindowIcon(tolkara::AppIcon(1001));
    setCentralWidget(client_);
    BuildMenu();
    BuildStatusBar();
    connect(client_, &QMdiArea::subWindowActivated, this, &TDictFrame::UpdateCommands);
    UpdateCommands();
}

TDictFrame::~TDictFrame() {
    // The client's children are destroyed after this object's members; their
    // activation signals must not reach it any more.
    disconnect(client_, nullptr, this, nullptr);
}

void TDictFrame::BuildMenu() {
    int menuCount = 0;
    const tolkara::MenuDef* menus = tolkara::MainMenu(&menuCount);
    for (int m = 0; m < menuCount; ++m) {
        QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Menu", menus[m].title));
        menus_.push_back(menu);
        if (menus[m].hintId)
            menu->menuAction()->setStatusTip(tolkara::HintText(menus[m].hintId));
        for (int i = 0; i < menus[m].count; ++i) {
            const tolkara::MenuItemDef& item = menus[m].items[i];
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            // The text after a tab names the shortcut shown beside the item.
            const QStringList parts =
                QCoreApplication::translate("Menu", item.text).split(QLatin1Char('\t'));
            auto* action = new QAction(parts.value(0), this);
            tolkara::SetResourceId(action, item.id);
            action->setStatusTip(tolkara::HintText(item.id));
            if (parts.size() > 1)
                action->setShortcut(QKeySequence(parts[1]));
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
            menu->addAction(action);
            actions_[id] = action;
        }
        connect(menu, &QMenu::aboutToShow, this, &TDictFrame::UpdateCommands);
        if (menus[m].hintId == IDS_WINDOWMENU) {
            windowMenu_ = menu;
            connect(menu, &QMenu::aboutToShow, this, &TDictFrame::FillWindowMenu);
        }
    }
    // Accelerator table 100: Alt+X exits as Alt+F4 does.
    QAction* exit = actions_[CM_EXIT];
    // The desktop's own keys besides: Ctrl+Q quits, F1 opens the guide. (Ctrl+W closes
    // the active window through the window's own menu.)
    exit->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_X),
                        QKeySequence(Qt::CTRL | Qt::Key_Q)});
    exit->setShortcutContext(Qt::ApplicationShortcut);
    actions_[CM_HELPCONTENTS]->setShortcut(QKeySequence(Qt::Key_F1));
}

void TDictFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    static const char* const kLabels[3] = {"CAPS", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        indicators_[i] = new QLabel(QString::fromLatin1(kLabels[i]), bar);
        indicators_[i]->setObjectName(QString::fromLatin1(kLabels[i]));
        indicators_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        indicators_[i]->setAlignment(Qt::AlignCenter);
        indicators_[i]->setMinimumWidth(
            indicators_[i]->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
        indicators_[i]->setEnabled(false);
        bar->addPermanentWidget(indicators_[i]);
    }
    auto* timer = new QTimer(this);
    timer->setInterval(300);
    connect(timer, &QTimer::timeout, this, [this] { UpdateLockKeys(tolkara::ReadLockKeys()); });
    timer->start();
    UpdateLockKeys(tolkara::ReadLockKeys());
}

void TDictFrame::UpdateLockKeys(const tolkara::LockKeys& keys) {
    // An indicator shows greyed while its key is off.
    indicators_[0]->setEnabled(keys.caps);
    indicators_[1]->setEnabled(keys.num);
    indicators_[2]->setEnabled(keys.scroll);
}

void TDictFrame::SetupSpeedBar() {
    if (toolBar_)
        return;
    toolBar_ = new QToolBar(QCoreApplication::translate("TDictFrame", "Toolbar"), this);
    tolkara::SetResourceId(toolBar_, 1);
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    toolBar_->setIconSize(QSize(20, 20));
    QFont font = toolBar_->font();
    font.setPointSize(10);
    font.setBold(false);
    font.setItalic(false);
    toolBar_->setFont(font);
    int count = 0;
    const int* buttons = tolkara::ToolbarButtons(&count);
    for (int i = 0; i < count; ++i) {
        if (buttons[i] == 0) {
            auto* gap = new QWidget(toolBar_);
            gap->setFixedWidth(6);
            toolBar_->addWidget(gap);
            continue;
        }
        QAction* action = actions_[buttons[i]];
        action->setIcon(tolkara::ToolbarIcon(buttons[i]));
        toolBar_->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    UpdateCommands();
}

QAction* TDictFrame::Action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* TDictFrame::Menu(const QString& title) const {
    for (QMenu* m : menus_) {
        if (m->title() == title)
            return m;
    }
    return nullptr;
}

std::vector<tolkara::CommandTarget*> TDictFrame::CommandChain() const {
    std::vector<tolkara::CommandTarget*> chain;
    auto add = [&chain](QObject* o) {
        if (auto* t = dynamic_cast<tolkara::CommandTarget*>(o))
            chain.push_back(t);
    };
    if (QMdiSubWindow* child = client_->activeSubWindow()) {
        add(child->widget());
        add(child);
    }
    add(client_);
    chain.push_back(const_cast<TDictFrame*>(this));
    if (application_)
        chain.push_back(application_);
    return chain;
}

bool TDictFrame::Dispatch(int id) {
    // A command runs only when its enabler allows it (a shortcut may fire while the
    // menu shows it disabled).
    if (!IsCommandEnabled(id))
        return false;
    bool handled = false;
    for (tolkara::CommandTarget* target : CommandChain()) {
        if (target->ExecuteCommand(id)) {
            handled = true;
            break;
        }
    }
    UpdateCommands();
    return handled;
}

bool TDictFrame::IsCommandEnabled(int id) const {
    for (tolkara::CommandTarget* target : CommandChain()) {
        tolkara::CommandEnabler ce(id);
        if (target->EnableCommand(ce))
            return ce.Enabled();
    }
    return false;  // no handler: disabled
}

void TDictFrame::UpdateCommands() {
    for (auto& [id, action] : actions_)
        action->setEnabled(IsCommandEnabled(id));
}

void TDictFrame::FillWindowMenu() {
    for (QAction* a : windowListActions_) {
        windowMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> children = client_->subWindowList();
    if (children.isEmpty())
        return;
    windowListActions_.push_back(windowMenu_->addSeparator());
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow* child = children[i];
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle())
                                   : QStringLiteral("%1 %2").arg(i + 1).arg(child->windowTitle());
        QAction* a = windowMenu_->addAction(text);
        a->setCheckable(true);
        a->setChecked(child == client_->activeSubWindow());
        connect(a, &QAction::triggered, client_,
                [this, child] { client_->setActiveSubWindow(child); });
        windowListActions_.push_back(a);
    }
}

void TDictFrame::CmExit() {
    close();
}

void TDictFrame::closeEvent(QCloseEvent* event) {
    if (canClose_ && !canClose_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
