#include "settings/options.h"

#include <algorithm>

#include "config/config_names.h"
#include "settings/reg_config_file.h"

namespace {
constexpr char kSection[] = "Options";
}

Options::Options() {
    Reset();
}

Options& Options::GetInstance() {
    static Options options;
    return options;
}

void Options::Reset() {
    data_.fill(0);
    data_[0] = kFormDesc | kAccents | kRarity;
    data_[1] = 1;
    data_[2] = 1;
    data_[3] = kFormDesc | kAccents | kRarity | kShortDesc;
    data_[4] = 1;
    data_[5] = 1;
    data_[7] = 1;
    data_[10] = 1;
    data_[14] = 0x7F;
    data_[15] = 0x00;
}

void Options::ClearFont() {
    std::fill(data_.begin() + kFontOffset, data_.end(), 0);
}

void Options::Load(const TConfigFile& file) {
    if (file.ReadInteger(kSection, "Version", 0) != kVersion)
        return;
    file.ReadData(kSection, "Options", data_.data(), data_.size());
}

void Options::Save(TConfigFile& file) const {
    file.WriteInteger(kSection, "Version", kVersion);
    file.WriteData(kSection, "Options", data_.data(), data_.size());
}

void Options::Load() {
    TRegConfigFile file(_ConfigName);
    Load(file);
}

bool Options::Save() const {
    TRegConfigFile file(_ConfigName);
    Save(file);
    std::string error;
    return file.Sync(error);
}
