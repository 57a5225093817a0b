// Throughput of each analysis over a text of at least 10 MB (the proverbs of the test
// fixtures repeated), single thread, result written to /dev/null so that the figures
// show the analyses rather than the disk.
//
//   TOLKARA_BENCH_DICT=<container>   the dictionary to use (default: the Bulgarian
//                                    dictionary data/dictionary/bg.dict; "test": the
//                                    test lexicon of tests/fixtures/analysis)
//   TOLKARA_BENCH_TEXT=<file>        the text to repeat (code page 1251; default: the
//                                    proverbs); TOLKARA_BENCH_LATIN likewise for the
//                                    Latin conversion
//   TOLKARA_BENCH_MB=<n>             the size of the repeated text (default 10)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "analysis/all_forms_analyzer.h"
#include "analysis/freq_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/latin_cyr_conversion.h"
#include "analysis/text_analyzer.h"
#include "analysis/unknown_words_analyzer.h"
#include "bench/analysis_bench_support.h"
#include "textutil/cp1251.h"

namespace {

using namespace tolkara::bench;

struct Texts {
    std::string cyrillic, latin;
    std::uint64_t cyrillicBytes = 0, latinBytes = 0, cyrillicWords = 0, latinWords = 0;
    bool ready = false;
    std::string error;
};

const char* Env(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

Texts& Setup() {
    static Texts texts;
    if (texts.ready || !texts.error.empty())
        return texts;
    const std::string fixtures = std::string(TOLKARA_SOURCE_DIR) + "/tests/fixtures";
    // The real dictionary by default: the small test lexicon misses most words of a
    // real text, and unknown words cost less than found ones.
    const std::string dict =
        Env("TOLKARA_BENCH_DICT",
            (std::string(TOLKARA_SOURCE_DIR) + "/data/dictionary/bg.dict").c_str());
    bool loaded = dict == "test"
                      ? LoadLexicon(fixtures + "/analysis/lexicon-tables.txt",
                                    fixtures + "/analysis/lexicon-entries.txt", &texts.error)
                      : LoadContainer(dict, &texts.error);
    if (!loaded)
        return texts;
    std::string sample;
    if (const char* text = std::getenv("TOLKARA_BENCH_TEXT"))
        sample = ReadFile(text);
    else
        sample = tolkara::Utf8ToCp1251(ReadFile(fixtures + "/bg_proverbs.txt"));
    std::string latin =
        ReadFile(Env("TOLKARA_BENCH_LATIN", (fixtures + "/analysis/proverbs-latin.txt").c_str()));
    const std::uint64_t size = std::strtoull(Env("TOLKARA_BENCH_MB", "10"), nullptr, 10) << 20;
    const auto dir = std::filesystem::temp_directory_path();
    texts.cyrillic = (dir / "tolkara-bench-cyrillic.txt").string();
    texts.latin = (dir / "tolkara-bench-latin.txt").string();
    texts.cyrillicBytes = RepeatToSize(sample, texts.cyrillic, size);
    texts.latinBytes = RepeatToSize(latin, texts.latin, size);
    texts.cyrillicWords = CountCyrillicWords(texts.cyrillic);
    texts.latinWords = CountLatinWords(texts.latin);
    texts.ready = true;
    return texts;
}

void Run(benchmark::State& state, const std::function<std::unique_ptr<BaseAnalyzer>()>& make,
         bool latin) {
    Texts& texts = Setup();
    if (!texts.ready) {
        state.SkipWithError(texts.error.c_str());
        return;
    }
    const std::string& source = latin ? texts.latin : texts.cyrillic;
    const std::uint64_t bytes = latin ? texts.latinBytes : texts.cyrillicBytes;
    const std::uint64_t words = latin ? texts.latinWords : texts.cyrillicWords;
    for (auto _ : state) {
        std::unique_ptr<BaseAnalyzer> analyzer = make();
        int code = analyzer->Perform(source.c_str(), "/dev/null", nullptr, nullptr);
        if (code != 0) {
            state.SkipWithError("the analysis failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
    state.counters["words/s"] = benchmark::Counter(static_cast<double>(words * state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}

template <class T>
std::unique_ptr<BaseAnalyzer> Make() {
    return std::make_unique<T>();
}

void BM_TextAnalysis(benchmark::State& state) {
    Run(state, Make<TextAnalyzer>, false);
}
void BM_WordFrequency(benchmark::State& state) {
    Run(state, Make<FreqAnalyzer>, false);
}
void BM_WordOccurrences(benchmark::State& state) {
    Run(state, Make<UnknownWordsAnalyzer>, false);
}
void BM_LatinConversion(benchmark::State& state) {
    Run(state, Make<LatinCyrConversionOptions>, true);
}
void BM_WordGroupFrequency(benchmark::State& state) {
    Run(state, Make<GroupFreqAnalyzer>, false);
}
void BM_AllWordForms(benchmark::State& state) {
    Run(state, Make<AllFormsAnalyzer>, false);
}

}  // namespace

BENCHMARK(BM_TextAnalysis)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WordFrequency)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WordOccurrences)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LatinConversion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WordGroupFrequency)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AllWordForms)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
