/*
 * Splits a command line into options and positional arguments using a table of OptionSpec entries,
 * and checks decimal numbers. ParseArguments walks the arguments once, finds each option by its
 * long or short name and files it under its long name, so "-h" and "--help" land in the same
 * entry.
 */
#include "cli/arguments.h"

#include <cerrno>
#include <cstdlib>

namespace tolkara {
namespace {

const OptionSpec* FindLong(const std::vector<OptionSpec>& specs, const std::string& name) {
    for (const OptionSpec& spec : specs)
        if (name == spec.Name)
            return &spec;
    return nullptr;
}

const OptionSpec* FindShort(const std::vector<OptionSpec>& specs, char name) {
    for (const OptionSpec& spec : specs)
        if (spec.Short != 0 && spec.Short == name)
            return &spec;
    return nullptr;
}

}  // namespace

bool ParseArguments(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs,
                    ParsedArguments& parsed, std::string& error) {
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument is positional too, since anything shorter than two characters is.
        if (!options || arg.size() < 2 || arg[0] != '-') {
            parsed.Positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        const OptionSpec* spec = nullptr;
        std::string value;
        bool hasValue = false;
        if (arg[1] == '-') {
            const std::size_t eq = arg.find('=');
            // For "--dict=a.bin" eq is 6, so the name is the four characters "dict" and the value
            // is "a.bin".
            const std::string name = arg.substr(2, eq == std::string::npos ? eq : eq - 2);
            spec = FindLong(specs, name);
            if (!spec) {
                error = "unknown option '--" + name + "'";
                return false;
            }
            if (eq != std::string::npos) {
                if (!spec->TakesValue) {
                    error = "option '--" + name + "' takes no value";
                    return false;
                }
                value = arg.substr(eq + 1);
                hasValue = true;
            }
        } else {
            // Only a single letter is accepted: "-hx" is unknown, because letters are not bundled.
            if (arg.size() != 2 || !(spec = FindShort(specs, arg[1]))) {
                error = "unknown option '" + arg + "'";
                return false;
            }
        }
        if (spec->TakesValue && !hasValue) {
            if (i + 1 >= args.size()) {
                error = "option '" + arg + "' needs a value";
                return false;
            }
            // The next argument is taken as the value even when it begins with a dash, so "--dict
            // -h" makes "-h" the file name.
            value = args[++i];
        }
        // A repeated option keeps only its last value in Values but appears each time in Order; an
        // option without a value stores an empty string.
        parsed.Values[spec->Name] = value;
        parsed.Order.push_back(spec->Name);
    }
    return true;
}

bool ParseInteger(const std::string& text, long min, long max, long& value) {
    // strtol would read an empty string as 0 with nothing left over, so it is refused here.
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // Trailing text such as "12x" leaves end short of the terminator, and errno catches numbers
    // beyond the range of long; value is left untouched on any failure.
    if (errno != 0 || *end != '\0' || v < min || v > max)
        return false;
    value = v;
    return true;
}

}  // namespace tolkara
