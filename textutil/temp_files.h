#pragma once
// Temporary files that must not outlive the process, even when a signal stops it.
// The registry is a fixed table of paths, so that a signal handler can remove them
// with nothing but unlink().

namespace tolkara {

// Remembers `path` for removal; false when the table is full (the file is then only
// removed by its owner). The string must stay valid until it is forgotten.
bool RegisterTempFile(const char* path);
// Forgets `path` (after its owner removed or renamed it).
void ForgetTempFile(const char* path);
// Unlinks every registered file; safe to call from a signal handler.
void RemoveRegisteredTempFiles();

// Installs handlers for SIGINT, SIGTERM, SIGHUP and SIGPIPE that remove the
// registered files and then end the process by the same signal as before.
void RemoveTempFilesOnSignals();

}  // namespace tolkara
