#pragma once
// A small parser for "--name", "--name=value", "--name value", "-x" options and
// positional arguments; "--" ends the options and a lone "-" is positional.
#include <map>
#include <string>
#include <vector>

namespace tolkara {

struct OptionSpec {
    const char* Name;  // long name without the dashes
    char Short;        // one-letter alias, 0 for none
    bool TakesValue;
};

struct ParsedArguments {
    std::map<std::string, std::string> Values;  // options given, with their values
    std::vector<std::string> Order;             // options in the order given
    std::vector<std::string> Positional;

    bool Has(const std::string& name) const { return Values.count(name) != 0; }
    const std::string& Value(const std::string& name) const { return Values.at(name); }
};

// False with a message naming the bad argument in `error`.
bool ParseArguments(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs,
                    ParsedArguments& parsed, std::string& error);

// A whole decimal number in [min, max]; false otherwise.
bool ParseInteger(const std::string& text, long min, long max, long& value);

}  // namespace tolkara
