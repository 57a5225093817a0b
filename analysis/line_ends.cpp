#include "analysis/line_ends.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "config/config_file.h"

namespace tolkara {

namespace {

const char kSection[] = "Analyze";
const char kKey[] = "LineEnds";

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool ParseLineEnds(const std::string& text, LineEnds& ends) {
    const std::string name = Lower(text);
    if (name == "lf")
        ends = LineEnds::Lf;
    else if (name == "crlf")
        ends = LineEnds::CrLf;
    else
        return false;
    return true;
}

const char* LineEndsName(LineEnds ends) {
    return ends == LineEnds::Lf ? "lf" : "crlf";
}

LineEnds LoadLineEnds(TConfigFile& file) {
    LineEnds ends = LineEnds::CrLf;
    ParseLineEnds(file.ReadString(kSection, kKey, "crlf"), ends);
    return ends;
}

void SaveLineEnds(TConfigFile& file, LineEnds ends) {
    file.WriteString(kSection, kKey, LineEndsName(ends));
}

bool CopyWithLineEnds(std::FILE* in, std::FILE* out, LineEnds ends) {
    char buffer[65536];
    bool pendingCr = false;  // a CR at the end of the last block, not yet written
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (ends == LineEnds::CrLf) {
            if (std::fwrite(buffer, 1, got, out) != got)
                return false;
            continue;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (pendingCr && c != '\n')
                buffer[kept++] = '\r';
            pendingCr = c == '\r';
            if (!pendingCr)
                buffer[kept++] = c;
        }
        if (std::fwrite(buffer, 1, kept, out) != kept)
            return false;
    }
    if (pendingCr && std::fputc('\r', out) == EOF)
        return false;
    return !std::ferror(in) && std::fflush(out) == 0;
}

bool ApplyLineEnds(const std::string& path, LineEnds ends, std::string& error) {
    if (ends == LineEnds::CrLf)
        return true;
    // Only a regular file is rewritten; a device or pipe has received its result already.
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode))
        return true;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot create a temporary file beside " + path + ": " + std::strerror(errno);
        std::fclose(in);
        return false;
    }
    ::fchmod(fd, status.st_mode & 07777);
    std::FILE* out = ::fdopen(fd, "wb");
    bool done = out && CopyWithLineEnds(in, out, ends);
    const int copyErrno = errno;
    std::fclose(in);
    if (out)
        done = std::fclose(out) == 0 && done;
    else
        ::close(fd);
    if (!done || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rewrite " + path +
                " with LF line ends: " + std::strerror(done ? errno : copyErrno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace tolkara
