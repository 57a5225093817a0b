#include "textutil/temp_files.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>

namespace tolkara {
namespace {

constexpr int kSlots = 16;
std::atomic<const char*> registered[kSlots];

void OnSignal(int signal) {
    RemoveRegisteredTempFiles();
    // Ends the process as the signal would have, so the parent sees the real cause.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    raise(signal);
}

}  // namespace

bool RegisterTempFile(const char* path) {
    for (auto& slot : registered) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path))
            return true;
    }
    return false;
}

void ForgetTempFile(const char* path) {
    for (auto& slot : registered) {
        const char* expected = path;
        if (slot.compare_exchange_strong(expected, nullptr))
            return;
    }
}

void RemoveRegisteredTempFiles() {
    for (auto& slot : registered) {
        if (const char* path = slot.exchange(nullptr))
            unlink(path);
    }
}

void RemoveTempFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        struct sigaction old {};
        // A signal the caller's parent chose to ignore stays ignored.
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace tolkara
