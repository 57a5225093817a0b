// Arbitrary bytes as the text form of the index groups.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "dictstore/index_group.h"

// Each group's first member is looked up back into g and m; only the lookup is exercised, and its
// results are not checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    IndexGroupArray groups;
    groups.ReadIndexGroups(in);
    short g, m;
    for (unsigned short i = 0; i < groups.GetCount(); ++i)
        groups.GetMemberIndexes(groups.Get(i)->GetMember(0), g, m);
    groups.Translate(0x80);
    return 0;
}
