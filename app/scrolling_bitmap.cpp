#include "app/scrolling_bitmap.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include "app/resource_id.h"

TScrollingBitmap::TScrollingBitmap(QWidget* parent, int id, const QString& image,
                                   TScrollingDirection direction)
    : QWidget(parent), direction_(direction), timer_(new QTimer(this)) {
    tolkara::SetResourceId(this, id);
    image_ = QImage(32, 32, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    QSvgRenderer svg(image);
    QPainter p(&image_);
    svg.render(&p, QRectF(0, 0, 32, 32));
    offset_ = StartOffset();
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &TScrollingBitmap::EvTimer);
    setFixedSize(sizeHint());
}

QSize TScrollingBitmap::sizeHint() const {
    return image_.size();
}

int TScrollingBitmap::Extent() const {
    return (direction_ == ScrollRight || direction_ == ScrollLeft) ? image_.width()
                                                                   : image_.height();
}

int TScrollingBitmap::StartOffset() const {
    return (direction_ == ScrollRight || direction_ == ScrollDown) ? Extent() : 0;
}

void TScrollingBitmap::EvTimer() {
    if (direction_ == ScrollRight || direction_ == ScrollDown) {
        if (--offset_ < 0)
            offset_ = Extent();
    } else {
        if (++offset_ >= Extent())
            offset_ = 0;
    }
    update();
}

void TScrollingBitmap::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_->start();
}

void TScrollingBitmap::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}

void TScrollingBitmap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = image_.width();
    const int h = image_.height();
    const int o = offset_;
    p.fillRect(0, 0, w, h, palette().color(QPalette::Button));
    // The picture is drawn rotated by the offset: the part from the offset on first,
    // then the beginning after it.
    if (direction_ == ScrollRight || direction_ == ScrollLeft) {
        p.drawImage(QPoint(0, 0), image_, QRect(o, 0, w - o, h));
        p.drawImage(QPoint(w - o, 0), image_, QRect(0, 0, o, h));
    } else {
        p.drawImage(QPoint(0, 0), image_, QRect(0, o, w, h - o));
        p.drawImage(QPoint(0, h - o), image_, QRect(0, 0, w, o));
    }
}
