// dict-cli for finding words and for scripts: Latin and stressed input, patterns,
// suggestions, words from standard input and the tsv and json formats.
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace {

using tolkara::test::CliTest;
using tolkara::test::RunResult;
using Strings = std::vector<std::string>;

Strings Lines(const std::string& text) {
    Strings lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST_F(CliTest, LookupUnderstandsLatinStressAndBlanks) {
    for (const char* typed : {"chovek", "  чове\u0301к  ", "CHOVEK"}) {
        RunResult r = DevCli({"lookup", "--no-paradigm", typed});
        EXPECT_EQ(r.Status, 0) << typed << ": " << r.Err;
        EXPECT_EQ(Lines(r.Out).at(0), "Paradigm - човек : съществително име, мъжки род") << typed;
    }
}

TEST_F(CliTest, LookupOfAMissSuggestsOnStandardError) {
    RunResult r = DevCli({"lookup", "стулове"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(Lines(r.Err), (Strings{"dict-cli: Word not found: стулове", "Suggestions: столове"}));
    r = DevCli({"lookup", "--suggestions", "0", "стулове"});
    EXPECT_EQ(Lines(r.Err), Strings{"dict-cli: Word not found: стулове"});
    // Nothing near: no suggestion line.
    r = DevCli({"lookup", "жжжжжжж"});
    EXPECT_EQ(Lines(r.Err), Strings{"dict-cli: Word not found: жжжжжжж"});
}

TEST_F(CliTest, LookupOfPatterns) {
    RunResult r = DevCli({"lookup", "сто*"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out), (Strings{"стол", "стола", "столове", "столовете", "столът"}));
    r = DevCli({"lookup", "--limit", "2", "*а"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(Lines(r.Out).size(), 2u);
    EXPECT_NE(r.Err.find("more than 2 forms match '*а'"), std::string::npos) << r.Err;
    r = DevCli({"lookup", "м?са"});
    EXPECT_EQ(Lines(r.Out), Strings{"маса"});
    r = DevCli({"lookup", "*ззз*"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "dict-cli: No word matches: *ззз*\n");
}

TEST_F(CliTest, LookupReadsWordsFromStandardInputInOneRun) {
    RunResult r =
        DevCli({"lookup", "--no-paradigm", "--format", "tsv", "-"}, "стол\r\n\nстулове\nмаса\n");
    EXPECT_EQ(r.Status, 1);  // one word was not found
    EXPECT_EQ(Lines(r.Out),
              (Strings{
                  "стол\tстол\tfound\tст|ол\tединствено число, нечленувано\t\tlist\tunknown",
                  "стулове\t\tsuggestion\tстолове\t\t\t\t",
                  "маса\tмаса\tfound\tм|аса\tединствено число, нечленувано\t\tunknown\tunknown",
              }));
    // Words on the command line and from the input, in order; an input without a
    // final line end.
    r = DevCli({"lookup", "--no-paradigm", "как", "-", "да"}, "маса");
    EXPECT_EQ(r.Status, 0) << r.Err;
    Strings titles;
    for (const std::string& line : Lines(r.Out))
        if (line.rfind("Paradigm - ", 0) == 0)
            titles.push_back(line.substr(11, line.find(' ', 11) - 11));
    EXPECT_EQ(titles, (Strings{"как", "маса", "да", "да"}));
}

TEST_F(CliTest, LookupAsJson) {
    RunResult r = DevCli({"lookup", "--format", "json", "столове", "стулове", "сто*"});
    EXPECT_EQ(r.Status, 1);
    const Strings lines = Lines(r.Out);
    ASSERT_EQ(lines.size(), 3u) << r.Out;
    EXPECT_EQ(lines[0].rfind("{\"query\":\"столове\",\"found\":true,\"word\":\"столове\","
                             "\"lemmas\":[{\"lemma\":\"стол\",\"title\":\"Paradigm - стол : "
                             "съществително име, мъжки род\",\"description\":\"съществително "
                             "име, мъжки род\",\"short_description\":\"същ. м.р.\","
                             "\"stress_source\":\"list\",\"stress_note\":\"ударение по "
                             "речник\",\"forms_source\":\"unknown\",\"forms_note\":\"\","
                             "\"found_forms\":[{\"form\":\"столове\",\"stressed\":"
                             "\"столове\u0301\",\"stress\":[6],\"description\":\"множествено "
                             "число, нечленувано\",\"rarity\":\"\"}],\"forms\":[{\"form\":"
                             "\"стол\"",
                             0),
              0u)
        << lines[0];
    EXPECT_EQ(lines[1], "{\"query\":\"стулове\",\"found\":false,\"suggestions\":[\"столове\"]}");
    EXPECT_EQ(lines[2],
              "{\"query\":\"сто*\",\"found\":true,\"matches\":[\"стол\",\"стола\",\"столове\","
              "\"столовете\",\"столът\"],\"more\":false}");
    // Text that is no word is an answer of its own in the stream, not an abort.
    r = DevCli({"lookup", "--format", "json", "-"}, "日本\n");
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out,
              "{\"query\":\"日本\",\"found\":false,\"error\":\"the character '日' (U+65E5) "
              "is not in code page 1251\",\"suggestions\":[]}\n");
}

TEST_F(CliTest, SuggestInEveryFormat) {
    RunResult r = DevCli({"suggest", "стулове", "стол", "маиса"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out),
              (Strings{"стулове: столове", "стол: *, стола, столът", "маиса: маса, маси"}));
    // The rank comes from the built-in frequency list; an unranked form has none.
    r = DevCli({"suggest", "--format", "tsv", "--limit", "1", "човак", "сьол"});
    EXPECT_EQ(Lines(r.Out), (Strings{"човак\tчовек\t2\t115", "сьол\tстол\t2\t3057"}));
    r = DevCli({"suggest", "--format", "json", "-"}, "ябалка\nжжжжжж\n");
    EXPECT_EQ(r.Status, 1);  // the second has none
    EXPECT_EQ(Lines(r.Out),
              (Strings{"{\"query\":\"ябалка\",\"found\":false,\"suggestions\":[{\"word\":"
                       "\"ябълка\",\"cost\":1,\"rank\":6972},{\"word\":\"ябълки\",\"cost\":3,"
                       "\"rank\":8257}]}",
                       "{\"query\":\"жжжжжж\",\"found\":false,\"suggestions\":[]}"}));
    r = DevCli({"suggest"});
    EXPECT_EQ(r.Status, 64);
    r = DevCli({"suggest", "--format", "xml", "стол"});
    EXPECT_EQ(r.Status, 64);
    EXPECT_NE(r.Err.find("unknown format 'xml'"), std::string::npos);
}

TEST_F(CliTest, ListAndStatsAsJson) {
    RunResult r = DevCli({"list", "--format", "json", "ч"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out,
              "{\"letter\":\"ч\",\"words\":[{\"word\":\"чета\",\"grammar\":\"същ. ж.р.\","
              "\"comments\":\"\",\"stress_source\":\"unknown\",\"forms_source\":\"unknown\"},"
              "{\"word\":\"чета\",\"grammar\":\"гл. несв.\",\"comments\":\"прех.; ударение по "
              "речник; словоформите проверени\",\"stress_source\":\"list\",\"forms_source\":"
              "\"checked\"},{\"word\":\"човек\",\"grammar\":\"същ. м.р.\",\"comments\":\"\","
              "\"stress_source\":\"unknown\",\"forms_source\":\"unknown\"}]}\n");
    r = DevCli({"stats", "--format", "json"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.rfind("{\"words\":14,\"forms\":56,\"word_tree_nodes\":{\"all\":", 0), 0u)
        << r.Out;
    r = DevCli({"stats", "--format", "tsv"});
    EXPECT_EQ(Lines(r.Out).at(0), "words\t14");
}

}  // namespace
