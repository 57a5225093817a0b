// dict-cli analyze: the analyses over files and standard input and output, their
// options, stored settings and result codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace tolkara::test {
namespace {

using Strings = std::vector<std::string>;

const char kText[] = "Стола и маса.\nЧовекът чете.\n";

TEST_F(CliTest, AnalyzeFileToFileAndStandardStreams) {
    Dir().Write("text.txt", kText);
    const std::string out = Dir().File("result.txt");
    RunResult r = DevCli({"analyze", "text", Dir().File("text.txt"), out, "--input-encoding",
                          "utf-8", "--output-encoding", "utf-8"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    const std::string expected =
        "Стола (Снмеч;Снмб) и (?) маса (Снжен).\r\nЧовекът (Снмеп) чете (Гдс3е).\r\n";
    EXPECT_EQ(Dir().Read("result.txt"), expected);

    // The same through standard input and output (LF line ends there), the analysis
    // chosen by number.
    r = DevCli(
        {"analyze", "0", "-", "-", "--input-encoding", "utf-8", "--output-encoding", "utf-8"},
        kText);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "Стола (Снмеч;Снмб) и (?) маса (Снжен).\nЧовекът (Снмеп) чете (Гдс3е).\n");
    EXPECT_EQ(r.Err, "");
}

// The built-in dictionary tells with every reading where its stress comes from: checked
// by hand, the stressed-word list, or a guess, and then where its forms come from; with
// and without the main forms.
TEST_F(CliTest, AnnotatedTextTellsWhereTheStressComesFrom) {
    const std::string text = "Това село, дъбовете пясъчни.\n";
    RunResult r = Cli({"analyze", "text", "--additional-info", "--no-main-forms", "-", "-",
                       "--input-encoding", "utf-8", "--output-encoding", "utf-8"},
                      text);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out,
              "Това (Псн:(ударение проверено,словоформите проверени)) село (Снсен:(ударение "
              "проверено,словоформите проверени)), дъбовете (Снммч:(предполагаемо "
              "ударение,словоформите по правописен речник)) пясъчни (Плн:(ударение по речник, формите по "
              "правила,словоформите по правописен речник)).\n");
    r = Cli({"analyze", "text", "--additional-info", "--main-forms", "-", "-", "--input-encoding",
             "utf-8", "--output-encoding", "utf-8"},
            "Това\n");
    EXPECT_EQ(r.Out, "Това (този:(ударение проверено,словоформите проверени):(Псн))\n") << r.Err;
}

// A fresh installation reads and writes in the locale's encoding; a UTF-8 file read as
// a single-byte encoding draws a warning, and characters lost on the way are counted.
TEST_F(CliTest, AnalyzeEncodingsAreHonest) {
    SetLocale("C.UTF-8");
    RunResult r = DevCli({"analyze", "text", "-", "-"}, kText);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "Стола (Снмеч;Снмб) и (?) маса (Снжен).\nЧовекът (Снмеп) чете (Гдс3е).\n");
    EXPECT_EQ(r.Err, "");

    SetLocale("C");
    r = DevCli({"analyze", "text", "-", "-"}, kText);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err,
              "dict-cli: analyze: warning: standard input looks like UTF-8 text but is read as "
              "\"No conversion\" (try --input-encoding utf-8)\n");
    r = DevCli({"analyze", "text", "-", "-", "--input-encoding", "windows"}, kText);
    EXPECT_NE(r.Err.find("is read as \"Windows cyrillic\""), std::string::npos) << r.Err;

    r = DevCli(
        {"analyze", "text", "--input-encoding", "utf-8", "--output-encoding", "utf-8", "-", "-"},
        "Стола \xD1\x9D caf\xC3\xA9 \xF0\x9F\x98\x80\n");
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.substr(0, r.Out.find(" ")), "Стола");
    EXPECT_EQ(r.Err,
              "dict-cli: analyze: warning: 3 characters of standard input cannot be represented "
              "and were written as '?'\n");
    // The DOS layouts have no place for quotation marks and dashes.
    r = DevCli(
        {"analyze", "text", "--input-encoding", "utf-8", "--output-encoding", "dos", "-", "-"},
        "„Стола“ — маса\n");
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.substr(0, 2), "?\x91");  // С
    EXPECT_NE(r.Err.find("warning: 3 characters of standard input"), std::string::npos) << r.Err;
}

