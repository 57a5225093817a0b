#pragma once
// A small control that scrolls a picture endlessly, wrapping around: the moving logo
// of the About dialog. The picture's transparent parts show the dialog's face colour.
#include <QImage>
#include <QWidget>

class QTimer;

class TScrollingBitmap : public QWidget {
    Q_OBJECT
  public:
    enum TScrollingDirection { ScrollRight = 0, ScrollDown = 1, ScrollLeft = 2, ScrollUp = 3 };

    TScrollingBitmap(QWidget* parent, int id, const QString& image, TScrollingDirection direction);

    int Offset() const { return offset_; }
    TScrollingDirection Direction() const { return direction_; }
    QSize ImageSize() const { return image_.size(); }
    // One timer tick: step the offset by the direction, wrapping around.
    void EvTimer();

    QSize sizeHint() const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int StartOffset() const;
    int Extent() const;

    QImage image_;
    TScrollingDirection direction_;
    int offset_ = 0;
    QTimer* timer_;
};
