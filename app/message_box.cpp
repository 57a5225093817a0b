#include "app/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

namespace tolkara {

int CaptionWidth(const QWidget* window, const QString& title) {
    // The title bar is drawn by the window manager in a font of its own, usually bold
    // and somewhat larger than the dialog's: measure generously.
    QFont font = window->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    const int text = QFontMetrics(font).horizontalAdvance(title);
    const QStyle* style = window->style();
    const int button = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // The window icon and the close, maximize and minimize buttons, and the margins.
    return text + 4 * std::max(button, 24) + 2 * style->pixelMetric(QStyle::PM_LayoutLeftMargin);
}

void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int margins = grid->contentsMargins().left() + grid->contentsMargins().right();
    const int width = CaptionWidth(&box, box.windowTitle()) - margins;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    FitCaption(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace tolkara
