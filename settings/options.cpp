#include "settings/options.h"

#include <algorithm>
#include <cstdint>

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
    if (file.ReadData(kSection, "Options", data_.data(), data_.size()))
        ResetFieldsOutOfRange();
}

namespace {

// A font the option pages could have chosen: a size a screen can show (the height in
// either sign convention, 0 for the default), a weight of 0 to 1000, rotations within
// one turn, switches of 0 or 1 and a terminated face name.
bool IsSensibleFont(const unsigned char* bytes) {
    const tolkara::LogFont f = tolkara::LogFont::Decode(bytes);
    const auto within = [](std::int64_t v, std::int64_t low, std::int64_t high) {
        return v >= low && v <= high;
    };
    const std::int64_t height = f.height < 0 ? -static_cast<std::int64_t>(f.height) : f.height;
    const bool terminated = std::find(bytes + 28, bytes + 28 + tolkara::LogFont::kFaceSize, 0) !=
                            bytes + 28 + tolkara::LogFont::kFaceSize;
    return (height == 0 || within(height, 4, 400)) && within(f.width, 0, 400) &&
           within(f.escapement, -3600, 3600) && within(f.orientation, -3600, 3600) &&
           within(f.weight, 0, 1000) && f.italic <= 1 && f.underline <= 1 && f.strikeOut <= 1 &&
           terminated;
}

}  // namespace

void Options::ResetFieldsOutOfRange() {
    const Options defaults;
    constexpr unsigned char kDefinedInfoBits = 0x7F;
    for (std::size_t flags : {0, 3})
        if (data_[flags] & ~kDefinedInfoBits)
            data_[flags] = defaults.data_[flags];
    for (std::size_t sw : {4, 5, 6, 7, 10})
        if (data_[sw] > 1)
            data_[sw] = defaults.data_[sw];
    if (HasFont() && !IsSensibleFont(&data_[kFontOffset]))
        ClearFont();
}

void Options::Save(TConfigFile& file) const {
    file.WriteInteger(kSection, "Version", kVersion);
    file.WriteData(kSection, "Options", data_.data(), data_.size());
}

void Options::Load() {
    TRegConfigFile file(_ConfigName);
    Load(file);
}

bool Options::Save(std::string& error) const {
    TRegConfigFile file(_ConfigName);
    Save(file);
    return file.Sync(error);
}
