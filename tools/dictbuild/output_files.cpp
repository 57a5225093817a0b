/*
 * Writes the builder's output files so that each one appears either complete or not at all.
 * WriteFileAtomically writes the bytes into a temporary file created beside the target, flushes it
 * to disk and renames it over the target, removing the temporary file on any failure.
 * WriteBlockFiles uses it for each numbered data block and then for the index, and afterwards
 * removes numbered files left beyond the new count.
 */
#include "tools/dictbuild/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tolkara {

bool WriteFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes,
                         std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error)
            *error = what + ": " + std::strerror(errno);
        return false;
    };
    // mkstemp replaces the trailing XXXXXX in place, so the name is copied into a writable,
    // null-terminated buffer; keeping the temporary file in the target's folder lets the final
    // rename stay within one file system.
    std::string temp = path + ".tmp-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return fail("cannot create a temporary file beside " + path);
    const unsigned char* p = bytes.data();
    std::size_t left = bytes.size();
    // write may store fewer bytes than asked, so the loop continues from where it stopped; an
    // interrupted call is retried, and any other failure closes and removes the temporary file
    // while keeping errno for the message.
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int saved = errno;
            close(fd);
            unlink(name.data());
            errno = saved;
            return fail("cannot write " + path);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Regular permissions for a data file (mkstemp creates it private).
    fchmod(fd, 0644);
    if (fsync(fd) != 0 || close(fd) != 0) {
        int saved = errno;
        unlink(name.data());
        errno = saved;
        return fail("cannot write " + path);
    }
    if (std::rename(name.data(), path.c_str()) != 0) {
        int saved = errno;
        unlink(name.data());
        errno = saved;
        return fail("cannot rename the temporary file to " + path);
    }
    return true;
}

bool WriteBlockFiles(const std::string& directory, const std::vector<unsigned char>& index,
                     const std::vector<std::vector<unsigned char>>& blocks, std::string* error) {
    struct stat st;
    if (stat(directory.c_str(), &st) != 0) {
        if (mkdir(directory.c_str(), 0755) != 0) {
            if (error)
                *error = "cannot create " + directory + ": " + std::strerror(errno);
            return false;
        }
    } else if (!S_ISDIR(st.st_mode)) {
        if (error)
            *error = directory + " exists and is not a folder";
        return false;
    }
    const std::string base = directory + "/";
    // The index goes last: until it is replaced, the folder describes the old blocks
    // and a reader that finds a new block with the old index sees wrong lengths only
    // if this run fails half-way (then the error says so).
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (!WriteFileAtomically(base + std::to_string(i + 2), blocks[i], error))
            return false;
    }
    if (!WriteFileAtomically(base + "1", index, error))
        return false;
    // Removes numbered files from blocks.size() + 2 upward and stops at the first unlink that
    // fails, such as the first number that does not exist.
    for (std::size_t n = blocks.size() + 2;; ++n) {
        if (unlink((base + std::to_string(n)).c_str()) != 0)
            break;
    }
    return true;
}

}  // namespace tolkara
