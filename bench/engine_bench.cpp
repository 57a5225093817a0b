// Dictionary engine throughput: loading a dictionary, searching a list of words and
// generating paradigms, for the development dictionary and for a synthetic dictionary
// of 100,000 lemmas (about 1.5 million forms) built with the tree-building operations.
// Figures: loads/s, searches/s, forms/s.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "dictstore/block_provider.h"
#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

namespace {

TreeDictionary& Dict() {
    return *TreeDictionary::GetInstance();
}

struct Corpus {
    std::string container;
    std::vector<std::string> words;  // about 80 % dictionary forms, the rest misses
};

Corpus DevelopmentCorpus() {
    Corpus corpus;
    std::string error;
    tolkara::ReadWholeFile(std::string(TOLKARA_FIXTURES_DIR) + "/dev-dictionary.dict",
                           corpus.container, &error);
    corpus.words = {tolkara::Utf8ToCp1251("да"), tolkara::Utf8ToCp1251("Да"),
                    tolkara::Utf8ToCp1251("дай"), tolkara::Utf8ToCp1251("д"),
                    tolkara::Utf8ToCp1251("не")};
    return corpus;
}

// 100,000 lemmas over 40 paradigm classes of 5 to 60 forms with Bulgarian endings.
Corpus LargeCorpus() {
    static const char* kEndings[] = {
        "",     "а",   "и",   "ът",  "а",     "ите", "ове",  "ове", "овете", "я",
        "ят",   "та",  "то",  "те",  "ия",    "ият", "ата",  "ото", "ите",   "ам",
        "аш",   "ат",  "ем",  "еш",  "е",     "ете", "ат",   "ях",  "еше",   "ахме",
        "ахте", "аха", "ал",  "ала", "ало",   "али", "ейки", "ен",  "ена",   "ено",
        "ени",  "ия",  "ища", "ища", "ищата", "ове", "ско",  "ски", "ска"};
    const int kEndingCount = sizeof kEndings / sizeof kEndings[0];
    std::mt19937 random(2026);
    tolkara::test::ResetEngine();
    std::vector<std::vector<tolkara::test::FormSpec>> classes(40);
    for (auto& forms : classes) {
        int count = 5 + static_cast<int>(random() % 56);
        for (int i = 0; i < count; ++i) {
            tolkara::test::FormSpec spec;
            spec.ending = tolkara::Utf8ToCp1251(kEndings[random() % kEndingCount]);
            spec.formDesc = static_cast<unsigned short>(random() % 800);
            spec.main = i == 0;
            forms.push_back(spec);
        }
    }
    const std::string letters = tolkara::Utf8ToCp1251("абвгдежзийклмнопрстуфхцчшщъьюя");
    std::vector<std::string> stems;
    std::vector<int> stemClass;
    for (int i = 0; i < 100000; ++i) {
        std::string stem;
        int length = 4 + static_cast<int>(random() % 7);
        for (int k = 0; k < length; ++k)
            stem += letters[random() % letters.size()];
        int cls = static_cast<int>(random() % classes.size());
        tolkara::test::AddLemma(stem, classes[cls]);
        stems.push_back(stem);
        stemClass.push_back(cls);
    }
    Corpus corpus;
    corpus.container = tolkara::test::WriteContainer(Dict(), 0x0E);
    for (int i = 0; i < 10000; ++i) {
        int lemma = static_cast<int>(random() % stems.size());
        const auto& forms = classes[stemClass[lemma]];
        std::string word = stems[lemma] + forms[random() % forms.size()].ending;
        if (i % 5 == 4)
            word += letters[random() % letters.size()];  // mostly a miss
        corpus.words.push_back(word);
    }
    return corpus;
}

// The committed Bulgarian dictionary, searched with the words of the proverbs fixture.
Corpus BulgarianCorpus() {
    Corpus corpus;
    std::string error, text;
    if (!tolkara::ReadWholeFile(std::string(TOLKARA_SOURCE_DIR) + "/data/dictionary/bg.dict",
                                corpus.container, &error) ||
        !tolkara::ReadWholeFile(std::string(TOLKARA_FIXTURES_DIR) + "/bg_proverbs.txt", text,
                                &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    std::string word;
    for (char c : tolkara::Utf8ToCp1251(text)) {
        if (static_cast<unsigned char>(c) >= 0xC0 || c == '-') {
            word += c;
        } else if (!word.empty()) {
            corpus.words.push_back(word);
            word.clear();
        }
    }
    return corpus;
}

const Corpus& Get(int which) {
    static Corpus dev = DevelopmentCorpus();
    if (which == 0)
        return dev;
    if (which == 2) {
        static Corpus bulgarian = BulgarianCorpus();
        return bulgarian;
    }
    static Corpus large = LargeCorpus();
    return large;
}

void Load(const Corpus& corpus) {
    if (!tolkara::test::LoadContainer(corpus.container))
        std::abort();
}

void BM_Load(benchmark::State& state) {
    const Corpus& corpus = Get(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Load(corpus);
    state.counters["loads/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes"] = static_cast<double>(corpus.container.size());
    state.counters["forms"] = static_cast<double>(Dict().GetAllNodesCount(Node::kFormNode));
}

void BM_Search(benchmark::State& state) {
    const Corpus& corpus = Get(static_cast<int>(state.range(0)));
    Load(corpus);
    long searches = 0, found = 0;
    for (auto _ : state) {
        for (const std::string& word : corpus.words) {
            SearchStruct search(word.c_str(), SearchFlags{});
            found += Dict().SearchWord(search, true) ? 1 : 0;
            ++searches;
        }
    }
    state.counters["searches/s"] =
        benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(searches);
}

void BM_Paradigms(benchmark::State& state) {
    const Corpus& corpus = Get(static_cast<int>(state.range(0)));
    Load(corpus);
    std::vector<const WordNode*> lemmas;
    for (const std::string& word : corpus.words) {
        SearchStruct search(word.c_str(), SearchFlags{});
        Dict().SearchWord(search, true);
        for (unsigned short i = 0; i < search.GetUniqueWordNodesCount(); ++i)
            lemmas.push_back(search.GetUniqueWordNode(i));
    }
    long forms = 0;
    char line[513];
    const MakeInfoChars chars = MakeInfoChars::Default();
    for (auto _ : state) {
        for (const WordNode* lemma : lemmas) {
            GenerateStruct g(false, 128);
            Dict().GenerateForms(*lemma, g);
            for (unsigned short k = 0; k < g.Endings.GetCount(); ++k) {
                std::snprintf(line, sizeof line, "%s", g.Endings[k]);
                Dict().MakeFormInfo(line, lemma, g.Forms[k], MakeInfoFlags(0x3A), chars, true);
            }
            forms += g.Endings.GetCount();
        }
    }
    state.counters["forms/s"] =
        benchmark::Counter(static_cast<double>(forms), benchmark::Counter::kIsRate);
    state.counters["lemmas"] = static_cast<double>(lemmas.size());
}

}  // namespace

// Argument 0: the development dictionary; 1: the synthetic 100,000-lemma dictionary;
// 2: the Bulgarian dictionary (data/dictionary/bg.dict, compressed).
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paradigms)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
