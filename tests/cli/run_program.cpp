#include "tests/cli/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tolkara::test {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolkara-cli-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(File(name), std::ios::binary);
    out << bytes;
}

std::string TempDir::Read(const std::string& name) const {
    return Slurp(File(name));
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input,
                     const std::vector<std::pair<std::string, std::string>>& env,
                     bool terminalInput) {
    TempDir io;
    io.Write("in", input);
    const std::string in = io.File("in"), out = io.File("out"), err = io.File("err");
    int master = -1, slave = -1;
    if (terminalInput && ::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return RunResult{};
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fdIn = terminalInput ? slave : ::open(in.c_str(), O_RDONLY);
        const int fdOut = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fdErr = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fdIn < 0 || fdOut < 0 || fdErr < 0)
            ::_exit(127);
        ::dup2(fdIn, 0);
        ::dup2(fdOut, 1);
        ::dup2(fdErr, 2);
        for (const auto& [name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    RunResult result;
    int status = 0;
    bool reaped = false;
    if (terminalInput && pid > 0) {
        ::close(slave);
        // The line discipline keeps the typed lines until the program reads them; what
        // the terminal echoes is read and dropped so that it never fills up.
        if (::write(master, input.data(), input.size()) < 0)
            ::kill(pid, SIGKILL);
        char drain[256];
        pid_t done;
        int waited = 0;  // a program that waits for more input is stopped after a minute
        while ((done = ::waitpid(pid, &status, WNOHANG)) == 0) {
            if (++waited == 1200)
                ::kill(pid, SIGKILL);
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0 && ::read(master, drain, sizeof drain) <= 0)
                ::usleep(10000);
        }
        reaped = done == pid;
    }
    if (master >= 0)
        ::close(master);
    if (slave >= 0 && pid <= 0)
        ::close(slave);
    if (pid < 0 || (!reaped && ::waitpid(pid, &status, 0) != pid))
        return result;
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Out = Slurp(out);
    result.Err = Slurp(err);
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace tolkara::test
