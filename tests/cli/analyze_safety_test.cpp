// dict-cli analyze never loses the user's file nor leaves its own behind: failed and
// interrupted runs keep the old destination, write errors are reported with exit 74,
// and temporary files go away on signals and closed pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "textutil/cp1251.h"

namespace tolkara::test {
namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

const char* const kTypes[] = {"text", "frequency", "occurrences", "latin", "groups", "forms"};

// A text long enough that a run takes a while (code page 1251, some megabytes).
std::string LongText() {
    const std::string line = Utf8ToCp1251("Стола и маса, човекът чете. sofia\n");
    std::string text;
    text.reserve(line.size() * 100000);
    for (int i = 0; i < 100000; ++i)
        text += line;
    return text;
}

// Total size of the files in `folder` whose names start with `prefix`.
long long SizeOfFiles(const std::string& folder, const std::string& prefix, int* count) {
    long long size = 0;
    *count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            ++*count;
            size += static_cast<long long>(entry.file_size(ec));
        }
    }
    return size;
}

class AnalyzeSafetyTest : public CliTest {
  protected:
    // Starts dict-cli on the development dictionary with the test's settings; standard
    // input and output are the given descriptors (-1: /dev/null).
    pid_t Start(const Strings& args, int in, int out, const std::string& tmpdir) const {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
            // dup2 clears close-on-exec on the copies: only 0, 1 and 2 reach the program.
            ::dup2(in >= 0 ? in : null, 0);
            ::dup2(out >= 0 ? out : null, 1);
            ::dup2(null, 2);
            ::setenv("TOLKARA_SETTINGS_FILE", SettingsFile().c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", Dir().Path().c_str(), 1);
            ::setenv("HOME", Dir().Path().c_str(), 1);
            ::setenv("TMPDIR", tmpdir.c_str(), 1);
            ::signal(SIGPIPE, SIG_DFL);
            std::vector<std::string> all = {DICT_CLI, "--dict", DEV_DICTIONARY, "analyze"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& arg : all)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(DICT_CLI, argv.data());
            ::_exit(127);
        }
        return pid;
    }

