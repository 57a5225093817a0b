// Settings values as a damaged or hand-edited store may hold them: the text forms of
// integers, booleans and rectangles, and the options record with its font description.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/config_file.h"
#include "config/memory_config_file.h"
#include "settings/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)tolkara::ParseInteger(text);
    (void)tolkara::ParseBool(text);
    if (const auto rect = tolkara::ParseRect(text)) {
        // What was read writes back to the same rectangle.
        const auto again = tolkara::ParseRect(tolkara::FormatRect(*rect));
        if (!again || *again != *rect)
            __builtin_trap();
    }

    tolkara::MemoryConfigFile file;
    file.WriteInteger("Options", "Version", 6);
    file.WriteData("Options", "Options", data, size);
    Options options;
    options.Load(file);
    const tolkara::LogFont font = options.Font();
    if (font.faceName.size() > tolkara::LogFont::kFaceSize)
        __builtin_trap();
    // What a record loads to saves and loads back to itself (out-of-range fields took
    // their defaults on the first load), and shows no field out of range.
    if (size == Options::kSize) {
        tolkara::MemoryConfigFile back;
        options.Save(back);
        Options again;
        again.Load(back);
        if (again.Bytes() != options.Bytes())
            __builtin_trap();
        for (std::size_t flags : {0, 3})
            if (options.Bytes()[flags] & 0x80)
                __builtin_trap();
        for (std::size_t sw : {4, 5, 6, 7, 10})
            if (options.Bytes()[sw] > 1)
                __builtin_trap();
    }
    return 0;
}
