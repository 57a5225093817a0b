#include "analysis/same_file.h"

#include <filesystem>
#include <system_error>

namespace tolkara {

bool IsSameFile(const char* first, const char* second) {
    namespace fs = std::filesystem;
    if (!first || !second || !*first || !*second)
        return false;
    std::error_code error;
    const fs::path a(first), b(second);
    if (fs::exists(a, error) && fs::exists(b, error)) {
        bool same = fs::equivalent(a, b, error);
        return !error && same;
    }
    // One of them does not exist yet: compare where the paths lead.
    fs::path ca = fs::weakly_canonical(a, error);
    if (error)
        ca = fs::absolute(a, error).lexically_normal();
    fs::path cb = fs::weakly_canonical(b, error);
    if (error)
        cb = fs::absolute(b, error).lexically_normal();
    return ca == cb;
}

bool IsDirectory(const char* path) {
    std::error_code error;
    return path && std::filesystem::is_directory(path, error);
}

}  // namespace tolkara
