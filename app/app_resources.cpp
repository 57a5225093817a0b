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

QIcon AppIcon(int id) {
    const QString path = QStringLiteral(":/icons/%1.svg").arg(id);
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(SvgPixmap(path, QSize(size, size)));
    return icon;
}

QIcon ToolbarIcon(int id) {
    const QString path = QStringLiteral(":/bitmaps/%1.svg").arg(id);
    QIcon icon;
    icon.addPixmap(SvgPixmap(path, QSize(20, 20)));
    icon.addPixmap(SvgPixmap(path, QSize(40, 40)));
    return icon;
}

}  // namespace tolkara
