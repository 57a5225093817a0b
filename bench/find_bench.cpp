// Finding words in the Bulgarian dictionary: building the form index, completing
// prefixes, matching patterns, and suggestions for misspellings with their quality.
// Prints figures; never fails on time.
//   bench_find [MISSPELLINGS.tsv]   (lines "typed<TAB>intended", UTF-8)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dictstore/block_provider.h"
#include "present/form_index.h"
#include "present/frequency_rank.h"
#include "present/suggest.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Load() {
    std::string container, error;
    if (!tolkara::ReadWholeFile(std::string(TOLKARA_SOURCE_DIR) + "/data/dictionary/bg.dict",
                                container, &error) ||
        !tolkara::test::LoadContainer(container)) {
        std::fprintf(stderr, "cannot load the dictionary: %s\n", error.c_str());
        std::exit(1);
    }
}

// The slowest and the mean time of a search over a set of queries.
template <typename Search>
void Time(const char* what, const std::vector<std::string>& queries, Search search) {
    double worst = 0, total = 0;
    std::string slowest;
    for (const std::string& q : queries) {
        const auto start = Clock::now();
        search(q);
        const double ms = Ms(Clock::now() - start);
        total += ms;
        if (ms > worst) {
            worst = ms;
            slowest = q;
        }
    }
    std::printf("%-34s %6zu queries  mean %8.3f ms  worst %8.3f ms (%s)\n", what, queries.size(),
                total / queries.size(), worst, tolkara::Cp1251ToUtf8(slowest).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    auto start = Clock::now();
    Load();
    std::printf("load dictionary                    %8.1f ms\n", Ms(Clock::now() - start));
    start = Clock::now();
    tolkara::FormIndex index;
    index.Build();
    std::printf("build form index                   %8.1f ms  (%zu distinct forms)\n",
                Ms(Clock::now() - start), index.Size());
    start = Clock::now();
    const std::uint32_t ranked = tolkara::RankedFormCount();
    std::printf("read frequency ranks               %8.1f ms  (%u forms)\n",
                Ms(Clock::now() - start), ranked);

    // Every prefix of one and of two letters that begins a form.
    std::vector<std::string> one, two;
    for (std::size_t i = 0; i < index.Size(); ++i) {
        const std::string_view form = index.Form(i);
        if (form.empty())
            continue;
        if (one.empty() || one.back() != form.substr(0, 1))
            one.emplace_back(form.substr(0, 1));
        if (form.size() >= 2 && std::find(two.begin(), two.end(), form.substr(0, 2)) == two.end())
            two.emplace_back(form.substr(0, 2));
    }
    Time("prefix, 1 letter, 50 completions", one,
         [&](const std::string& q) { tolkara::CompleteForms(index, q, 50); });
    Time("prefix, 2 letters, 50 completions", two,
         [&](const std::string& q) { tolkara::CompleteForms(index, q, 50); });
    std::vector<std::string> patterns;
    for (const char* p : {"*ост", "сто*", "*ище", "?????", "к?щ*", "*ъ*", "*ззз*"})
        patterns.push_back(tolkara::Utf8ToCp1251(p));
    Time("pattern, 50 matches", patterns,
         [&](const std::string& q) { tolkara::MatchForms(index, q, 50); });

    if (argc < 2)
        return 0;
    std::ifstream in(argv[1]);
    std::string line;
    std::vector<std::pair<std::string, std::string>> cases;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        cases.emplace_back(tolkara::Utf8ToCp1251(line.substr(0, tab)),
                           tolkara::Utf8ToCp1251(line.substr(tab + 1)));
    }
    int first = 0, top5 = 0;
    start = Clock::now();
    for (const auto& [typed, intended] : cases) {
        const auto suggestions = tolkara::Suggest(index, typed, 10);
        for (std::size_t k = 0; k < suggestions.size() && k < 5; ++k) {
            if (suggestions[k].Word == intended) {
                first += k == 0;
                ++top5;
                break;
            }
        }
    }
    const double ms = Ms(Clock::now() - start);
    std::printf(
        "suggestions: %zu misspellings, first place %d (%.0f%%), top 5 %d (%.0f%%), "
        "%.2f ms a word, %.0f words/s\n",
        cases.size(), first, 100.0 * first / cases.size(), top5, 100.0 * top5 / cases.size(),
        ms / cases.size(), 1000.0 * cases.size() / ms);
    return 0;
}
