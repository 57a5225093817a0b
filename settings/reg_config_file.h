#pragma once
// The persistent settings store. On Windows the values live in the registry of the
// current user under "Software\" + store name; elsewhere in one INI file in the user's
// configuration folder (<config>/Quillmore/Tolkara.ini), where every store is a group
// named after the rest of its name ("V1.0", "V1.0/Analyze") and a backslash inside a
// section name ("History Lists\InputWord") becomes a subgroup.
//
// The file can be redirected, so that tests and scripted runs never touch the user's
// settings: SetFileName() in the program, or the environment variable
// TOLKARA_SETTINGS_FILE. A redirected store is always an INI file.
//
// A redirected or default file that exists but is not a plain file (a folder, a pipe, a
// device) is never opened: the store reads as empty, keeps no values and Sync() fails
// with "file: not a regular file".
//
// Open one for a group of reads or writes and let it go: the values are written out
// when the object is destroyed.
#include <QString>
#include <memory>
#include <string>

#include "config/config_file.h"

class QSettings;
class QVariant;

class TRegConfigFile : public TConfigFile {
  public:
    explicit TRegConfigFile(const char* name);
    ~TRegConfigFile() override;
    TRegConfigFile(const TRegConfigFile&) = delete;
    TRegConfigFile& operator=(const TRegConfigFile&) = delete;

    bool HasValue(const std::string& section, const std::string& key) const override;
    // Writes the values out now; false with "file: reason" in `error` when the store
    // cannot be written (a read-only file, a folder, a full disk).
    bool Sync(std::string& error);

    // Redirects every store to this INI file; an empty name restores the default.
    static void SetFileName(const QString& fileName);
    // The INI file in use (empty when the native registry is used).
    static QString FileName();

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
    QString KeyPath(const std::string& section, const std::string& key) const;
    QVariant Value(const std::string& section, const std::string& key) const;
    void SetValue(const std::string& section, const std::string& key, const QVariant& value);

    std::unique_ptr<QSettings> settings_;  // null when the file was refused
    QString prefix_;
    QString file_;  // the INI file; empty for the registry
};
