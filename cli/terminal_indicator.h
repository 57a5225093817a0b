#pragma once
// Progress on a terminal: one line on standard error, rewritten in place, cleared at
// the end. Texts arrive in code page 1251 and are shown as UTF-8.
#include <chrono>
#include <cstdio>
#include <string>

#include "textutil/indicator.h"

namespace tolkara {

class TerminalIndicator : public Indicator {
  public:
    explicit TerminalIndicator(std::FILE* out = stderr) : out_(out) {}
    ~TerminalIndicator() override;

    void Begin(const char* text) override;
    void End(const char* text) override;
    void DisplayText(const char* text) override;
    void DisplayPercent(double percent) override;
    void SetHeading(const char* text) override;

    // A progress line only makes sense on a terminal.
    static bool StandardErrorIsTerminal();

  private:
    // Redraws the line; texts that change with every word are shown at most ten
    // times a second unless `now` asks for it at once.
    void Draw(bool now = true);
    void Clear();

    std::FILE* out_;
    std::string heading_;
    std::string text_;
    int percent_ = -1;
    std::size_t shown_ = 0;  // characters of the line now on the screen
    std::chrono::steady_clock::time_point drawn_{};
};

}  // namespace tolkara
