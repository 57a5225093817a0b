#pragma once
// A settings store held in memory: for tests and for runs that must not touch the
// user's settings. Values keep their kind, so reading an integer that was written as a
// string fails as it would in a typed store.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "config/config_file.h"

namespace tolkara {

class MemoryConfigFile : public TConfigFile {
  public:
    using Value = std::variant<std::int32_t, std::string, std::vector<unsigned char>>;

    bool HasValue(const std::string& section, const std::string& key) const override;
    // The number of values stored in all sections.
    std::size_t Size() const;
    void Clear() { sections_.clear(); }

  protected:
    bool GetInteger(const std::string& section, const std::string& key,
                    std::int32_t& value) const override;
    bool GetString(const std::string& section, const std::string& key,
                   std::string& value) const override;
    bool GetData(const std::string& section, const std::string& key,
                 std::vector<unsigned char>& value) const override;
    void PutInteger(const std::string& section, const std::string& key,
                    std::int32_t value) override;
    void PutString(const std::string& section, const std::string& key,
                   const std::string& value) override;
    void PutData(const std::string& section, const std::string& key,
                 const std::vector<unsigned char>& value) override;

  private:
    const Value* Find(const std::string& section, const std::string& key) const;
    std::map<std::string, std::map<std::string, Value>> sections_;
};

}  // namespace tolkara
