// The hand-checked gold forms (tests/data/gold-forms*.tsv) against the committed
// dictionary: every row's form must be found as a form of its lemma, with its word and
// form descriptions and its stress. Rows the dictionary does not get right yet are listed
// in gold-known-failures.tsv; a listed row that now passes fails the test too, so that
// the list stays true. TOLKARA_GOLD_FAILURES=FILE writes the failing rows to FILE.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/make_info.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "tests/data/committed_dictionary.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace {

TreeDictionary& Dict() {
    return *TreeDictionary::GetInstance();
}

const std::string kAcute = "\xCC\x81";  // U+0301 in UTF-8

struct GoldRow {
    int line;
    std::string form, lemma, wordCode, formCode, stressed;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        out.push_back(field);
    return out;
}

// Data lines of a TAB-separated file without its comments; every line is checked to
// have `columns` fields.
std::vector<std::pair<int, std::vector<std::string>>> ReadTable(const std::string& path,
                                                                std::size_t columns) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields = SplitTabs(line);
        EXPECT_EQ(fields.size(), columns) << path << ":" << n;
        if (fields.size() == columns)
            rows.emplace_back(n, fields);
    }
    return rows;
}

// "жена́" -> "жен|а": the engine's marker goes before the stressed vowel.
std::string ToMarkerForm(const std::string& stressed) {
    std::string out = stressed;
    for (std::size_t at = out.find(kAcute); at != std::string::npos; at = out.find(kAcute)) {
        // the vowel before the mark is one two-byte Cyrillic letter
        EXPECT_GE(at, 2u) << stressed;
        if (at < 2)
            return out;
        out.erase(at, kAcute.size());
        out.insert(at - 2, "|");
    }
    return out;
}

// Why the dictionary does not give the row, or "" when it does.
std::string Check(const GoldRow& row) {
    const std::string word = tolkara::Utf8ToCp1251(row.form);
    SearchStruct search(word.c_str(), SearchFlags{});
    if (!Dict().SearchWord(search, true))
        return "form not found";
    std::string stressSeen;
    for (unsigned short i = 0; i < search.Results.GetCount(); ++i) {
        const WordNode* w = search.GetWordNode(i);
        const FormNode* f = search.GetFormNode(i);
        const Description* wd = Dict().GetWordDesc(w);
        const Description* fd = Dict().GetFormDesc(f);
        if (!wd || !fd || tolkara::Cp1251ToUtf8(wd->GetCode()) != row.wordCode ||
            tolkara::Cp1251ToUtf8(fd->GetCode()) != row.formCode)
            continue;
        // the main form is the stem the search found (in the dictionary's layout, which
        // the form information carries back) and the main form's ending
        char main[TreeDictionary::kLineSize] = "";
        std::snprintf(main, sizeof main, "%.*s", static_cast<int>(search.GetCommonPartLength(i)),
                      search.Word);
        if (Dict().GetCallerAlphabetBase() != Dict().GetAlphabetBase())
            TranslateString(main, Dict().GetCallerAlphabetBase());
        Dict().MakeMainFormInfo(main, w, MakeInfoFlags{}, MakeInfoChars::Default(), true);
        if (tolkara::Cp1251ToUtf8(main) != row.lemma)
            continue;
        char line[TreeDictionary::kLineSize];
        std::snprintf(line, sizeof line, "%s", word.c_str());
        MakeInfoFlags flags;
        flags.Accents = 1;
        Dict().MakeFormInfo(line, w, f, flags, MakeInfoChars::Default(), true);
        const std::string got = tolkara::Cp1251ToUtf8(line);
        if (got == ToMarkerForm(row.stressed))
            return "";
        stressSeen = got;
    }
    if (!stressSeen.empty())
        return "stress: the dictionary gives " + stressSeen;
    return "not a form of this lemma with these descriptions";
}

// gold-forms.tsv and the files beside it named gold-forms-*.tsv (one per reviewed batch,
// so that batches checked in parallel keep files of their own), in name order.
std::vector<std::string> GoldFiles(const std::string& dir) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("gold-forms", 0) == 0 && name.size() > 4 &&
            name.compare(name.size() - 4, 4, ".tsv") == 0)
            files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class GoldForms : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadCommittedDictionary(); }
    static void TearDownTestSuite() { Dict().Clear(); }
};

TEST(GoldFormsFormat, StressMarksBecomeTheEngineMarker) {
    EXPECT_EQ(ToMarkerForm("жена\xCC\x81"), "жен|а");
    EXPECT_EQ(ToMarkerForm("по\xCC\x81-добре\xCC\x81"), "п|о-добр|е");
    EXPECT_EQ(ToMarkerForm("ме"), "ме");
}

TEST_F(GoldForms, EveryRowOrItsKnownFailure) {
    const std::string dir = std::string(TOLKARA_SOURCE_DIR) + "/tests/data/";
    std::vector<GoldRow> gold;
    for (const std::string& file : GoldFiles(dir))
        for (const auto& [n, f] : ReadTable(dir + file, 5))
            gold.push_back({n, f[0], f[1], f[2], f[3], f[4]});
    ASSERT_GE(gold.size(), 1500u);
    std::set<std::string> known;
    for (const auto& [n, f] : ReadTable(dir + "gold-known-failures.tsv", 4)) {
        EXPECT_FALSE(f[3].empty()) << "gold-known-failures.tsv:" << n << " gives no reason";
        known.insert(f[0] + "\t" + f[1] + "\t" + f[2]);
    }

    std::ostringstream newFailures, nowPassing, allFailures;
    std::set<std::string> rowKeys;
    int failing = 0;
    for (const GoldRow& row : gold) {
        const std::string key = row.form + "\t" + row.lemma + "\t" + row.formCode;
        rowKeys.insert(key);
        const std::string why = Check(row);
        failing += !why.empty();
        if (!why.empty())
            allFailures << key << "\t" << why << "\n";
        if (!why.empty() && !known.count(key))
            newFailures << key << "\t" << why << "\n";
        if (why.empty() && known.count(key))
            nowPassing << key << "\n";
    }
    for (const std::string& key : known)
        EXPECT_TRUE(rowKeys.count(key)) << "known failure of no gold row: " << key;
    EXPECT_EQ(newFailures.str(), "") << "rows that fail and are not in gold-known-failures.tsv";
    EXPECT_EQ(nowPassing.str(), "") << "rows of gold-known-failures.tsv that now pass";
    // TOLKARA_GOLD_FAILURES=FILE writes the rows that fail now, in the list's format.
    if (const char* out = std::getenv("TOLKARA_GOLD_FAILURES"))
        std::ofstream(out) << allFailures.str();
    RecordProperty("gold_rows", static_cast<int>(gold.size()));
    RecordProperty("gold_failing", failing);
    std::printf("gold rows: %zu, passing: %zu, known failures: %d\n", gold.size(),
                gold.size() - failing, failing);
}

}  // namespace
