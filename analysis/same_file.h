#pragma once
// Guards a run against writing its result over its own source.

namespace tolkara {

// True when the two paths name the same file: the same existing file reached through
// any path, hard link or symbolic link, or, for a file that does not exist yet, the
// same normalised path. Null paths are never the same file.
bool IsSameFile(const char* first, const char* second);

// True when the path names an existing folder.
bool IsDirectory(const char* path);

}  // namespace tolkara
