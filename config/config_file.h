#pragma once
// The settings store: values addressed by section and key. A store only has to keep
// integers, strings and byte blocks; booleans and rectangles are kept as text in the
// forms below, so every store writes them the same way:
//   boolean    "yes" / "no"; read case-insensitively, "yes", "on", "1", "true" and
//              "no", "off", "0", "false"; any other text gives the default
//   rectangle  "L=%d,T=%d,W=%d,H=%d"
// Every read takes the caller's current value as its default: a missing value, a
// value of another kind or a damaged one leaves the default in force.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolkara {

// A rectangle as the windows use it: right and bottom are exclusive edges.
struct ConfigRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const ConfigRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const ConfigRect& o) const { return !(*this == o); }
};

// Text forms of booleans and rectangles, shared by every store.
const char* FormatBool(bool value);
std::optional<bool> ParseBool(const std::string& text);
std::string FormatRect(const ConfigRect& rect);
// Takes the four numbers (each with an optional minus sign) that follow the first four
// "=" signs; fails unless all four are there and the rectangle fits in int.
std::optional<ConfigRect> ParseRect(const std::string& text);
// A whole decimal 32-bit number with an optional sign; nothing else around it.
std::optional<std::int32_t> ParseInteger(const std::string& text);

}  // namespace tolkara

// The abstract store. Concrete stores implement the Get/Put primitives; the typed
// operations are built on them once, here.
class TConfigFile {
  public:
    virtual ~TConfigFile() = default;

    std::int32_t ReadInteger(const std::string& section, const std::string& key,
                             std::int32_t defaultValue) const;
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // The fixed-buffer form: copies at most size - 1 characters and a terminating zero
    // and returns the number of characters copied. Nothing is written when size < 1.
    int ReadString(const std::string& section, const std::string& key, char* buffer, int size,
                   const char* defaultValue) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // Reads a byte block of exactly `size` bytes into `buffer`. A missing block or one of
    // another length leaves the buffer untouched and returns false.
    bool ReadData(const std::string& section, const std::string& key, void* buffer,
                  std::size_t size) const;
    void WriteData(const std::string& section, const std::string& key, const void* data,
                   std::size_t size);

    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // Reads a rectangle into `rect`; leaves it unchanged and returns false when the value
    // is missing or not a valid rectangle.
    bool ReadRect(const std::string& section, const std::string& key,
                  tolkara::ConfigRect& rect) const;
    tolkara::ConfigRect ReadRect(const std::string& section, const std::string& key,
                                 const tolkara::ConfigRect& defaultValue) const;
    void WriteRect(const std::string& section, const std::string& key,
                   const tolkara::ConfigRect& rect);

    // Whether any value is stored under the key.
    virtual bool HasValue(const std::string& section, const std::string& key) const = 0;

  protected:
    // Primitives. A Get returns false when the value is missing or cannot be read as
    // that kind; it then leaves `value` alone.
    virtual bool GetInteger(const std::string& section, const std::string& key,
                            std::int32_t& value) const = 0;
    virtual bool GetString(const std::string& section, const std::string& key,
                           std::string& value) const = 0;
    virtual bool GetData(const std::string& section, const std::string& key,
                         std::vector<unsigned char>& value) const = 0;
    virtual void PutInteger(const std::string& section, const std::string& key,
                            std::int32_t value) = 0;
    virtual void PutString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
    virtual void PutData(const std::string& section, const std::string& key,
                         const std::vector<unsigned char>& value) = 0;
};

// One section of a store: the typed operations without the section argument.
class TConfigFileSection {
  public:
    TConfigFileSection(TConfigFile& file, std::string name) : file_(file), name_(std::move(name)) {}

    TConfigFile& File() const { return file_; }
    const std::string& Name() const { return name_; }

    std::int32_t ReadInteger(const std::string& key, std::int32_t defaultValue) const {
        return file_.ReadInteger(name_, key, defaultValue);
    }
    void WriteInteger(const std::string& key, std::int32_t value) {
        file_.WriteInteger(name_, key, value);
    }
    std::string ReadString(const std::string& key, const std::string& defaultValue) const {
        return file_.ReadString(name_, key, defaultValue);
    }
    void WriteString(const std::string& key, const std::string& value) {
        file_.WriteString(name_, key, value);
    }
    bool ReadData(const std::string& key, void* buffer, std::size_t size) const {
        return file_.ReadData(name_, key, buffer, size);
    }
    void WriteData(const std::string& key, const void* data, std::size_t size) {
        file_.WriteData(name_, key, data, size);
    }
    bool ReadBool(const std::string& key, bool defaultValue) const {
        return file_.ReadBool(name_, key, defaultValue);
    }
    void WriteBool(const std::string& key, bool value) { file_.WriteBool(name_, key, value); }
    bool ReadRect(const std::string& key, tolkara::ConfigRect& rect) const {
        return file_.ReadRect(name_, key, rect);
    }
    void WriteRect(const std::string& key, const tolkara::ConfigRect& rect) {
        file_.WriteRect(name_, key, rect);
    }

  private:
    TConfigFile& file_;
    std::string name_;
};
