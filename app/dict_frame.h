#pragma once
// The main window: menu 100, the accelerator, the status bar with hints and lock-key
// indicators, the dockable toolbar and the MDI client in the middle. Commands from the
// menu, the toolbar and the keyboard are routed through the chain of command targets;
// UpdateCommands() asks their enablers and is run before a menu opens, when the active
// child changes and after every command.
#include <QMainWindow>
#include <functional>
#include <map>
#include <vector>

#include "app/command_target.h"
#include "app/lock_keys.h"

class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

class TDictFrame : public QMainWindow, public tolkara::CommandTable<TDictFrame> {
    Q_OBJECT
  public:
    TDictFrame(const QString& caption, QMdiArea* client);
    ~TDictFrame() override;

    QMdiArea* GetClientWindow() const { return client_; }
    QAction* Action(int id) const;
    QMenu* Menu(const QString& title) const;
    QToolBar* ToolBar() const { return toolBar_; }
    QLabel* Indicator(int index) const { return indicators_[index]; }

    // Adds the dockable toolbar (done by the application).
    void SetupSpeedBar();

    // The application comes last in the chain of command targets.
    void SetApplicationTarget(tolkara::CommandTarget* target) { application_ = target; }
    // Asked before the frame closes; false keeps it open.
    void SetCanClose(std::function<bool()> canClose) { canClose_ = std::move(canClose); }

    // The targets a command is offered to, in order.
    std::vector<tolkara::CommandTarget*> CommandChain() const;
    // Runs a command; false when no target handles it.
    bool Dispatch(int id);
    void UpdateCommands();
    // Whether a command would be enabled now.
    bool IsCommandEnabled(int id) const;

    void UpdateLockKeys(const tolkara::LockKeys& keys);

    static const tolkara::CommandEntry<TDictFrame>* CommandTableBegin(std::size_t* count);

    void CmExit();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenu();
    void BuildStatusBar();
    void FillWindowMenu();

    QMdiArea* client_;
    std::map<int, QAction*> actions_;
    std::vector<QMenu*> menus_;
    QMenu* windowMenu_ = nullptr;
    std::vector<QAction*> windowListActions_;
    QToolBar* toolBar_ = nullptr;
    QLabel* indicators_[3] = {};
    tolkara::CommandTarget* application_ = nullptr;
    std::function<bool()> canClose_;
};
