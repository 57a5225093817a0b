// Feeds arbitrary bytes to what reads a user's search: the query as UTF-8 and as code
// page 1251, the pattern matcher and the edit cost of suggestions. The input is split
// at its first zero byte into two texts (pattern and word, typed and form).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "present/form_index.h"
#include "present/query.h"
#include "present/suggest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string_view first = input.substr(0, cut);
    const std::string_view second =
        cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    tolkara::Query query;
    std::string error;
    if (tolkara::ParseQuery(input, query, error) && query.Text.empty())
        __builtin_trap();  // a query is never empty
    tolkara::ParseQueryCp1251(first, query, error);

    tolkara::MatchPattern(first, second);
    const int cost = tolkara::EditCost(first.substr(0, 64), second.substr(0, 64));
    if (cost < 0 || cost > 5 || (first.substr(0, 64) == second.substr(0, 64) && cost != 0))
        __builtin_trap();
    return 0;
}
