#include "present/frequency_rank.h"

#include <string>
#include <unordered_map>

#include "textutil/cp1251.h"

namespace tolkara {
namespace embedded {
extern const unsigned char kFrequencyRanks[];
extern const unsigned long kFrequencyRanks_size;
}  // namespace embedded

namespace {

// The list, one UTF-8 form a line in rank order, read once.
const std::unordered_map<std::string, std::uint32_t>& Ranks() {
    static const std::unordered_map<std::string, std::uint32_t> ranks = [] {
        std::unordered_map<std::string, std::uint32_t> map;
        const std::string_view text(reinterpret_cast<const char*>(embedded::kFrequencyRanks),
                                    embedded::kFrequencyRanks_size);
        std::uint32_t rank = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            if (end > start)
                map.emplace(Utf8ToCp1251(text.substr(start, end - start)), ++rank);
            start = end + 1;
        }
        return map;
    }();
    return ranks;
}

}  // namespace

std::uint32_t FrequencyRank(std::string_view form) {
    const auto& ranks = Ranks();
    const auto it = ranks.find(std::string(form));
    return it == ranks.end() ? kUnrankedForm : it->second;
}

std::uint32_t RankedFormCount() {
    return static_cast<std::uint32_t>(Ranks().size());
}

}  // namespace tolkara
