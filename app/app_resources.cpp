#include "app/app_resources.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

static void InitQrc() {
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(help);
}

namespace tolkara {

void InitAppResources() {
    InitQrc();
}

QPixmap SvgPixmap(const QString& path, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(path);
    QPainter p(&pixmap);
    svg.render(&p, QRectF(QPointF(0, 0), size));
    return pixmap;
}

// Icons are drawn from their vector form at the size and scale asked (Qt's SVG icon
// engine), so they stay sharp on any screen.
QIcon AppIcon(int id) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(id));
}

QIcon ToolbarIcon(int id) {
    return QIcon(QStringLiteral(":/bitmaps/%1.svg").arg(id));
}

}  // namespace tolkara
