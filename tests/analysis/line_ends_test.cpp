// Line ends of results: the LF rewrite, its file handling and the stored choice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/line_ends.h"
#include "config/memory_config_file.h"

namespace tolkara {
namespace {

std::string Copy(const std::string& text, LineEnds ends) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), in);
    std::rewind(in);
    EXPECT_TRUE(CopyWithLineEnds(in, out, ends));
    std::rewind(out);
    std::string result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0)
        result.append(buffer, n);
    std::fclose(in);
    std::fclose(out);
    return result;
}

TEST(LineEnds, LfTurnsEveryCrLfIntoLf) {
    const std::string block(65535, 'x');  // a CR LF pair across the 64 KiB copy blocks
    const struct {
        std::string In, Lf;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb", "a\nb"},
        {"a\rb\r", "a\rb\r"},    // a CR alone stays, also at the very end
        {"\r\r\n\r", "\r\n\r"},  // only the CR next to the LF goes
        {"", ""},
        {block + "\r\n" + "y", block + "\n" + "y"},
        {block + "\r" + "y", block + "\r" + "y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Copy(c.In, LineEnds::Lf), c.Lf) << c.In.size();
        EXPECT_EQ(Copy(c.In, LineEnds::CrLf), c.In) << c.In.size();
    }
}

TEST(LineEnds, ApplyRewritesTheFileInPlaceKeepingItsMode) {
    const std::string path = ::testing::TempDir() + "line_ends_result.txt";
    std::ofstream(path, std::ios::binary) << "one\r\ntwo\r\n";
    ::chmod(path.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(ApplyLineEnds(path, LineEnds::CrLf, error)) << error;
    ASSERT_TRUE(ApplyLineEnds(path, LineEnds::Lf, error)) << error;
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_EQ(text.str(), "one\ntwo\n");
    struct stat status;
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    std::remove(path.c_str());

    // A file that cannot be read is an error with its name; a device is left alone.
    EXPECT_FALSE(ApplyLineEnds(path, LineEnds::Lf, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(ApplyLineEnds("/dev/null", LineEnds::Lf, error));
}

TEST(LineEnds, StoredChoiceDefaultsToCrLf) {
    MemoryConfigFile store;
    EXPECT_EQ(LoadLineEnds(store), LineEnds::CrLf);
    SaveLineEnds(store, LineEnds::Lf);
    EXPECT_EQ(store.ReadString("Analyze", "LineEnds", ""), "lf");
    EXPECT_EQ(LoadLineEnds(store), LineEnds::Lf);
    store.WriteString("Analyze", "LineEnds", "unix");
    EXPECT_EQ(LoadLineEnds(store), LineEnds::CrLf);

    LineEnds ends = LineEnds::CrLf;
    EXPECT_TRUE(ParseLineEnds("LF", ends));
    EXPECT_EQ(ends, LineEnds::Lf);
    EXPECT_FALSE(ParseLineEnds("cr", ends));
}

}  // namespace
}  // namespace tolkara
