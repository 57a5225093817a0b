// A run never loses the user's file: failures leave an existing destination as it was,
// write errors are reported, and nothing of the run is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analyze_info.h"
#include "analysis/base_analyzer.h"
#include "analysis/text_analyzer.h"
#include "tests/analysis/test_support.h"
#include "textio/source_reader.h"
#include "textio/tokenizer.h"

namespace tolkara::testing {
namespace {

using namespace std::string_literals;

// The names in a folder.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SafeRunTest : public ::testing::Test {
  protected:
    void SetUp() override { LoadTestDictionary(); }

    ScratchDir dir;
    std::string src = dir.Path("source.txt");
    std::string dst = dir.Path("result.txt");
    std::unique_ptr<AnalyzeInfoArray> list{CreateAnalyzeInfoArray()};
};

TEST_F(SafeRunTest, FailedRunsKeepTheDestinationByteForByte) {
    const std::string precious = "precious\r\n\xFF\x00 kept"s;
    const std::string missing = dir.Path("missing.txt");
    for (int i = 0; i < list->Size; ++i) {
        SCOPED_TRACE((*list)[i]->Name);
        WriteBytes(dst, precious);
        EXPECT_EQ((*list)[i]->Perform(missing.c_str(), dst.c_str(), nullptr, nullptr), 2);
        EXPECT_EQ(ReadBytes(dst), precious);
        EXPECT_EQ((*list)[i]->Perform(dir.Dir().c_str(), dst.c_str(), nullptr, nullptr), 2);
        EXPECT_EQ(ReadBytes(dst), precious);
        // The source is checked before the destination is looked at.
        EXPECT_EQ(
            (*list)[i]->Perform(missing.c_str(), dir.Path("new.txt").c_str(), nullptr, nullptr), 2);
        EXPECT_EQ(Listing(dir.Dir()), (std::vector<std::string>{"result.txt"}));
    }
    // The analyses of the standard loop refuse an empty source the same way.
    WriteBytes(src, "");
    for (int i : {0, 1, 2, 5}) {
        WriteBytes(dst, precious);
        EXPECT_EQ((*list)[i]->Perform(src.c_str(), dst.c_str(), nullptr, nullptr), 2);
        EXPECT_EQ(ReadBytes(dst), precious);
    }
    EXPECT_EQ(Listing(dir.Dir()), (std::vector<std::string>{"result.txt", "source.txt"}));
}

TEST_F(SafeRunTest, AFullDiskFailsEveryAnalysisWithCode3AndTheReason) {
    if (!Exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    WriteBytes(src, Cp("Ум има, разум няма. sofia\n"));
    for (int i = 0; i < list->Size; ++i) {
        SCOPED_TRACE((*list)[i]->Name);
        BaseAnalyzer& analyzer = *(*list)[i]->Analyzer;
        EXPECT_EQ(analyzer.Perform(src.c_str(), "/dev/full", nullptr, nullptr), 3);
        EXPECT_TRUE(analyzer.LastOutcome().WriteFailed);
        EXPECT_EQ(analyzer.LastOutcome().Error, "/dev/full: " + std::string(std::strerror(ENOSPC)));
        // A device is written in place; /dev/null takes everything.
        EXPECT_EQ(analyzer.Perform(src.c_str(), "/dev/null", nullptr, nullptr), 0);
        EXPECT_TRUE(analyzer.LastOutcome().Error.empty());
    }
}

TEST_F(SafeRunTest, ASuccessfulRunReplacesTheFileItPointsToAndKeepsItsMode) {
    WriteBytes(src, Cp("стол\n"));
    WriteBytes(dst, "old");
    ASSERT_EQ(::chmod(dst.c_str(), 0640), 0);
    std::filesystem::create_symlink(dst, dir.Path("link.txt"));
    TextAnalyzer analyzer;
    ASSERT_EQ(analyzer.Perform(src.c_str(), dir.Path("link.txt").c_str(), nullptr, nullptr), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("link.txt")));
    EXPECT_NE(ReadBytes(dst), "old");
    struct stat info {};
    ASSERT_EQ(::stat(dst.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Listing(dir.Dir()),
              (std::vector<std::string>{"link.txt", "result.txt", "source.txt"}));
}

TEST_F(SafeRunTest, AnUnreadableSourceIsAFailureNotAnEnd) {
    // Reading a folder fails at the first read, as a broken disk fails in the middle.
    JConv conv(JConv::NoConv, JConv::WinCyr);
    std::ifstream folder(dir.Dir(), std::ios::binary);
    ASSERT_TRUE(folder.is_open());
    SourceReader reader(folder, JConv::NoConv);
    EXPECT_EQ(reader.Next(), -1);
    EXPECT_TRUE(reader.ReadFailed());

    WriteBytes(src, "text");
    std::ifstream file(src, std::ios::binary);
    SourceReader whole(file, JConv::NoConv);
    while (whole.Next() >= 0) {
    }
    EXPECT_FALSE(whole.ReadFailed());
}

}  // namespace
}  // namespace tolkara::testing
