#pragma once
// What the dict-cli tests share: running the program against a settings file of the
// test's own, and building a small dictionary with dictbuild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_program.h"

namespace tolkara::test {

class CliTest : public ::testing::Test {
  protected:
    // dict-cli with the test's settings file and configuration folder, never the user's.
    RunResult Cli(const std::vector<std::string>& args, const std::string& input = {},
                  bool terminalInput = false) const {
        return RunProgram(DICT_CLI, args, input,
                          {{"TOLKARA_SETTINGS_FILE", dir_.File("settings.ini")},
                           {"XDG_CONFIG_HOME", dir_.Path()},
                           {"HOME", dir_.Path()},
                           {"LC_ALL", locale_}},
                          terminalInput);
    }
    // dict-cli on the development dictionary (built from tests/fixtures/cli), whose
    // every word the tests know, instead of the built-in one.
    RunResult DevCli(std::vector<std::string> args, const std::string& input = {},
                     bool terminalInput = false) const {
        args.insert(args.begin(), {"--dict", DEV_DICTIONARY});
        return Cli(args, input, terminalInput);
    }
    const TempDir& Dir() const { return dir_; }
    // The locale the program runs in ("C" unless a test asks for another).
    void SetLocale(const std::string& locale) { locale_ = locale; }
    std::string SettingsFile() const { return dir_.File("settings.ini"); }

    // Builds a dictionary from a lexicon with dictbuild; returns the container's path.
    std::string BuildDictionary(const std::string& tables, const std::string& entries) const {
        dir_.Write("tables.txt", tables);
        dir_.Write("entries.txt", entries);
        const std::string out = dir_.File("built.dict");
        RunResult r = RunProgram(
            DICTBUILD, {"--quiet", dir_.File("tables.txt"), dir_.File("entries.txt"), "-o", out});
        EXPECT_EQ(r.Status, 0) << r.Err;
        return out;
    }

  private:
    TempDir dir_;
    std::string locale_ = "C";
};

}  // namespace tolkara::test
