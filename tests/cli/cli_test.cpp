// dict-cli lookup, list and stats, run as a user runs them: on the development
// dictionary, on the built-in one, on a dictionary built here, and on broken ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/config_names.h"
#include "settings/options.h"
#include "settings/reg_config_file.h"
#include "tests/cli/cli_fixture.h"

namespace tolkara::test {
namespace {

using Strings = std::vector<std::string>;

const Strings kTableLines = {
    "Paradigm - стол : съществително име, мъжки род; ударение по речник",
    "* ст|ол : единствено число, нечленувано",
    "  ст|ол : ед.ч.",
    "  ст|ола : ед.ч., кр.ч.",
    "  ст|олът : ед.ч., п.ч.",
    "  столов|е : мн.ч.",
    "  столов|ете : мн.ч., чл.",
    "  ст|ола : бр.ф.",
};

TEST_F(CliTest, LookupShowsTitleFoundFormsAndParadigm) {
    RunResult r = DevCli({"lookup", "стол"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out), kTableLines);
    EXPECT_EQ(r.Err, "");
}

TEST_F(CliTest, LookupOfTwoLemmasAndOfTwoFormsOfOneLemma) {
    // "чета" is a noun and a verb; "стола" is two forms of one lemma.
    RunResult r = DevCli({"lookup", "--no-paradigm", "чета", "стола"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out),
              (Strings{
                  "Paradigm - чета : съществително име, женски род",
                  "* ч|ета : единствено число, нечленувано",
                  "",
                  "Paradigm - чета : глагол, несвършен вид; ударение по речник; словоформите "
                  "проверени",
                  "* чет|а : сегашно време, първо лице, единствено число",
                  "",
                  "Paradigm - стол : съществително име, мъжки род; ударение по речник",
                  "* ст|ола : единствено число, кратък член",
                  "* ст|ола : бройна форма",
              }));
}

TEST_F(CliTest, LookupTitleOfLemmaWithEmptyStemAndRareForms) {
    // "хора" shares no letter with the other forms of "човек": the stem is empty.
    RunResult r = DevCli({"lookup", "хора"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out), (Strings{
                                "Paradigm - човек : съществително име, мъжки род",
                                "* х|ора : множествено число, нечленувано",
                                "  чов|ек : ед.ч.",
                                "  чов|ека : ед.ч., кр.ч.",
                                "  чов|екът : ед.ч., п.ч.",
                                "  х|ора : мн.ч.",
                                "  чов|еци : мн.ч.; остар.",
                                "  х|ората : мн.ч., чл.",
                                "  ч|овеко : зв.ф.; рядко",
                            }));
}

TEST_F(CliTest, LookupIgnoresCaseAndStressMarksOfTheInput) {
    for (const char* word : {"СТОЛ", "Стол", "сто́л", "ст|ол", "сто\xcc\x80л"}) {
        RunResult r = DevCli({"lookup", word});
        EXPECT_EQ(r.Status, 0) << word << ": " << r.Err;
        EXPECT_EQ(Lines(r.Out), kTableLines) << word;
    }
    // The grave accented letters of Bulgarian are searched as their plain vowels.
    RunResult r = DevCli({"lookup", "--no-paradigm", "смѐя"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    ASSERT_FALSE(Lines(r.Out).empty());
    EXPECT_EQ(Lines(r.Out)[0], "Paradigm - смея : глагол, несвършен вид");
}

TEST_F(CliTest, LookupFlagsOverrideTheDisplayOptions) {
    struct Case {
        Strings flags;
        Strings lines;
    } cases[] = {
        {{"--no-accents"}, {"* стол : единствено число, нечленувано", "  столове : мн.ч."}},
        {{"--short"}, {"* ст|ол : ед.ч.", "  ст|ол : ед.ч."}},
        {{"--long"},
         {"* ст|ол : единствено число, нечленувано", "  ст|ол : единствено число, нечленувано"}},
        {{"--word-desc", "--short"},
         {"* ст|ол : същ. м.р., ед.ч.", "  столов|е : същ. м.р., мн.ч."}},
        {{"--no-form-desc", "--word-desc"},
         {"* ст|ол : съществително име, мъжки род", "  ст|ол : същ. м.р."}},
        {{"--codes"}, {"* ст|ол : Снмен", "  столов|е : Снмм"}},
        {{"--additional-info"}, {"* ст|ол : единствено число, нечленувано; "}},
        {{"--accent-marks"},
         {"* сто\xcc\x81л : единствено число, нечленувано", "  столове\xcc\x81 : мн.ч."}},
        {{"--no-accents", "--accents"}, {"* ст|ол : единствено число, нечленувано"}},
    };
    for (const Case& c : cases) {
        Strings args = {"lookup"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        args.push_back("стол");
        RunResult r = DevCli(args);
        ASSERT_EQ(r.Status, 0) << c.flags[0] << ": " << r.Err;
        const Strings out = Lines(r.Out);
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(out.begin(), out.end(), line), out.end())
                << c.flags[0] << " lacks: " << line << "\n"
                << r.Out;
    }
    // Rarity: shown by default, left out with --no-rarity.
    RunResult rare = DevCli({"lookup", "--no-paradigm", "--no-rarity", "човеци"});
    EXPECT_EQ(Lines(rare.Out).at(1), "* чов|еци : множествено число, нечленувано");
    RunResult shown = DevCli({"lookup", "--no-paradigm", "--rarity", "човеци"});
    EXPECT_EQ(Lines(shown.Out).at(1), "* чов|еци : множествено число, нечленувано; остаряла форма");
}

TEST_F(CliTest, LookupReadsTheStoredOptions) {
    {
        TRegConfigFile::SetFileName(QString::fromStdString(SettingsFile()));
        Options options;
        options.SetFoundFlags(Options::kWordDesc | Options::kShortDesc);
        options.SetGenerateForms(false);
        TRegConfigFile store(_ConfigName);
        options.Save(store);
    }
    RunResult r = DevCli({"lookup", "стол"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out),
              (Strings{"Paradigm - стол : съществително име, мъжки род; ударение по речник",
                       "* стол : същ. м.р."}));
    // --settings names another store: there the defaults hold.
    r = DevCli({"--settings", Dir().File("other.ini"), "lookup", "стол"});
    EXPECT_EQ(Lines(r.Out), kTableLines);
    // A flag still wins over the stored record.
    r = DevCli({"lookup", "--paradigm", "--accents", "стол"});
    EXPECT_EQ(Lines(r.Out).size(), 8u);
    EXPECT_EQ(Lines(r.Out)[1], "* ст|ол : същ. м.р.");
}

TEST_F(CliTest, WordNotFound) {
    RunResult r = DevCli({"lookup", "дума"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "dict-cli: Word not found: дума\nSuggestions: да\n");
    // The words that are found are still shown; the status tells of the missing one.
    r = DevCli({"lookup", "--no-paradigm", "дума", "добре"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(Lines(r.Out), (Strings{"Paradigm - добре : наречие", "* добр|е : неизменяема дума"}));
    EXPECT_NE(r.Err.find("Word not found: дума"), std::string::npos);
}

TEST_F(CliTest, BadLookupArgumentsAreNamed) {
    struct Case {
        Strings args;
        std::string message;
    } cases[] = {
        {{"lookup", "日本"},
         "dict-cli: lookup: '日本': the character '日' (U+65E5) is not in code page 1251"},
        {{"lookup", "\xff\xfe"}, "not valid UTF-8"},
        {{"lookup"}, "dict-cli: lookup: no word given"},
        {{"lookup", "--shrt", "стол"}, "dict-cli: lookup: unknown option '--shrt'"},
        {{"lookup", "|"}, "'|': not a word"},
        {{"lookup", std::string(600, 'a')}, "longer than 512 characters"},
        {{"frobnicate"}, "dict-cli: unknown command 'frobnicate'"},
        {{}, "dict-cli: no command given"},
        {{"--dict"}, "option '--dict' needs a value"},
        {{"stats", "extra"}, "dict-cli: stats: unexpected argument 'extra'"},
        {{"list", "аб"}, "dict-cli: list: 'аб': not a single letter"},
    };
    for (const Case& c : cases) {
        RunResult r = Cli(c.args);
        EXPECT_EQ(r.Status, 64) << c.message;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find("--help"), std::string::npos) << r.Err;
    }
}

TEST_F(CliTest, HelpOfTheProgramAndOfEveryCommand) {
    for (Strings args :
         {Strings{"--help"}, Strings{"-h"}, Strings{"lookup", "--help"}, Strings{"list", "--help"},
          Strings{"stats", "-h"}, Strings{"analyze", "--help"}}) {
        RunResult r = Cli(args);
        EXPECT_EQ(r.Status, 0) << args[0];
        EXPECT_EQ(r.Out.rfind("Usage: dict-cli", 0), 0u) << r.Out;
        EXPECT_EQ(r.Err, "");
    }
}

TEST_F(CliTest, StatsOfTheDevelopmentDictionary) {
    RunResult r = DevCli({"stats"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    const Strings lines = Lines(r.Out);
    ASSERT_EQ(lines.size(), 5u) << r.Out;
    EXPECT_EQ(lines[0], "Words: 14");
    EXPECT_EQ(lines[1], "Forms: 56");
    EXPECT_EQ(lines[4].rfind("Expanded tree nodes: ", 0), 0u);
    EXPECT_NE(lines[4].find("words 14, forms 56"), std::string::npos);
}

// Each lemma of the built-in dictionary says where its stress comes from, in the
// title line and in the JSON, so that a guess never looks like a checked stress.
TEST_F(CliTest, TheBuiltInDictionaryTellsWhereEachStressComesFrom) {
    const struct {
        const char* word;
        const char* note;
        const char* source;
    } cases[] = {
        {"като", "ударение проверено", "checked"},
        {"пясъчни", "ударение по речник, формите по правила", "list"},
        {"дъб", "предполагаемо ударение", "predicted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        RunResult r = Cli({"lookup", "--no-paradigm", c.word});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const Strings lines = Lines(r.Out);
        ASSERT_FALSE(lines.empty());
        // The forms note follows the stress note.
        EXPECT_NE(lines[0].find(std::string("; ") + c.note + "; словоформите"), std::string::npos)
            << lines[0];
        r = Cli({"lookup", "--no-paradigm", "--format", "json", c.word});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_NE(r.Out.find(std::string("\"stress_source\":\"") + c.source + "\""),
                  std::string::npos)
            << r.Out;
    }
}

// After the stress note each lemma says where its forms come from: a checked row, the
// checked base of a prefixed verb, a verb made by rule, or the spelling dictionary.
TEST_F(CliTest, TheBuiltInDictionaryTellsWhereEachLemmasFormsComeFrom) {
    const struct {
        const char* word;
        const char* note;
        const char* source;
    } cases[] = {
        {"като", "словоформите проверени", "checked"},
        {"изрежа", "словоформите по проверения основен глагол", "base"},
        {"преснема", "словоформите по проверения основен глагол, глаголът по правило", "rule"},
        {"пясъчни", "словоформите по правописен речник", "spelling"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        RunResult r = Cli({"lookup", "--no-paradigm", c.word});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::string tail = std::string("; ") + c.note;
        bool titled = false;
        for (const std::string& line : Lines(r.Out)) {
            titled = titled || (line.rfind("Paradigm - ", 0) == 0 && line.size() > tail.size() &&
                                line.compare(line.size() - tail.size(), tail.size(), tail) == 0);
        }
        EXPECT_TRUE(titled) << r.Out;
        r = Cli({"lookup", "--no-paradigm", "--format", "json", c.word});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_NE(r.Out.find(std::string("\"forms_source\":\"") + c.source +
                             "\",\"forms_note\":\"" + c.note + "\""),
                  std::string::npos)
            << r.Out;
        r = Cli({"lookup", "--no-paradigm", "--format", "tsv", c.word});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_NE(r.Out.find(std::string("\t") + c.source + "\n"), std::string::npos) << r.Out;
    }
}

// Without --dict the program answers from the Bulgarian dictionary built into it.
TEST_F(CliTest, TheBuiltInDictionaryIsTheBulgarianDictionary) {
    RunResult r = Cli({"lookup", "--no-paradigm", "столове"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The title ends with where the stress comes from, whichever it is.
    const Strings found = Lines(r.Out);
    ASSERT_EQ(found.size(), 2u) << r.Out;
    EXPECT_EQ(found[0].rfind("Paradigm - стол : съществително име, мъжки род; ", 0), 0u);
    EXPECT_NE(found[0].find("ударение"), std::string::npos) << found[0];
    EXPECT_EQ(found[1], "* столов|е : множествено число, нечленувано");
    r = Cli({"stats"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    const Strings lines = Lines(r.Out);
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines[0].rfind("Words: ", 0), 0u) << r.Out;
    EXPECT_GT(std::stol(lines[0].substr(7)), 50000) << r.Out;
}

TEST_F(CliTest, ListOfALetterWithGrammarAndComments) {
    RunResult r = DevCli({"list", "С"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out), (Strings{
                                "Word\tGrammar\tComments",
                                "смея се\tгл. несв.\tсе; непрех.",
                                "София\tс. собств.\t",
                                "стол\tсъщ. м.р.\tударение по речник",
                            }));
    // A letter whose lemmas hang below a chain of letters, and a lemma with an empty
    // stem filed under the first letter of its main form.
    r = DevCli({"list", "--no-header", "--long", "ч"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out), (Strings{
                                "чета\tсъществително име, женски род\t",
                                "чета\tглагол, несвършен вид\tпрех.; ударение по речник; "
                                "словоформите проверени",
                                "човек\tсъществително име, мъжки род\t",
                            }));
    r = DevCli({"list"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(Lines(r.Out), Strings{"смякчбд"});
    r = DevCli({"list", "ъ"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("no words beginning with 'ъ'"), std::string::npos);
}

TEST_F(CliTest, ListShowsStressOnlyWithAccentMarks) {
    RunResult r = DevCli({"list", "--no-header", "--accent-marks", "я"});
    EXPECT_EQ(Lines(r.Out), Strings{"я\xcc\x81"
                                    "бълка\tсъщ. ж.р.\t"});
    r = DevCli({"list", "--no-header", "я"});
    EXPECT_EQ(Lines(r.Out), Strings{"ябълка\tсъщ. ж.р.\t"});
}

const char kTables[] =
    "[word]\nСнж\tсъщ. ж.р.\tсъществително име, женски род\n"
    "[form]\nСнжен\tед.ч.\tединствено число\nСнжеч\tед.ч., чл.\tединствено число, членувано\n"
    "Снжм\tмн.ч.\tмножествено число\nСнжмч\tмн.ч., чл.\tмножествено число, членувано\n"
    "[rarity]\n0\tостар.\tостаряла форма\n"
    "[groups]\nС\tм\tж\tс\n"
    "[vowels]\nаъеиоуяюАЪЕИОУЯЮ\n";
const char kEntries[] =
    "L\tгора\tСнж\n"
    "F\tгора\tСнжен\t1\t-\tM\nF\tгората\tСнжеч\t1\t-\t-\n"
    "F\tгори\tСнжм\t1\t-\t-\nF\tгорите\tСнжмч\t1\t-\t-\n"
    "L\tмечка\tСнж\tG:животно\n"
    "F\tмечка\tСнжен\t0\t-\tM\nF\tмечката\tСнжеч\t0\t-\t-\n"
    "F\tмечки\tСнжм\t0\t-\t-\nF\tмечките\tСнжмч\t0\t-\t-\nF\tмечко\t-\t0\t0\t-\n";

TEST_F(CliTest, DictionaryBuiltInTheTest) {
    const std::string dict = BuildDictionary(kTables, kEntries);
    RunResult r = Cli({"--dict", dict, "stats"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out).at(0), "Words: 2");
    EXPECT_EQ(Lines(r.Out).at(1), "Forms: 9");

    r = Cli({"lookup", "--dict", dict, "гори"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out), (Strings{
                                "Paradigm - гора : съществително име, женски род",
                                "* гор|и : множествено число",
                                "  гор|а : ед.ч.",
                                "  гор|ата : ед.ч., чл.",
                                "  гор|и : мн.ч.",
                                "  гор|ите : мн.ч., чл.",
                            }));
    r = Cli({"--dict=" + dict, "lookup", "--no-paradigm", "мечко"});
    // A form without a description still gets the column separator.
    EXPECT_EQ(Lines(r.Out).at(1), "* м|ечко : ; остаряла форма");
    // A word of the built-in dictionary is not in this one.
    r = Cli({"--dict", dict, "lookup", "стол"});
    EXPECT_EQ(r.Status, 1);
    r = Cli({"--dict", dict, "list", "м"});
    EXPECT_EQ(Lines(r.Out), (Strings{"Word\tGrammar\tComments", "мечка\tсъщ. ж.р.\tживотно"}));
}

// More lemmas under one letter than a 16-bit count holds: the list prints every one of
// them, in order.
TEST_F(CliTest, ListOfALetterWithMoreThan65535Lemmas) {
    const std::string letters = "абвгдежзиклмнопрстуф";  // 20 letters, 2 bytes each in UTF-8
    const std::size_t count = 70000;
    std::string entries;
    Strings words;
    for (std::size_t i = 0; i < count; ++i) {
        std::string word = "м";
        for (std::size_t n = i, k = 0; k < 4; ++k, n /= 20)
            word += letters.substr(2 * (n % 20), 2);
        word += "а";
        entries += "L\t" + word + "\tСнж\nF\t" + word + "\tСнжен\t0\t-\tM\n";
        words.push_back(word);
    }
    const std::string dict = BuildDictionary(kTables, entries);
    RunResult r = Cli({"--dict", dict, "list", "--no-header", "м"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    Strings lines = Lines(r.Out);
    ASSERT_EQ(lines.size(), count);
    std::sort(words.begin(), words.end());  // UTF-8 of these letters sorts as cp1251
    for (std::size_t i = 0; i < count; i += 997)
        EXPECT_EQ(lines[i], words[i] + "\tсъщ. ж.р.\t") << i;
    EXPECT_EQ(lines.back(), words.back() + "\tсъщ. ж.р.\t");
}

// The smallest dictionary: one lemma, the stem "д" with the ending "а", no tables at
// all; in the Windows layout (alphabet base 0xC0) and in the DOS layout (0x80).
std::string SmallestDictionary(unsigned char base) {
    const char d = static_cast<char>(base == 0xC0 ? 0xE4 : 0xA4);
    const char a = static_cast<char>(base == 0xC0 ? 0xE0 : 0xA0);
    std::string bytes("DICT\x02\x07", 6);
    bytes += static_cast<char>(base);
    bytes += '\x08';
    bytes += std::string(24, '\0');
    bytes += std::string("\x03\x00\x00\x00", 4);
    bytes += std::string("\x00\x03\x01\x04", 4) + d +
             std::string("\x02\x05\xFF\x00\xFF\x7F\x00\x00\xFF", 9);
    bytes += std::string("\x03\x00\x00\x00\x01\x00", 6);
    bytes += std::string("\x00\x03\x01\x04", 4) + a + std::string("\x02\x06\xFF", 3);
    return bytes;
}

TEST_F(CliTest, TheSmallestDictionary) {
    for (unsigned char base : {0xC0, 0x80}) {
        const std::string bytes = SmallestDictionary(base);
        ASSERT_EQ(bytes.size(), 64u);
        Dir().Write("one.dict", bytes);
        const std::string dict = Dir().File("one.dict");
        RunResult r = Cli({"--dict", dict, "stats"});
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(Lines(r.Out),
                  (Strings{"Words: 1", "Forms: 1",
                           "Word tree nodes: 3 (letters 1, words 1, forms 0, chains 0)",
                           "Ending table nodes: 2 (letters 1, words 0, forms 1, chains 0)",
                           "Expanded tree nodes: 5 (letters 2, words 1, forms 1, chains 0)"}));
        // The form is not marked as the main form: the title holds the stem alone.
        r = Cli({"--dict", dict, "lookup", "да"});
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(Lines(r.Out), (Strings{"Paradigm - д", "* да : "})) << int{base};
        // The letters come out as Cyrillic whatever the dictionary's layout.
        r = Cli({"--dict", dict, "list"});
        EXPECT_EQ(Lines(r.Out), Strings{"д"}) << int{base};
        // A lemma without a main form is not listed.
        r = Cli({"--dict", dict, "list", "д"});
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(Lines(r.Out), Strings{"Word\tGrammar\tComments"});
    }
}

TEST_F(CliTest, MissingAndBrokenDictionaries) {
    const std::string good = BuildDictionary(kTables, kEntries);
    const std::string bytes = Dir().Read("built.dict");
    Dir().Write("empty.dict", "");
    Dir().Write("text.dict", "this is not a dictionary at all, only some text\n");
    Dir().Write("truncated.dict", bytes.substr(0, bytes.size() / 2));
    std::string damaged = bytes;
    for (std::size_t i = 40; i < damaged.size(); i += 7)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    Dir().Write("damaged.dict", damaged);

    for (const char* name :
         {"missing.dict", "empty.dict", "text.dict", "truncated.dict", "damaged.dict"}) {
        const std::string path = Dir().File(name);
        for (Strings args : {Strings{"stats"}, Strings{"lookup", "гора"}, Strings{"list", "г"}}) {
            args.insert(args.begin(), {"--dict", path});
            RunResult r = Cli(args);
            EXPECT_EQ(r.Status, 66) << name << " " << args[2] << ": " << r.Out;
            EXPECT_EQ(r.Out, "") << name;
            EXPECT_EQ(r.Err.rfind("dict-cli: " + args[2] + ": " + path + ": ", 0), 0u)
                << name << ": " << r.Err;
        }
    }
}

}  // namespace
}  // namespace tolkara::test