TEST_F(CliTest, AnalyzeOptionsAsFlags) {
    Dir().Write("text.txt", kText);
    const std::string src = Dir().File("text.txt");
    struct Case {
        Strings args;
        std::string output;
    } cases[] = {
        {{"frequency", "--sort", "word", "--ascending"},
         "маса - Снж : 1 (1)\nстол - Снм : 1 (1)\nчета - Гнп : 1 (1)\nчовек - Снм : 1 "
         "(1)\n"},
        {{"occurrences", "--unknown", "--no-line-numbers"}, "и\n\n"},
        {{"Words occurances", "--known", "--line-numbers", "--sort-words"},
         "Стола : 1\nЧовекът : 2\nмаса : 1\nчете : 2\n\n"},
        {{"text", "--desc", "short", "--no-unknown-words"},
         "Стола (ед.ч., кр.ч.;бр.ф.) и маса (ед.ч.).\nЧовекът (ед.ч., п.ч.) чете (сег. вр., 3 "
         "л. ед.ч.).\n"},
    };
    for (const Case& c : cases) {
        Strings args = {"analyze"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(),
                    {src, "-", "--input-encoding", "utf-8", "--output-encoding", "utf-8"});
        RunResult r = DevCli(args);
        EXPECT_EQ(r.Status, 0) << c.args[0] << ": " << r.Err;
        EXPECT_EQ(r.Out, c.output) << c.args[0];
    }
}

TEST_F(CliTest, AnalyzeLatinConversionWritesCodePage1251) {
    RunResult r = DevCli({"analyze", "latin", "-", "-"}, "chovekat chete.\n");
    EXPECT_EQ(r.Status, 0) << r.Err;
    // "човекът чете." in code page 1251, the source's own line end kept.
    EXPECT_EQ(r.Out, "\xF7\xEE\xE2\xE5\xEA\xFA\xF2 \xF7\xE5\xF2\xE5.\n");
    // Without a terminal on standard input, --prompt asks nothing and says so.
    r = DevCli({"analyze", "latin", "--prompt", "-", "-"}, "chete\n");
    EXPECT_NE(r.Status, 0);
    EXPECT_NE(r.Err.find("--prompt"), std::string::npos) << r.Err;
    Dir().Write("latin.txt", "chete\n");
    r = DevCli({"analyze", "latin", "--prompt", Dir().File("latin.txt"), "-"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Err.find("standard input is not a terminal"), std::string::npos) << r.Err;
}

TEST_F(CliTest, AnalyzePromptsOnTheTerminal) {
    // "duma" is not in the dictionary: the Latin conversion asks, the answer typed on
    // the terminal goes into the result.
    Dir().Write("latin.txt", "duma chete\n");
    RunResult r =
        DevCli({"analyze", "latin", "--prompt", Dir().File("latin.txt"), "-"}, "r мисъл\n", true);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "\xEC\xE8\xF1\xFA\xEB \xF7\xE5\xF2\xE5\n");
    EXPECT_NE(r.Err.find("duma"), std::string::npos) << r.Err;
    // Without --prompt nothing is asked, even on a terminal.
    r = DevCli({"analyze", "latin", Dir().File("latin.txt"), "-"}, "r мисъл\n", true);
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out.find("\xEC\xE8\xF1\xFA\xEB"), std::string::npos);
}

