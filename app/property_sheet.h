#pragma once
// A tabbed property sheet. A page sets its controls up when it is first shown and
// writes them back when the sheet closes, whichever button closed it; a page that was
// never shown writes nothing.
#include <QDialog>
#include <QWidget>

class QTabWidget;

class TPropertyPage : public QWidget {
    Q_OBJECT
  public:
    TPropertyPage(QWidget* parent, int dialogId, const QString& title);

    const QString& Title() const { return title_; }
    bool IsSetUp() const { return setUp_; }
    // Runs SetupWindow once.
    void EnsureSetUp();
    // Runs CleanupWindow if the page was set up.
    void Close();

  protected:
    virtual void SetupWindow() = 0;
    virtual void CleanupWindow() = 0;
    void showEvent(QShowEvent* event) override;

  private:
    QString title_;
    bool setUp_ = false;
};

class TPropertySheet : public QDialog {
    Q_OBJECT
  public:
    TPropertySheet(QWidget* parent, const QString& caption);

    void AddPage(TPropertyPage* page);
    QTabWidget* Tabs() const { return tabs_; }

    void done(int result) override;

  private:
    QTabWidget* tabs_;
};
