#pragma once
// Shared by the analysis benchmark and the analysis driver: loading a dictionary (a built
// container, or a lexicon built in memory) and making a large text out of a small one.
#include <cstdint>
#include <string>

namespace tolkara::bench {

// Loads a dictionary container file into the engine. False with the reason in *error.
bool LoadContainer(const std::string& path, std::string* error);
// Builds the lexicon (tables and entries files, UTF-8) in memory and loads it.
bool LoadLexicon(const std::string& tablesPath, const std::string& entriesPath, std::string* error);

// Writes `path` with copies of `sample` (line ends kept) until it holds at least
// `minBytes`; returns the size written.
std::uint64_t RepeatToSize(const std::string& sample, const std::string& path,
                           std::uint64_t minBytes);

// Number of runs of bytes that the standard loop takes as words (every byte above 0x7E),
// and of runs of Latin letters as the Latin conversion takes them.
std::uint64_t CountCyrillicWords(const std::string& path);
std::uint64_t CountLatinWords(const std::string& path);

std::string ReadFile(const std::string& path);

}  // namespace tolkara::bench
