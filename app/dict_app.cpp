#include "app/dict_app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "app/about_dialog.h"
#include "app/command_ids.h"
#include "app/dict_frame.h"
#include "app/dict_mdi_client.h"
#include "app/help_window.h"
#include "app/search_box.h"
#include "app/settings_warning.h"
#include "app/splash.h"
#include "config/config_names.h"
#include "settings/options.h"
#include "settings/reg_config_file.h"

namespace {

const tolkara::CommandEntry<TDictApp> kAppCommands[] = {
    {CM_HELPABOUT, &TDictApp::CmHelpAbout, nullptr},
    {CM_HELPCONTENTS, &TDictApp::CmHelpContents, nullptr},
    {CM_HELPUSING, &TDictApp::CmHelpUsing, nullptr},
};

constexpr char kMainWindow[] = "MainWindow";

tolkara::ConfigRect ToConfigRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect ToQRect(const tolkara::ConfigRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

TOLKARA_COMMAND_TABLE(TDictApp, kAppCommands)

namespace tolkara {

ConfigRect DefaultFramePlacement(const ConfigRect& desktop) {
    if (800 > desktop.Width() || 575 > desktop.Height())
        return desktop;
    const int left = (desktop.right - 800) / 2;
    const int top = (desktop.bottom - 575) / 2;
    return ConfigRect{left, top, left + 800, top + 575};
}

}  // namespace tolkara

TDictApp::TDictApp(const QStringList& arguments, int showCommand)
    : arguments_(arguments), showCmd_(showCommand) {
    Options::GetInstance().Load();
}

TDictApp::~TDictApp() {
    delete frame_;
    frame_ = nullptr;
    // Saved and reported when the frame closed; this is the fallback when it did not.
    std::string ignored;
    Options::GetInstance().Save(ignored);
}

void TDictApp::ProcessCmdLine(const QStringList& arguments) {
    // An option starts with "-" or "/" and its name runs to the next "=", "/", blank
    // or tab; any option whose name begins with q suppresses the splash.
    for (const QString& arg : arguments) {
        int i = 0;
        while (i < arg.size()) {
            const QChar c = arg[i];
            if (c == QLatin1Char('-') || c == QLatin1Char('/')) {
                ++i;
                if (i < arg.size() && arg[i].toLower() == QLatin1Char('q'))
                    splashAllowed_ = false;
                while (i < arg.size() && arg[i] != QLatin1Char('=') && arg[i] != QLatin1Char('/') &&
                       arg[i] != QLatin1Char(' ') && arg[i] != QLatin1Char('\t'))
                    ++i;
                if (i < arg.size() && arg[i] == QLatin1Char('/'))
                    continue;  // another option follows at once
            }
            // A value or a name: skip to the next blank.
            while (i < arg.size() && arg[i] != QLatin1Char(' ') && arg[i] != QLatin1Char('\t'))
                ++i;
            while (i < arg.size() && (arg[i] == QLatin1Char(' ') || arg[i] == QLatin1Char('\t')))
                ++i;
        }
    }
}

void TDictApp::InitInstance() {
    ProcessCmdLine(arguments_);
    const bool showSplash = Options::GetInstance().ShowSplash();
    if (splashAllowed_ && showSplash) {
        _Splash = tolkara::CreateSplash(QString::fromLatin1(Name()));
        _Splash->show();
        _Splash->repaint();
    }
    InitMainWindow();
    switch (showCmd_) {
        case SwHide:
            break;
        case SwMinNoActive:
            frame_->setAttribute(Qt::WA_ShowWithoutActivating);
            frame_->showMinimized();
            break;
        case SwMaximize:
            frame_->showMaximized();
            break;
        default:
            frame_->show();
            break;
    }
    if (auto* client = qobject_cast<TDictMDIClient*>(frame_->GetClientWindow()))
        client->OpenResource(1);
    if (showSplash && _Splash) {
        _Splash->close();
        delete _Splash;
        _Splash = nullptr;
    }
    frame_->UpdateCommands();
}

int TDictApp::Run() {
    InitInstance();
    return QApplication::exec();
}

void TDictApp::InitMainWindow() {
    if (showCmd_ != SwHide && showCmd_ != SwMinNoActive)
        showCmd_ = SwNormal;
    auto* client = new TDictMDIClient();
    frame_ = new TDictFrame(QString::fromLatin1(Name()), client);
    frame_->SetApplicationTarget(this);
    frame_->SetCanClose([this] { return CanClose(); });
    SetupSpeedBar(frame_);
    tolkara::AddSearchBar(frame_, client);

    tolkara::ConfigRect rect{0, 0, 800, 575};
    TRegConfigFile file(_ConfigName);
    if (!file.ReadRect(kMainWindow, "Position", rect)) {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 800, 575);
        rect = tolkara::DefaultFramePlacement(ToConfigRect(desktop));
    }
    frame_->setGeometry(ToQRect(rect));
    if (showCmd_ == SwNormal && file.ReadBool(kMainWindow, "Maximized", false))
        showCmd_ = SwMaximize;
    client->SetupWindow();
}

void TDictApp::SetupSpeedBar(TDictFrame* frame) {
    frame->SetupSpeedBar();
}

bool TDictApp::CanClose() {
    if (!frame_)
        return true;
    if (!frame_->isMinimized()) {
        TRegConfigFile file(_ConfigName);
        const bool maximized = frame_->isMaximized();
        // A maximized frame keeps its last normal rectangle.
        if (!maximized)
            file.WriteRect(kMainWindow, "Position", ToConfigRect(frame_->geometry()));
        file.WriteBool(kMainWindow, "Maximized", maximized);
    }
    if (auto* client = qobject_cast<TDictMDIClient*>(frame_->GetClientWindow());
        client && !client->CanClose())
        return false;
    // Saved while the frame is still there, so that a failure can be told.
    std::string error;
    if (!Options::GetInstance().Save(error))
        tolkara::WarnSettingsNotSaved(frame_, error);
    return true;
}

void TDictApp::CmHelpAbout() {
    TDictAboutDlg dialog(frame_);
    dialog.exec();
}

void TDictApp::CmHelpContents() {
    THelpWindow::Show(frame_);
}

void TDictApp::CmHelpUsing() {
    THelpWindow::Show(frame_, QStringLiteral("using-help"));
}
