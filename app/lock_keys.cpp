/*
 * Reads the three lock states: on Windows from the toggle bit of GetKeyState, elsewhere from LED
 * brightness files under /sys/class/leds.
 */
#include "app/lock_keys.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tolkara {

LockKeys ReadLockKeys() {
    LockKeys keys;
#ifdef Q_OS_WIN
    keys.caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    keys.num = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    keys.scroll = (GetKeyState(VK_SCROLL) & 1) != 0;
#else
    // Each keyboard has its own LEDs ("input3::capslock"); any lit one counts.
    const QDir leds(QStringLiteral("/sys/class/leds"));
    // Where the directory is absent, all three stay off.
    if (!leds.exists())
        return keys;
    const QStringList names = leds.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool* flag = name.endsWith(QLatin1String("::capslock"))     ? &keys.caps
                     : name.endsWith(QLatin1String("::numlock"))    ? &keys.num
                     : name.endsWith(QLatin1String("::scrolllock")) ? &keys.scroll
                                                                    : nullptr;
        // Names that match no lock key are skipped, as is a key already found lit.
        if (!flag || *flag)
            continue;
        QFile f(leds.filePath(name) + QStringLiteral("/brightness"));
        if (f.open(QIODevice::ReadOnly))
            *flag = f.read(16).trimmed().toInt() > 0;
    }
#endif
    return keys;
}

}  // namespace tolkara
