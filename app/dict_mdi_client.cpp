#include "app/dict_mdi_client.h"

#include <QApplication>
#include <QFontDialog>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTabWidget>

#include "app/command_ids.h"
#include "app/dict_mdi_child.h"
#include "app/font_convert.h"
#include "app/option_pages.h"
#include "config/config_names.h"
#include "settings/options.h"
#include "settings/reg_config_file.h"

namespace {

const tolkara::CommandEntry<TDictMDIClient> kClientCommands[] = {
    {CM_OPTIONS, &TDictMDIClient::CmOptions, nullptr},
    {CM_FONT, &TDictMDIClient::CmFont, nullptr},
    {CM_CASCADECHILDREN, &TDictMDIClient::CmCascadeChildren, &TDictMDIClient::CeHasChildren},
    {CM_TILECHILDREN, &TDictMDIClient::CmTileChildren, &TDictMDIClient::CeHasChildren},
    {CM_ARRANGEICONS, &TDictMDIClient::CmArrangeIcons, &TDictMDIClient::CeHasChildren},
    {CM_CLOSECHILDREN, &TDictMDIClient::CmCloseChildren, &TDictMDIClient::CeHasChildren},
};

// Default rectangles of the child windows by identifier (client coordinates).
std::optional<QRect> DefaultChildRect(int id) {
    if (id == 3)
        return QRect(QPoint(0, 0), QPoint(374 - 1, 478 - 1));
    if (id == 10)
        return QRect(QPoint(374, 0), QPoint(788 - 1, 478 - 1));
    return std::nullopt;
}

}  // namespace

TOLKARA_COMMAND_TABLE(TDictMDIClient, kClientCommands)

TDictMDIClient::TDictMDIClient(QWidget* parent) : QMdiArea(parent) {
    setBackground(palette().brush(QPalette::Base));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TDictMDIClient::SetupWindow() {
    FontChanged();
}

void TDictMDIClient::OpenResource(int) {}

TDictMDIChild* TDictMDIClient::CreateNewChild(const QString& title, QWidget* view, bool activate,
                                              int id, int index, int count) {
    QMdiSubWindow* active = activeSubWindow();
    const bool maximized = active && active->isMaximized();
    auto* child = new TDictMDIChild(view, title, id);
    addSubWindow(child);

    QRect rect(QPoint(0, 0), child->sizeHint());
    if (const auto r = DefaultChildRect(id))
        rect = *r;
    tolkara::ConfigRect saved;
    {
        TRegConfigFile file(_ConfigName);
        if (file.ReadRect("Child" + std::to_string(id), "Position", saved))
            rect = QRect(saved.left, saved.top, saved.Width(), saved.Height());
    }
    if (count > 1) {
        // One of several windows opened together: cascade them inside the rectangle.
        const QStyle* s = style();
        const int caption = s->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child);
        const int border = s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, child);
        const int dx = caption + 4 * border;
        const int dy = caption + 4 * border;
        rect.setLeft(rect.left() + index * dx);
        rect.setTop(rect.top() + index * dy);
        rect.setRight(rect.right() - (count - index - 1) * dx);
        rect.setBottom(rect.bottom() - (count - index - 1) * dy);
        child->SetSavePosition(false);
    }
    child->setGeometry(rect);
    if (maximized)
        child->showMaximized();
    else
        child->show();
    if (!activate && active && active != child)
        setActiveSubWindow(active);
    return child;
}

bool TDictMDIClient::CanClose() {
    for (QMdiSubWindow* w : subWindowList()) {
        if (auto* child = qobject_cast<TDictMDIChild*>(w)) {
            if (!child->CanClose())
                return false;
        }
    }
    return true;
}

void TDictMDIClient::FontChanged() {
    ChangeFont(tolkara::OptionsDisplayFont());
}

void TDictMDIClient::ChangeFont(const QFont& font) {
    font_ = font;
    for (QMdiSubWindow* w : subWindowList()) {
        if (QWidget* view = w->widget())
            view->setFont(font);
    }
}

bool TDictMDIClient::ExecuteFontDialog(QWidget* parent) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font_.value_or(tolkara::OptionsDisplayFont()),
                                              parent, QStringLiteral("Font"));
    if (!ok)
        return false;
    Options::GetInstance().SetFont(tolkara::LogFontFromFont(chosen));
    FontChanged();
    return true;
}

void TDictMDIClient::CmFont() {
    ExecuteFontDialog(this);
}

void TDictMDIClient::CmOptions() {
    TPropertySheet sheet(this, QStringLiteral("Options"));
    sheet.AddPage(new TGeneralPage);
    sheet.AddPage(new TFoundPropertyPage);
    sheet.AddPage(new TGeneratedPropertyPage);
    sheet.Tabs()->setCurrentIndex(0);
    Options& options = Options::GetInstance();
    options.Save();
    if (sheet.exec() == QDialog::Accepted)
        options.Save();
    else
        options.Load();  // back to the copy saved before the sheet opened
}

void TDictMDIClient::CmCascadeChildren() {
    cascadeSubWindows();
}

void TDictMDIClient::CmTileChildren() {
    tileSubWindows();
}

void TDictMDIClient::CmArrangeIcons() {
    // Minimized children line up along the bottom edge.
    int x = 0;
    for (QMdiSubWindow* w : subWindowList()) {
        if (!w->isMinimized())
            continue;
        const QSize s = w->size();
        w->move(x, viewport()->height() - s.height());
        x += s.width();
    }
}

void TDictMDIClient::CmCloseChildren() {
    closeAllSubWindows();
}

void TDictMDIClient::CeHasChildren(tolkara::CommandEnabler& ce) {
    ce.Enable(!subWindowList().isEmpty());
}
