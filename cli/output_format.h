#pragma once
// How a command prints its results: text for people (the default), tab-separated
// values, or JSON (one object a line), chosen with --format. The JSON schema is in
// docs/dict-cli-json.md.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"

namespace tolkara {

enum class OutputFormat { kText, kTsv, kJson };

// The --format option.
OptionSpec FormatOption();
// The format that --format names (text when not given); false with a message for
// another name.
bool ParseFormat(const ParsedArguments& args, OutputFormat& format, std::string& error);

// A JSON string (quotes included) of UTF-8 text.
std::string JsonString(std::string_view utf8);
// A JSON string of code page 1251 text.
std::string JsonText(std::string_view cp1251);

// Builds one JSON object member by member.
class JsonObject {
  public:
    JsonObject& Raw(const char* name, const std::string& json);
    JsonObject& Text(const char* name, std::string_view cp1251) {
        return Raw(name, JsonText(cp1251));
    }
    JsonObject& Number(const char* name, long long value) {
        return Raw(name, std::to_string(value));
    }
    JsonObject& Bool(const char* name, bool value) { return Raw(name, value ? "true" : "false"); }
    std::string Str() const { return "{" + body_ + "}"; }

  private:
    std::string body_;
};

// A JSON array of already written values.
std::string JsonArray(const std::vector<std::string>& values);

// Answers the words a command reads: its arguments, where "-" stands for the lines of
// standard input (read as they come, one word a line, a CR before the line end
// dropped, empty lines skipped). `answer` prints the answer to one word and returns
// false when it was not found; the result is kExitOk (0) when every word was found
// and kExitNotFound (1) otherwise. Stops when standard output fails.
int AnswerWords(const std::vector<std::string>& args,
                const std::function<bool(const std::string&)>& answer);

}  // namespace tolkara