    // Waits until the run has written part of its result into a file of `folder`
    // whose name starts with `prefix`; false when the run ended first.
    static bool WaitForPartialResult(pid_t pid, const std::string& folder,
                                     const std::string& prefix) {
        for (int i = 0; i < 4000; ++i) {
            int count = 0;
            if (SizeOfFiles(folder, prefix, &count) > 0)
                return true;
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    static int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

TEST_F(AnalyzeSafetyTest, FailuresKeepTheDestinationAndAFullDiskExits74) {
    const std::string precious = "precious\n";
    Dir().Write("text.txt", Utf8ToCp1251("Стола и маса. sofia\n"));
    Dir().Write("keep.txt", precious);
    for (const char* type : kTypes) {
        SCOPED_TRACE(type);
        RunResult r = DevCli({"analyze", type, Dir().File("missing.txt"), Dir().File("keep.txt")});
        EXPECT_EQ(r.Status, 2) << r.Err;
        EXPECT_EQ(Dir().Read("keep.txt"), precious);
        if (fs::exists("/dev/full")) {
            r = DevCli({"analyze", type, Dir().File("text.txt"), "/dev/full"});
            EXPECT_EQ(r.Status, 74);
            EXPECT_EQ(r.Err, "dict-cli: analyze: cannot write /dev/full: " +
                                 std::string(std::strerror(ENOSPC)) + "\n");
        }
    }
    int count = 0;
    SizeOfFiles(Dir().Path(), ".keep.txt.", &count);
    EXPECT_EQ(count, 0);
}

TEST_F(AnalyzeSafetyTest, SettingsThatCannotBeSavedAreAnError) {
    Dir().Write("text.txt", "text\n");
    // A folder or a pipe (or a device) is refused before it is touched.
    fs::create_directory(Dir().File("folder.ini"));
    ASSERT_EQ(::mkfifo(Dir().File("pipe.ini").c_str(), 0600), 0);
    RunResult r;
    for (const char* name : {"folder.ini", "pipe.ini"}) {
        r = DevCli({"analyze", "text", "--save", "--settings", Dir().File(name),
                    Dir().File("text.txt"), Dir().File("out.txt")});
        EXPECT_EQ(r.Status, 64) << name;
        EXPECT_NE(r.Err.find("is not a settings file"), std::string::npos) << r.Err;
    }
    EXPECT_EQ(fs::status(Dir().File("pipe.ini")).type(), fs::file_type::fifo);
    // Named by the environment, a pipe reads as no settings and is never written.
    ASSERT_EQ(::mkfifo(SettingsFile().c_str(), 0600), 0);
    r = DevCli({"lookup", "стол"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    r = DevCli({"analyze", "text", "--save", Dir().File("text.txt"), Dir().File("out.txt")});
    EXPECT_EQ(r.Status, 74);
    EXPECT_NE(r.Err.find("cannot save the settings: " + SettingsFile() + ": not a regular file"),
              std::string::npos)
        << r.Err;
    EXPECT_EQ(fs::status(SettingsFile()).type(), fs::file_type::fifo);
    // A file that cannot be written (only a user other than root is stopped by its mode).
    if (::geteuid() != 0) {
        Dir().Write("read-only.ini", "[V1.0]\n");
        fs::permissions(Dir().File("read-only.ini"), fs::perms::owner_read);
        r = DevCli({"analyze", "text", "--save", "--settings", Dir().File("read-only.ini"),
                    Dir().File("text.txt"), Dir().File("out.txt")});
        EXPECT_EQ(r.Status, 74);
        EXPECT_NE(r.Err.find("cannot save the settings: " + Dir().File("read-only.ini")),
                  std::string::npos)
            << r.Err;
    }
    // An empty name is a mistake, not a reason to use the user's own settings.
    for (const Strings& args : {Strings{"--settings=", "lookup", "x"},
                                Strings{"analyze", "--settings=", "text", "a", "b"}}) {
        r = Cli(args);
        EXPECT_EQ(r.Status, 64) << r.Err;
        EXPECT_NE(r.Err.find("option '--settings' needs a file name"), std::string::npos) << r.Err;
    }
}

TEST_F(AnalyzeSafetyTest, ARunKilledHalfWayLeavesTheOldDestination) {
    Dir().Write("long.txt", LongText());
    Dir().Write("result.txt", "the previous result\n");
    const pid_t pid =
        Start({"text", Dir().File("long.txt"), Dir().File("result.txt")}, -1, -1, Dir().Path());
    ASSERT_TRUE(WaitForPartialResult(pid, Dir().Path(), ".result.txt."));
    ::kill(pid, SIGKILL);
    const int status = Wait(pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(Dir().Read("result.txt"), "the previous result\n");
}

TEST_F(AnalyzeSafetyTest, NoTemporaryFileOutlivesASignalOrAClosedPipe) {
    Dir().Write("long.txt", LongText());
    const std::string tmp = Dir().File("tmp");
    fs::create_directory(tmp);
    struct Case {
        const char* name;
        int signal;  // sent half-way; 0: the reader closes the pipe instead
        bool ignorePipe;
    } cases[] = {
        {"Ctrl+C", SIGINT, false},
        {"SIGTERM", SIGTERM, false},
        {"closed pipe", 0, false},
        {"closed pipe, SIGPIPE ignored", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int in = ::open(Dir().File("long.txt").c_str(), O_RDONLY | O_CLOEXEC);
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        pid_t pid;
        if (c.ignorePipe) {
            // The child inherits an ignored SIGPIPE and sees EPIPE instead.
            ::signal(SIGPIPE, SIG_IGN);
            pid = ::fork();
            if (pid == 0) {
                ::dup2(in, 0);
                ::dup2(pipeFds[1], 1);
                ::close(pipeFds[0]);
                ::setenv("TMPDIR", tmp.c_str(), 1);
                ::execl(DICT_CLI, DICT_CLI, "--dict", DEV_DICTIONARY, "--settings",
                        SettingsFile().c_str(), "analyze", "text", "-", "-", nullptr);
                ::_exit(127);
            }
        } else {
            pid = Start({"text", "-", "-"}, in, pipeFds[1], tmp);
        }
        ::close(in);
        ::close(pipeFds[1]);
        if (c.signal) {
            ASSERT_TRUE(WaitForPartialResult(pid, tmp, "."));
            ::kill(pid, c.signal);
            ::close(pipeFds[0]);
        } else {
            char buffer[16];
            ASSERT_GT(::read(pipeFds[0], buffer, sizeof buffer), 0);  // the result has begun
            ::close(pipeFds[0]);
        }
        const int status = Wait(pid);
        if (c.ignorePipe) {
            ::signal(SIGPIPE, SIG_DFL);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 74) << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status)) << status;
        }
        int count = 0;
        SizeOfFiles(tmp, "", &count);
        EXPECT_EQ(count, 0);
    }
}

}  // namespace
}  // namespace tolkara::test
