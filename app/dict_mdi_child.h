#pragma once
// An MDI child window around one view (a result list or the alphabet window). It
// remembers its position per identifier unless it was opened cascaded with others.
#include <QMdiSubWindow>

class TDictMDIChild : public QMdiSubWindow {
    Q_OBJECT
  public:
    TDictMDIChild(QWidget* view, const QString& title, int id);

    int Id() const { return id_; }
    bool SavePosition() const { return savePosition_; }
    void SetSavePosition(bool on) { savePosition_ = on; }

    // Saves the position (unless minimized, maximized or cascaded) and asks the view.
    bool CanClose();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    int id_;
    bool savePosition_ = true;
};
