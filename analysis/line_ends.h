#pragma once
// The line ends of analysis results. The analyses write CR LF; Unix users may ask
// for LF, which is applied to the finished result: every CR LF pair becomes LF (a
// CR on its own, which only the Latin conversion can copy from a source, stays).
#include <cstdio>
#include <string>

class TConfigFile;

namespace tolkara {

enum class LineEnds { CrLf, Lf };

// "lf" or "crlf" (any case); false for anything else.
bool ParseLineEnds(const std::string& text, LineEnds& ends);
const char* LineEndsName(LineEnds ends);  // "crlf" or "lf"

// The choice for result files, key "LineEnds" of section "Analyze"; CR LF when
// nothing (or nothing readable) is stored.
LineEnds LoadLineEnds(TConfigFile& file);
void SaveLineEnds(TConfigFile& file, LineEnds ends);

// Copies `in` to `out`, with LF line ends when asked. False on a read or write error.
bool CopyWithLineEnds(std::FILE* in, std::FILE* out, LineEnds ends);

// Gives the finished result file at `path` the line ends asked for: with LF it is
// rewritten through a temporary file beside it that replaces it only when complete.
// False with a message in `error` when the file cannot be read or replaced.
bool ApplyLineEnds(const std::string& path, LineEnds ends, std::string& error);

}  // namespace tolkara
