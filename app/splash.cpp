#include "app/splash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

QSplashScreen* _Splash = nullptr;

namespace tolkara {

QPixmap SplashPicture() {
    QPixmap picture(343, 228);
    picture.fill(Qt::white);
    QSvgRenderer svg(QStringLiteral(":/bitmaps/splash.svg"));
    QPainter p(&picture);
    svg.render(&p, QRectF(0, 0, 343, 228));
    return picture;
}

QSplashScreen* CreateSplash(const QString& caption) {
    auto* splash = new QSplashScreen(SplashPicture(), Qt::WindowStaysOnTopHint);
    splash->setWindowTitle(caption);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = splash->frameGeometry();
        r.moveCenter(screen->geometry().center());
        splash->move(r.topLeft());
    }
    QTimer::singleShot(5000, splash, &QWidget::close);
    return splash;
}

}  // namespace tolkara
