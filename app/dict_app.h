#pragma once
// The application object: reads the options, shows the splash, builds and places the
// frame, has the dictionary loaded and, on the way out, stores the frame's placement
// and the options. It lives beside the QApplication that main() creates.
#include <QObject>
#include <QStringList>

#include "app/command_target.h"
#include "config/config_file.h"

class QRect;
class TDictFrame;
class TDictMDIClient;

class TDictApp : public QObject, public tolkara::CommandTable<TDictApp> {
    Q_OBJECT
  public:
    // How the frame is first shown, as the system asked: 0 hidden, 1 normal,
    // 3 maximized, 7 minimized without activation.
    enum ShowCommand { SwHide = 0, SwNormal = 1, SwMaximize = 3, SwMinNoActive = 7 };

    explicit TDictApp(const QStringList& arguments, int showCommand = SwNormal);
    ~TDictApp() override;

    static const char* Name() { return "Tolkara"; }

    // Start-up; then run the event loop.
    void InitInstance();
    int Run();

    void ProcessCmdLine(const QStringList& arguments);
    void InitMainWindow();
    void SetupSpeedBar(TDictFrame* frame);
    bool CanClose();
    void CmHelpAbout();
    void CmHelpContents();  // the user guide (F1)
    void CmHelpUsing();     // the guide's page on using it

    bool SplashAllowed() const { return splashAllowed_; }
    int ShowCmd() const { return showCmd_; }
    TDictFrame* GetMainWindow() const { return frame_; }

    static const tolkara::CommandEntry<TDictApp>* CommandTableBegin(std::size_t* count);

  private:
    QStringList arguments_;
    bool splashAllowed_ = true;
    int showCmd_;
    TDictFrame* frame_ = nullptr;
};

namespace tolkara {
// The frame's rectangle without a saved one: 800 x 575 centred on the desktop, or the
// whole desktop when that does not fit.
ConfigRect DefaultFramePlacement(const ConfigRect& desktop);
}  // namespace tolkara
