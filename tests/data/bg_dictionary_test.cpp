// The Bulgarian dictionary as committed in data/dictionary/bg.dict, loaded the way the
// programs load it: its documented counts, real words with their descriptions and
// stress, and the word group frequency analysis over a real text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/group_freq_analyzer.h"
#include "engine/make_info.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "tests/analysis/test_support.h"
#include "tests/data/committed_dictionary.h"
#include "textutil/cp1251.h"

namespace {

using Strings = std::vector<std::string>;

TreeDictionary& Dict() {
    return *TreeDictionary::GetInstance();
}

class BgDictionary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadCommittedDictionary(); }
    static void TearDownTestSuite() { Dict().Clear(); }

    // Every reading of a word as "form : word description, form description" with the
    // stressed vowel after "|" (long texts, UTF-8), in search order.
    static Strings Lookup(const char* utf8) {
        const std::string word = tolkara::Utf8ToCp1251(utf8);
        SearchStruct search(word.c_str(), SearchFlags{});
        Strings readings;
        if (!Dict().SearchWord(search, true))
            return readings;
        MakeInfoFlags flags;
        flags.WordDesc = flags.FormDesc = flags.Accents = 1;
        for (unsigned short i = 0; i < search.Results.GetCount(); ++i) {
            char line[TreeDictionary::kLineSize];
            std::snprintf(line, sizeof line, "%s", word.c_str());
            Dict().MakeFormInfo(line, search.GetWordNode(i), search.GetFormNode(i), flags,
                                MakeInfoChars::Default(), true, sizeof line);
            readings.push_back(tolkara::Cp1251ToUtf8(line));
        }
        return readings;
    }

    // The lemmas a word belongs to, each as "word code/form code/I information".
    static Strings Codes(const char* utf8) {
        const std::string word = tolkara::Utf8ToCp1251(utf8);
        SearchStruct search(word.c_str(), SearchFlags{});
        Strings codes;
        Dict().SearchWord(search, true);
        for (unsigned short i = 0; i < search.Results.GetCount(); ++i) {
            const Description* w = Dict().GetWordDesc(search.GetWordNode(i));
            const Description* f = Dict().GetFormDesc(search.GetFormNode(i));
            const char* info = Dict().GetWordInfo('I', search.GetWordNode(i));
            codes.push_back(tolkara::Cp1251ToUtf8(w ? w->GetCode() : "-") + "/" +
                            tolkara::Cp1251ToUtf8(f ? f->GetCode() : "-") + "/" +
                            tolkara::Cp1251ToUtf8(info ? info : "-"));
        }
        return codes;
    }
};

// The figures data/README.md gives for the committed container.
TEST_F(BgDictionary, HasTheDocumentedCounts) {
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kWordNode), 65652);
    EXPECT_EQ(Dict().GetAllNodesCount(Node::kFormNode), 999537);
    EXPECT_EQ(Dict().GetNodesCount(), 139524);
    EXPECT_EQ(Dict().GetEndNodesCount(), 85286);
    EXPECT_EQ(Dict().GetWordDescriptions().GetCount(), 29);
    // The vowel set of the alphabet: а ъ о у е и ю я э ы and their capitals.
    EXPECT_EQ(tolkara::Cp1251ToUtf8(Dict().GetVowels()).size(), 40u);
}

