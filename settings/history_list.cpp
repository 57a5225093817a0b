#include "settings/history_list.h"

#include <algorithm>

namespace tolkara {

std::string HistorySection(const std::string& name) {
    return "History Lists\\" + name;
}

std::vector<std::string> LoadHistory(const TConfigFile& file, const std::string& name, int limit) {
    const std::string section = HistorySection(name);
    const int count = std::clamp(file.ReadInteger(section, "Count", 0), 0, std::max(limit, 0));
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        std::string value = file.ReadString(section, "Value" + std::to_string(i), "");
        if (!value.empty())
            entries.push_back(std::move(value));
    }
    return entries;
}

void SaveHistory(TConfigFile& file, const std::string& name,
                 const std::vector<std::string>& entries, int limit) {
    const std::string section = HistorySection(name);
    const int count = std::min(static_cast<int>(entries.size()), std::max(limit, 0));
    file.WriteInteger(section, "Count", count);
    for (int i = 0; i < count; ++i) {
        if (!entries[i].empty())
            file.WriteString(section, "Value" + std::to_string(i), entries[i]);
    }
}

bool RememberEntry(std::vector<std::string>& entries, const std::string& text) {
    if (text.empty() || std::find(entries.begin(), entries.end(), text) != entries.end())
        return false;
    entries.insert(entries.begin(), text);
    return true;
}

}  // namespace tolkara
