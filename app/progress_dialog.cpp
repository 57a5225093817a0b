#include "app/progress_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/resource_id.h"
#include "app/splash.h"
#include "app/text_convert.h"

TProgressDialog::TProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QCoreApplication::translate("TProgressDialog", "Progress"));
    setModal(false);
    text_ = new QLabel(QStringLiteral("Progress text"), this);
    percent_ = new QLabel(QStringLiteral("Progress percent"), this);
    gauge_ = new QProgressBar(this);
    gauge_->setTextVisible(false);
    tolkara::SetResourceId(text_, 101);
    tolkara::SetResourceId(percent_, 102);
    tolkara::SetResourceId(gauge_, 103);
    text_->setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(percent_);
    layout->addWidget(gauge_);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetupWindow();
}

TProgressDialog::~TProgressDialog() {
    QApplication::restoreOverrideCursor();
}

void TProgressDialog::SetupWindow() {
    text_->clear();
    percent_->clear();
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
}

void TProgressDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // During start-up the loading progress sits directly below the splash picture.
    if (_Splash) {
        const QRect s = _Splash->frameGeometry();
        resize(s.width(), height());
        move(s.left(), s.bottom() + 1);
    }
}

void TProgressDialog::ShowText(const char* text) {
    const QString t = text ? tolkara::ToQString(text) : QString();
    if (t == text_->text())
        return;
    text_->setText(t);
    if (text_->isVisible())
        text_->repaint();
}

void TProgressDialog::Begin(const char* text) {
    ShowText(text);
}

void TProgressDialog::End(const char* text) {
    ShowText(text);
}

void TProgressDialog::DisplayText(const char* text) {
    ShowText(text);
}

QString TProgressDialog::PercentText(double percent) {
    return QString::asprintf("%.1f %%", percent);
}

void TProgressDialog::DisplayPercent(double percent) {
    const QString t = PercentText(percent);
    if (t != percent_->text()) {
        percent_->setText(t);
        if (percent_->isVisible())
            percent_->repaint();
    }
    // The bar takes the whole percent, clamped to its range.
    const double whole = std::isfinite(percent) ? std::trunc(percent) : 0.0;
    const int value = static_cast<int>(std::clamp(whole, 0.0, 100.0));
    if (value != gauge_->value()) {
        gauge_->setValue(value);
        if (gauge_->isVisible())
            gauge_->repaint();
    }
}

void TProgressDialog::SetHeading(const char* text) {
    setWindowTitle(text ? tolkara::ToQString(text) : QString());
}
