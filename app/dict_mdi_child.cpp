#include "app/dict_mdi_child.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>

#include "app/app_resources.h"
#include "app/command_ids.h"
#include "app/main_menu.h"
#include "config/config_names.h"
#include "settings/reg_config_file.h"

namespace {

// Hints of the child's system menu, in the order the menu lists its entries.
void SetSystemMenuHints(QMdiSubWindow* child) {
    QMenu* menu = child->systemMenu();
    if (!menu)
        return;
    for (QAction* a : menu->actions()) {
        const QString t = a->text().remove(QLatin1Char('&')).toLower();
        int id = 0;
        if (t.startsWith(QLatin1String("restore")))
            id = SC_RESTORE_HINT;
        else if (t.startsWith(QLatin1String("move")))
            id = SC_MOVE_HINT;
        else if (t.startsWith(QLatin1String("size")))
            id = SC_SIZE_HINT;
        else if (t.startsWith(QLatin1String("min")))
            id = SC_MINIMIZE_HINT;
        else if (t.startsWith(QLatin1String("max")))
            id = SC_MAXIMIZE_HINT;
        else if (t.startsWith(QLatin1String("close")))
            id = SC_CLOSE_HINT;
        if (id)
            a->setStatusTip(tolkara::HintText(id));
    }
}

}  // namespace

TDictMDIChild::TDictMDIChild(QWidget* view, const QString& title, int id) : id_(id) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a view the child shows a plain empty window.
    setWidget(view ? view : new QWidget);
    setWindowTitle(title);
    setWindowIcon(tolkara::AppIcon(1002));
    SetSystemMenuHints(this);
}

bool TDictMDIChild::CanClose() {
    if (savePosition_ && !isMinimized() && !isMaximized()) {
        // The geometry of a child is already in the client's coordinates.
        const QRect r = geometry();
        TRegConfigFile file(_ConfigName);
        file.WriteRect(
            "Child" + std::to_string(id_), "Position",
            tolkara::ConfigRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    }
    if (auto* view = widget()) {
        QCloseEvent e;
        QCoreApplication::sendEvent(view, &e);
        return e.isAccepted();
    }
    return true;
}

void TDictMDIChild::closeEvent(QCloseEvent* event) {
    if (!CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
