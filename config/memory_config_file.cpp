/*
 * Implements a typed settings store held in a two-level map: first by section, then by key, with
 * each value an integer, string or byte vector. Every getter goes through Find. A getter succeeds
 * only when the key exists and holds the requested alternative, and then copies that value into
 * the out-parameter. On failure the out-parameter is left untouched. Every putter overwrites
 * whatever sat at the key, of any kind, and creates the section on first use.
 */
#include "config/memory_config_file.h"

namespace tolkara {

// Uses two find calls rather than operator[] so that a lookup never creates an empty section; the
// returned pointer stays valid until Clear.
const MemoryConfigFile::Value* MemoryConfigFile::Find(const std::string& section,
                                                      const std::string& key) const {
    const auto s = sections_.find(section);
    if (s == sections_.end())
        return nullptr;
    const auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

bool MemoryConfigFile::HasValue(const std::string& section, const std::string& key) const {
    return Find(section, key) != nullptr;
}

// Sections come into being only through a Put, which also writes a key, so no section is empty.
// The total therefore equals the number of distinct section/key pairs.
std::size_t MemoryConfigFile::Size() const {
    std::size_t n = 0;
    for (const auto& s : sections_)
        n += s.second.size();
    return n;
}

bool MemoryConfigFile::GetInteger(const std::string& section, const std::string& key,
                                  std::int32_t& value) const {
    const Value* v = Find(section, key);
    if (!v || !std::holds_alternative<std::int32_t>(*v))
        return false;
    value = std::get<std::int32_t>(*v);
    return true;
}

bool MemoryConfigFile::GetString(const std::string& section, const std::string& key,
                                 std::string& value) const {
    const Value* v = Find(section, key);
    if (!v || !std::holds_alternative<std::string>(*v))
        return false;
    value = std::get<std::string>(*v);
    return true;
}

bool MemoryConfigFile::GetData(const std::string& section, const std::string& key,
                               std::vector<unsigned char>& value) const {
    const Value* v = Find(section, key);
    if (!v || !std::holds_alternative<std::vector<unsigned char>>(*v))
        return false;
    value = std::get<std::vector<unsigned char>>(*v);
    return true;
}

void MemoryConfigFile::PutInteger(const std::string& section, const std::string& key,
                                  std::int32_t value) {
    // Writing an integer over a key that held a string replaces it, so a later GetString on that
    // key returns false.
    sections_[section][key] = value;
}

void MemoryConfigFile::PutString(const std::string& section, const std::string& key,
                                 const std::string& value) {
    sections_[section][key] = value;
}

void MemoryConfigFile::PutData(const std::string& section, const std::string& key,
                               const std::vector<unsigned char>& value) {
    sections_[section][key] = value;
}

}  // namespace tolkara