TEST_F(BgDictionary, RealWordsWithDescriptionsAndStress) {
    struct Case {
        const char* word;
        Strings readings;
    } cases[] = {
        // A masculine noun whose plural in -ове takes the stress.
        {"стол", {"ст|ол : съществително име, мъжки род, единствено число, нечленувано"}},
        {"столове", {"столов|е : съществително име, мъжки род, множествено число, нечленувано"}},
        {"столът",
         {"ст|олът : съществително име, мъжки род, единствено число, членувано с пълен член"}},
        // A feminine noun in a consonant: the article takes the stress.
        {"старостта", {"старостт|а : съществително име, женски род, единствено число, членувано"}},
        // A first-conjugation verb, present on the ending and aorist on the stem, and
        // the noun чета (a band), stressed on the stem.
        {"чета",
         {"ч|ета : съществително име, женски род, единствено число, нечленувано",
          "чет|а : глагол, първо спрежение, сегашно време, първо лице, единствено число"}},
        {"четох",
         {"ч|етох : глагол, първо спрежение, минало свършено време (аорист), първо лице, "
          "единствено число"}},
        // An adjective.
        {"красивите", {"крас|ивите : прилагателно име, множествено число, членувано"}},
        // A proper name: stored in small letters, its capital brought back for a word
        // looked up in small letters (other spellings are kept as typed).
        {"софия", {"С|офия : собствено име, женски род, единствено число"}},
        {"СОФИЯ", {"С|ОФИЯ : собствено име, женски род, единствено число"}},
        // Checked by hand: a pronoun, an unstressed clitic, a plural stressed on the ending.
        {"това", {"тов|а : показателно местоимение, среден род, единствено число, нечленувано"}},
        {"ги", {"ги : лично местоимение, винителен падеж, кратка форма"}},
        {"села", {"сел|а : съществително име, среден род, множествено число, нечленувано"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lookup(c.word), c.readings) << c.word;
    EXPECT_TRUE(Lookup("стулове").empty());
}

TEST_F(BgDictionary, CodesAndWordInformation) {
    // The codes the word group frequency analysis reads, and where the stress comes
    // from: checked by hand, the stressed-word list (forms by the rules) or a guess.
    EXPECT_EQ(Codes("дъбове"), Strings{"Снм/Снммн/предполагаемо ударение"});
    EXPECT_EQ(Codes("красив"), Strings{"П/Пмн/ударение проверено"});
    EXPECT_EQ(Codes("пясъчен"), Strings{"П/Пмн/ударение по речник, формите по правила"});
    EXPECT_EQ(Codes("чел"), Strings{"Г1/Гпамн/ударение проверено"});
    EXPECT_EQ(Codes("тях"), Strings{"Мл/Мвп/ударение проверено"});
    EXPECT_EQ(Codes("софия"), Strings{"С_ж/С_е/ударение по речник, формите по правила"});

    const std::string word = tolkara::Utf8ToCp1251("софия");
    SearchStruct search(word.c_str(), SearchFlags{});
    ASSERT_TRUE(Dict().SearchWord(search, true));
    EXPECT_TRUE(search.GetWordNode(0)->IsCapital());
    SearchStruct noun(tolkara::Utf8ToCp1251("стол").c_str(), SearchFlags{});
    ASSERT_TRUE(Dict().SearchWord(noun, true));
    EXPECT_FALSE(noun.GetWordNode(0)->IsCapital());
}

// What the checked tables and the rules after the assembly leave out or add, which the
// gold forms (rows that must be there) cannot show.
TEST_F(BgDictionary, NoInventedFormsAndTheAspectOfVerbs) {
    auto codesOf = [](const char* word) {
        std::string all;
        for (const std::string& c : Codes(word))
            all += c.substr(0, c.rfind('/')) + " ";
        return all;
    };
    // person nouns have no count form; the vocative рече of the noun река does not exist
    EXPECT_EQ(codesOf("студента"), "Снм/Снмеч ");
    EXPECT_EQ(codesOf("рече").find("Снжз"), std::string::npos) << codesOf("рече");
    // най is a particle, not the imperative of a verb нам
    EXPECT_EQ(codesOf("най"), "Ц/Нф ");
    // perfective verbs, checked or by the prefix rule, have no gerund or present participle
    for (const char* word : {"вземейки", "дойдейки", "напишейки", "напишещ"})
        EXPECT_TRUE(Lookup(word).empty()) << word;
    EXPECT_FALSE(Lookup("пишейки").empty());
    struct Aspect {
        const char* verb;
        const char* info;
    } aspects[] = {{"взема", "свършен вид, проверено"},
                   {"чета", "несвършен вид, проверено"},
                   {"препиша", "свършен вид, по представката"},
                   {"прочитам", "несвършен вид, по наставката"}};
    for (const Aspect& a : aspects) {
        SearchStruct search(tolkara::Utf8ToCp1251(a.verb).c_str(), SearchFlags{});
        ASSERT_TRUE(Dict().SearchWord(search, true)) << a.verb;
        std::string info;
        for (unsigned short i = 0; i < search.Results.GetCount(); ++i)  // the verb's own lemma
            if (const char* g = Dict().GetWordInfo('G', search.GetWordNode(i)))
                if (search.GetFormNode(i)->IsMainForm())
                    info = tolkara::Cp1251ToUtf8(g);
        EXPECT_EQ(info, a.info) << a.verb;
    }
}

// The report of the word group frequency analysis as label -> count.
std::map<std::string, long> ReadReport(const std::string& report) {
    std::map<std::string, long> counts;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos)
            counts[line.substr(0, colon)] = std::atol(line.c_str() + colon + 2);
    }
    return counts;
}

// Real Bulgarian text through the word group frequency analysis: every main group is
// found, so the description codes follow the scheme the analysis reads.
TEST_F(BgDictionary, WordGroupFrequencyOfARealText) {
    GroupFreqAnalyzer analyzer;
    analyzer.InputConvType = analyzer.OutputConvType = JConv::UTF8;
    tolkara::testing::ScratchDir dir;
    const std::string source = std::string(TOLKARA_FIXTURES_DIR) + "/bg_proverbs.txt";
    const std::string result = dir.Path("groups.txt");
    ASSERT_EQ(analyzer.Perform(source.c_str(), result.c_str(), nullptr, nullptr), 0);
    const std::string report = tolkara::testing::ReadBytes(result);
    std::map<std::string, long> counts = ReadReport(report);
    SCOPED_TRACE(report);
    EXPECT_GT(counts["Думи"], 500);
    for (const char* group :
         {"Глаголи", "Причастия", "Съществителни", "Местоимения", "Прилагателни", "Други"})
        EXPECT_GT(counts[group], 0) << group;
    for (const char* sub : {"  Сег. време", "  Мин. св. време", "  1-во лице", "  2-во лице",
                            "  3-во лице", "  М. род", "  Ж. род", "  Ср. род"})
        EXPECT_GT(counts[sub], 0) << sub;
    // Every word the dictionary reads in one way has its descriptions.
    EXPECT_EQ(counts["Непознати"], 0);
}

}  // namespace
