#pragma once
// Remembered entries of a combo box (the input word, ...): kept in the section
// "History Lists\<name>" as "Count" and "Value0", "Value1", ...
#include <string>
#include <vector>

#include "config/config_file.h"

namespace tolkara {

constexpr int kHistoryLimit = 25;

std::string HistorySection(const std::string& name);

// The stored entries in order; a missing or empty value is left out, and a damaged
// count reads no more than `limit` entries.
std::vector<std::string> LoadHistory(const TConfigFile& file, const std::string& name,
                                     int limit = kHistoryLimit);

// Writes "Count" = min(entries, limit) and the first Count entries (empty ones skipped).
void SaveHistory(TConfigFile& file, const std::string& name,
                 const std::vector<std::string>& entries, int limit = kHistoryLimit);

// Puts a non-empty text at the top unless the list already holds it (exact comparison);
// an entry already there keeps its place. Returns whether the list changed.
bool RememberEntry(std::vector<std::string>& entries, const std::string& text);

}  // namespace tolkara
