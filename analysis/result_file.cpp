#include "analysis/result_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "textutil/temp_files.h"

namespace tolkara {
namespace {

namespace fs = std::filesystem;

// The permissions a new file gets from the process' umask.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const char* data, std::size_t size, int& error) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool FileDescriptorBuffer::Drain() {
    if (error_ != 0)
        return false;
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_, buffer_ + sizeof buffer_);
    return size == 0 || WriteAll(fd_, buffer_, size, error_);
}

FileDescriptorBuffer::int_type FileDescriptorBuffer::overflow(int_type c) {
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int FileDescriptorBuffer::sync() {
    return Drain() ? 0 : -1;
}

std::streamsize FileDescriptorBuffer::xsputn(const char* s, std::streamsize n) {
    if (n <= epptr() - pptr()) {
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    if (!Drain() || !WriteAll(fd_, s, static_cast<std::size_t>(n), error_))
        return 0;
    return n;
}

ResultFile::~ResultFile() {
    Discard();
}

void ResultFile::Fail(int error) {
    if (error_.empty())
        error_ = name_ + ": " + std::strerror(error ? error : EIO);
}

bool ResultFile::Open(const std::string& destination) {
    Discard();
    error_.clear();
    name_ = destination;
    destination_ = destination;
    if (destination.empty()) {
        Fail(ENOENT);
        return false;
    }
    std::error_code ec;
    // Renaming over a link would replace the link: the result goes where it points.
    if (fs::is_symlink(destination, ec)) {
        const fs::path target = fs::weakly_canonical(destination, ec);
        if (!ec)
            destination_ = target.string();
    }
    struct stat info {};
    const bool exists = ::stat(destination_.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) {
        Fail(EISDIR);
        return false;
    }
    if (exists && !S_ISREG(info.st_mode)) {
        fd_ = ::open(destination_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd_ < 0) {
            Fail(errno);
            return false;
        }
        buffer_.Attach(fd_);
        return true;
    }
    // An existing file must be writable by us, as it would be if written in place.
    if (exists && ::access(destination_.c_str(), W_OK) != 0) {
        Fail(errno);
        return false;
    }

    const fs::path target(destination_);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    const std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail(errno);
        return false;
    }
    temporary_ = name.data();
    RegisterTempFile(temporary_.c_str());
    ::fchmod(fd_, exists ? (info.st_mode & 07777) : NewFileMode());
    buffer_.Attach(fd_);
    return true;
}

bool ResultFile::Commit() {
    if (fd_ < 0) {
        Fail(EBADF);
        return false;
    }
    stream_.flush();
    int error = buffer_.Error();
    // The data reaches the disk before the name does: a crash leaves old or new.
    if (error == 0 && !temporary_.empty() && ::fsync(fd_) != 0)
        error = errno;
    if (::close(fd_) != 0 && error == 0)
        error = errno;
    fd_ = -1;
    if (error == 0 && stream_.fail())
        error = EIO;
    if (error == 0 && !temporary_.empty() &&
        std::rename(temporary_.c_str(), destination_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        Fail(error);
        Discard();
        return false;
    }
    if (!temporary_.empty()) {
        ForgetTempFile(temporary_.c_str());
        temporary_.clear();
    }
    return true;
}

void ResultFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    buffer_.Attach(-1);
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        ForgetTempFile(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace tolkara