TEST_F(CliTest, AnalyzeResultCodesAndMessages) {
    Dir().Write("text.txt", kText);
    Dir().Write("empty.txt", "");
    struct Case {
        Strings args;
        int status;
        std::string message;
    } cases[] = {
        {{"text", Dir().File("missing.txt"), Dir().File("out.txt")},
         2,
         "dict-cli: analyze: Cannot open source file: " + Dir().File("missing.txt")},
        {{"forms", Dir().File("empty.txt"), Dir().File("out.txt")}, 2, "Cannot open source file"},
        {{"text", Dir().File("text.txt"), Dir().File("no/such/dir/out.txt")},
         3,
         "dict-cli: analyze: Cannot open destination file: " + Dir().File("no/such/dir/out.txt")},
        {{"text", Dir().File("text.txt"), Dir().File("text.txt")},
         3,
         "Cannot open destination file"},
        {{"poetry", "a", "b"}, 64, "unknown analysis type 'poetry'"},
        {{"6", "a", "b"}, 64, "unknown analysis type '6'"},
        {{"text", "a"}, 64, "no destination file given"},
        {{"forms", "--sort", "word", "a", "b"},
         64,
         "option '--sort' does not apply to \"All word forms\""},
        {{"latin", "--output-encoding", "utf-8", "a", "b"},
         64,
         "option '--output-encoding' does not apply to \"Latin conversion\""},
        {{"text", "--input-encoding", "koi8", "a", "b"}, 64, "unknown encoding 'koi8'"},
        {{"text", "--desc", "medium", "a", "b"}, 64, "unknown description kind 'medium'"},
        {{"frequency", "--sort", "Bogus", "a", "b"}, 64, "unknown sort order 'Bogus'"},
    };
    for (const Case& c : cases) {
        Strings args = {"analyze"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = DevCli(args, "");
        EXPECT_EQ(r.Status, c.status) << c.message;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
    }
    // The source stays as it was when it is also named as the destination.
    EXPECT_EQ(Dir().Read("text.txt"), kText);
    RunResult r = DevCli({"analyze", "text", "-", "-"}, "");
    EXPECT_EQ(r.Status, 2) << r.Err;
}

TEST_F(CliTest, AnalyzeLineEnds) {
    Dir().Write("text.txt", kText);
    const std::string src = Dir().File("text.txt");
    const std::string out = Dir().File("out.txt");
    const Strings occurrences = {
        "analyze",          "occurrences", "--unknown",         "--no-line-numbers",
        "--input-encoding", "utf-8",       "--output-encoding", "utf-8"};
    auto run = [&](Strings extra, const std::string& destination) {
        Strings args = occurrences;
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {src, destination});
        RunResult r = DevCli(args);
        EXPECT_EQ(r.Status, 0) << r.Err;
        return destination == "-" ? r.Out : Dir().Read("out.txt");
    };
    EXPECT_EQ(run({}, out), "и\r\n\r\n");
    EXPECT_EQ(run({}, "-"), "и\n\n");
    EXPECT_EQ(run({"--line-ends", "lf"}, out), "и\n\n");
    EXPECT_EQ(run({"--line-ends=CRLF"}, "-"), "и\r\n\r\n");

    // A stored LF is the default for files; a flag still wins.
    EXPECT_EQ(run({"--save", "--line-ends", "lf"}, "-"), "и\n\n");
    EXPECT_EQ(run({}, out), "и\n\n");
    EXPECT_EQ(run({"--line-ends", "crlf"}, out), "и\r\n\r\n");

    RunResult r = DevCli({"analyze", "text", "--line-ends", "cr", src, "-"});
    EXPECT_EQ(r.Status, 64);
    EXPECT_NE(r.Err.find("'cr'"), std::string::npos) << r.Err;
}

TEST_F(CliTest, AnalyzeSettingsAreDefaultsAndSavedOnlyOnRequest) {
    Dir().Write("text.txt", kText);
    const std::string src = Dir().File("text.txt");
    const std::string utf8Result = "и\n\n";
    const std::string cp1251Result = "\xE8\n\n";
    // Options given without --save are used once and not kept.
    RunResult r = DevCli({"analyze", "occurrences", "--no-line-numbers", "--input-encoding",
                          "utf-8", "--output-encoding", "utf-8", src, "-"});
    EXPECT_EQ(r.Out, utf8Result) << r.Err;
    r = DevCli({"analyze", "occurrences", "--input-encoding", "utf-8", src, "-"});
    EXPECT_EQ(r.Out, "\xE8 : 1\n\n") << r.Err;

    // With --save they become the stored settings of that analysis...
    r = DevCli({"analyze", "occurrences", "--save", "--no-line-numbers", "--input-encoding",
                "utf-8", "--output-encoding", "utf-8", src, Dir().File("out.txt")});
    EXPECT_EQ(r.Status, 0) << r.Err;
    r = DevCli({"analyze", "occurrences", src, "-"});
    EXPECT_EQ(r.Out, utf8Result) << r.Err;
    // ...and a flag still overrides them.
    r = DevCli({"analyze", "occurrences", "--output-encoding", "none", src, "-"});
    EXPECT_EQ(r.Out, cp1251Result) << r.Err;
    // The other analyses keep their own settings.
    r = DevCli({"analyze", "frequency", src, "-"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out.find("маса"), std::string::npos) << "frequency took the saved encodings";

    const std::string ini = Dir().Read("settings.ini");
    EXPECT_NE(ini.find("SourceFile0=" + src), std::string::npos) << ini;
    EXPECT_NE(ini.find("Type=2"), std::string::npos) << ini;
}

}  // namespace
}  // namespace tolkara::test
