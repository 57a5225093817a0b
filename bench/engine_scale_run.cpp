// Loads a dictionary container and looks words up, for the scale table of
// bench/compare-peers.sh: load time, peak memory after the load, and lookups per
// second over a word list (one word a line, UTF-8), repeated until about two seconds
// have passed.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/analysis_bench_support.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textutil/cp1251.h"

namespace {

// A size of this process in kB from /proc/self/status ("VmHWM:" the peak resident
// size, "VmRSS:" the current one), 0 when unknown.
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(argc == 2 ? stdout : stderr,
                     "Usage: tolkara-engine-run DICTIONARY WORDS\n"
                     "Prints: load seconds, peak and resident memory in MB after the load,\n"
                     "lookups per second over the words of WORDS (UTF-8, one a line) and\n"
                     "the share found.\n");
        return argc == 2 ? 0 : 64;
    }
    std::string error;
    const auto loadStart = std::chrono::steady_clock::now();
    if (!tolkara::bench::LoadContainer(argv[1], &error)) {
        std::fprintf(stderr, "tolkara-engine-run: cannot load %s: %s\n", argv[1], error.c_str());
        return 65;
    }
    const double load = Since(loadStart);
    const long peak = StatusKilobytes("VmHWM:");
    const long resident = StatusKilobytes("VmRSS:");
    std::vector<std::string> words;
    {
        std::ifstream in(argv[2], std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty())
                words.push_back(tolkara::Utf8ToCp1251(line));
    }
    if (words.empty()) {
        std::fprintf(stderr, "tolkara-engine-run: no words in %s\n", argv[2]);
        return 64;
    }
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    std::size_t lookups = 0, found = 0;
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    do {
        for (const std::string& word : words) {
            SearchStruct search(word.c_str(), SearchFlags{}, nullptr);
            if (dict.SearchWord(search, true))
                ++found;
            ++lookups;
        }
        seconds = Since(start);
    } while (seconds < 2.0);
    std::printf(
        "load %.3f s, peak memory %.1f MB (%.1f MB after the load), %.0f lookups/s, "
        "%.0f%% found\n",
        load, peak / 1024.0, resident / 1024.0, lookups / seconds, 100.0 * found / lookups);
    return 0;
}
