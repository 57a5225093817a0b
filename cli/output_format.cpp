/*
 * Turns the --format option into an OutputFormat, writes JSON by hand and feeds a command's words
 * to its answer callback. JSON comes from escaped strings, objects built member by member and
 * arrays of values that are already written. JsonObject appends every member to a single body
 * string, so members come out in call order. JsonText converts code page 1251 text to UTF-8 before
 * escaping. AnswerWords flushes after each answer, so output appears as each word or line arrives,
 * and it stops at the first output error.
 */
#include "cli/output_format.h"

#include <cstdio>

#include "cli/cli_common.h"
#include "textutil/cp1251.h"

namespace tolkara {

OptionSpec FormatOption() {
    return {"format", 0, true};
}

bool ParseFormat(const ParsedArguments& args, OutputFormat& format, std::string& error) {
    // Text is set first, so format holds kText both when --format is absent and when the name is
    // unknown and false is returned.
    format = OutputFormat::kText;
    if (!args.Has("format"))
        return true;
    const std::string& name = args.Value("format");
    if (name == "text")
        format = OutputFormat::kText;
    else if (name == "tsv")
        format = OutputFormat::kTsv;
    else if (name == "json")
        format = OutputFormat::kJson;
    else {
        error = "unknown format '" + name + "' for '--format' (text, tsv or json)";
        return false;
    }
    return true;
}

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", u);
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string JsonText(std::string_view cp1251) {
    return JsonString(Cp1251ToUtf8(cp1251));
}

JsonObject& JsonObject::Raw(const char* name, const std::string& json) {
    // A comma goes only between members, because the first Raw call finds body_ empty.
    if (!body_.empty())
        body_ += ",";
    // The value is inserted as given, so json must already be valid JSON text, such as the output
    // of JsonString, JsonArray or another Str().
    body_ += JsonString(name) + ":" + json;
    return *this;
}

std::string JsonArray(const std::vector<std::string>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ",";
        out += values[i];
    }
    return out + "]";
}

namespace {

// One line of standard input without its line end; false at the end.
bool ReadInputLine(std::string& line) {
    line.clear();
    int c;
    bool any = false;
    while ((c = std::getchar()) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
    }
    // A CR left before the LF is dropped, so "abc\r\n" reads as "abc". A last line without an LF
    // still counts, because any is set by its first character.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

}  // namespace

int AnswerWords(const std::vector<std::string>& args,
                const std::function<bool(const std::string&)>& answer) {
    int status = kExitOk;
    auto one = [&](const std::string& word) {
        // Lines of only spaces and tabs are skipped without calling answer and without changing
        // status.
        if (word.find_first_not_of(" \t") == std::string::npos)
            return true;  // an empty line of the input
        if (!answer(word))
            status = kExitNotFound;
        // Flushing after every word lets a process that pipes words in read each answer before it
        // sends the next. A failed write shows up in ferror, and the false result ends both loops.
        std::fflush(stdout);
        return !std::ferror(stdout);
    };
    for (const std::string& arg : args) {
        // Only a literal "-" switches to reading standard input to its end; every other argument
        // is answered as a word itself.
        if (arg != "-") {
            if (!one(arg))
                break;
            continue;
        }
        std::string line;
        bool more = true;
        while (more && ReadInputLine(line))
            more = one(line);
        if (!more)
            break;
    }
    return status;
}

}  // namespace tolkara
