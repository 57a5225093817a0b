#pragma once
// Runs a program with arguments, an environment addition and standard input, and
// collects its exit status, standard output and standard error.
#include <string>
#include <utility>
#include <vector>

namespace tolkara::test {

struct RunResult {
    int Status = -1;  // exit status; 128 + signal when killed
    std::string Out;
    std::string Err;
};

// With terminalInput, standard input is a pseudo-terminal that is fed `input`.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input = std::string(),
                     const std::vector<std::pair<std::string, std::string>>& env = {},
                     bool terminalInput = false);

// A fresh directory under the system's temporary folder, removed with its files.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

  private:
    std::string path_;
};

// The lines of a text (without their line ends).
std::vector<std::string> Lines(const std::string& text);

}  // namespace tolkara::test
