#pragma once
// Helpers for driving the windows in tests: a temporary settings store and scripting
// of modal dialogs.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "settings/options.h"
#include "settings/reg_config_file.h"

namespace tolkara::test {

// Points every settings store at a file in a fresh temporary folder.
class TempStore {
  public:
    TempStore() {
        fileName_ = dir_.filePath(QStringLiteral("Tolkara.ini"));
        TRegConfigFile::SetFileName(fileName_);
    }
    ~TempStore() { TRegConfigFile::SetFileName(QString()); }
    void Clear() { QFile::remove(fileName_); }
    const QString& FileName() const { return fileName_; }

  private:
    QTemporaryDir dir_;
    QString fileName_;
};

// Types text key by key as a user would (QTest::keyClicks knows only Latin-1).
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// Runs `script` on the first modal widget of type T that appears (polling, so that it
// also works for dialogs opened inside commands); gives up after about 5 seconds.
template <class T = QWidget>
void WhenModal(std::function<void(T*)> script, QWidget* notThis = nullptr) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, script, notThis] {
        QWidget* w = QApplication::activeModalWidget();
        T* t = qobject_cast<T*>(w);
        if (t && t != notThis) {
            timer->stop();
            timer->deleteLater();
            script(t);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

}  // namespace tolkara::test
