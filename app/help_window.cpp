/*
 * Shows the bundled guide in a separate top-level window whose toolbar drives the browser's
 * history. Show reuses the owner's direct THelpWindow child when there is one, and otherwise makes
 * one under the owner. Because closing only hides the window, later calls find it again. The
 * guide's address passes through translation, so each interface language can point at its own
 * page.
 */
#include "app/help_window.h"

#include <QAction>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tolkara Help"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(tr("Back"), browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    QAction* forward = bar->addAction(tr("Forward"), browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    bar->addAction(tr("Contents"), browser_, &QTextBrowser::home);
    // Both history buttons start disabled and afterwards follow the browser's backwardAvailable
    // and forwardAvailable signals.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WidgetWithChildrenShortcut);  // not the frame's Ctrl+W
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    // The window is sized in widths of the letter m so it scales with the font: with an 8-pixel m
    // it opens 384 by 320.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('m'));
    resize(em * 48, em * 40);
}

QString THelpWindow::GuideUrl() {
    // The guide goes with the interface language: its translation names the page.
    return tr("qrc:/help/guide.html");
}

THelpWindow* THelpWindow::Show(QWidget* owner, const QString& anchor) {
    auto* window =
        owner ? owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window)
        window = new THelpWindow(owner);
    QUrl target(GuideUrl());
    if (!anchor.isEmpty())
        target.setFragment(anchor);
    window->browser_->setSource(target);
    // With no anchor the view is scrolled to the top explicitly, so a reused window does not stay
    // where the user left it.
    if (anchor.isEmpty())
        window->browser_->verticalScrollBar()->setValue(0);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
