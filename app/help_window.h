#pragma once
// The user guide shipped with the program, in a window of its own: a text browser
// over the guide resource with Back, Forward and Contents.
#include <QString>
#include <QWidget>

class QTextBrowser;

class THelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the guide at `anchor` (its top when empty) in the one help window of
    // `owner`, which is made on the first call; returns that window.
    static THelpWindow* Show(QWidget* owner, const QString& anchor = QString());

    QTextBrowser* Browser() const { return browser_; }

    // The guide in the interface language, English when there is no translation.
    static QString GuideUrl();

  private:
    QTextBrowser* browser_;
};
