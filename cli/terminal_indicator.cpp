/*
 * Shows progress as a single line on standard error, or on the stream given, redrawn in place with
 * carriage returns. Begin, DisplayText, DisplayPercent and SetHeading each update one part of the
 * line (text, percent or heading) and redraw it. End and the destructor blank the line, and End
 * can leave a closing message on its own line. shown_ remembers how many characters are on screen
 * so that a shorter line can blank the rest.
 */
#include "cli/terminal_indicator.h"

#include <unistd.h>

#include "textutil/cp1251.h"

namespace tolkara {

TerminalIndicator::~TerminalIndicator() {
    Clear();
}

bool TerminalIndicator::StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

void TerminalIndicator::Begin(const char* text) {
    text_ = text ? Cp1251ToUtf8(text) : std::string();
    percent_ = -1;
    Draw();
}

void TerminalIndicator::End(const char* text) {
    Clear();
    if (text && *text)
        std::fprintf(out_, "%s\n", Cp1251ToUtf8(text).c_str());
    text_.clear();
    percent_ = -1;
}

void TerminalIndicator::DisplayText(const char* text) {
    text_ = text ? Cp1251ToUtf8(text) : std::string();
    // Only text updates go through the 100 ms throttle, and a first draw, with shown_ at zero,
    // still happens.
    Draw(false);
}

void TerminalIndicator::DisplayPercent(double percent) {
    int p = percent < 0 ? 0 : percent > 100 ? 100 : static_cast<int>(percent);
    // Percents are clamped to 0..100 and truncated, so 42.1 followed by 42.9 shows 42% and redraws
    // once.
    if (p == percent_)
        return;
    percent_ = p;
    Draw();
}

void TerminalIndicator::SetHeading(const char* text) {
    heading_ = text ? Cp1251ToUtf8(text) : std::string();
    Draw();
}

void TerminalIndicator::Draw(bool now) {
    const auto time = std::chrono::steady_clock::now();
    if (!now && shown_ != 0 && time - drawn_ < std::chrono::milliseconds(100))
        return;
    drawn_ = time;
    std::string line = heading_;
    if (!text_.empty())
        line += (line.empty() ? "" : ": ") + text_;
    if (percent_ >= 0)
        line += (line.empty() ? "" : " ") + std::to_string(percent_) + "%";
    // Count characters, not bytes, to blank out what the last line left behind.
    std::size_t chars = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80)
            ++chars;
    std::string pad = chars < shown_ ? std::string(shown_ - chars, ' ') : std::string();
    // Writing the line, then blanks, a CR and the line again leaves the cursor at the line's end.
    // Going from a 12-character line to a 9-character one writes 3 blanks.
    std::fprintf(out_, "\r%s%s\r%s", line.c_str(), pad.c_str(), line.c_str());
    std::fflush(out_);
    shown_ = chars;
}

void TerminalIndicator::Clear() {
    if (shown_ == 0)
        return;
    std::fprintf(out_, "\r%s\r", std::string(shown_, ' ').c_str());
    std::fflush(out_);
    shown_ = 0;
}

}  // namespace tolkara
