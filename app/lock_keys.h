#pragma once
// The state of the Caps Lock, Num Lock and Scroll Lock keys, for the status bar.

namespace tolkara {

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool operator==(const LockKeys& o) const {
        return caps == o.caps && num == o.num && scroll == o.scroll;
    }
};

// Read from the keyboard LEDs the system exposes (on Linux /sys/class/leds); all off
// where they cannot be read.
LockKeys ReadLockKeys();

}  // namespace tolkara
