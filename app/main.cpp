// dict: the desktop dictionary.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app_resources.h"
#include "app/dict_app.h"
#include "app/interface_language.h"
#include "tolkara_version.h"

namespace {

// True when a graphical session can be reached: on Linux and FreeBSD one of three variables must
// be set and non-empty, and elsewhere it is always true.
bool HasDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // An explicit platform (offscreen, vnc, ...) needs no display server.
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void PrintUsage() {
    std::printf(
        "Usage: dict [-q]\n"
        "The Tolkara dictionary of Bulgarian spelling and pronunciation.\n\n"
        "  -q, /q      start without the splash screen\n"
        "  --help      show this text\n"
        "  --version   show the version\n\n"
        "Settings are kept in the user's configuration folder; set TOLKARA_SETTINGS_FILE\n"
        "to use another settings file.\n");
}

}  // namespace

// The application object comes first, since the translators are made its children. The language is
// installed before TDictApp is built, so its texts are translated. The first argument, the program
// name, is dropped.
int OwlMain(int argc, char** argv) {
    QApplication application(argc, argv);
    tolkara::InitAppResources();
    tolkara::InstallInterfaceLanguage(application);
    TDictApp app(QApplication::arguments().mid(1));
    return app.Run();
}

int main(int argc, char** argv) {
    // Help and version are handled before the display check, so they work without a display; the
    // first of them on the command line wins.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintUsage();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("dict (Tolkara) %s\n", TOLKARA_VERSION);
            return 0;
        }
    }
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "dict: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start it inside a graphical session, or look words up with dict-cli.\n");
        // Exit code 2 sets a missing display apart from a normal exit.
        return 2;
    }
    return OwlMain(argc, argv);
}
