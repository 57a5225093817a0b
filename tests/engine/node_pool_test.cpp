// The node pool: slots of every size class are handed out distinct and aligned, freed
// slots are used again, and building and freeing a large tree over and over does not
// make the pool grow.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/node_pool.h"
#include "engine/recurse_info.h"
#include "textutil/cp1251.h"

namespace {

TEST(NodePool, SlotsAreDistinctAlignedAndWritable) {
    std::vector<std::pair<void*, std::size_t>> taken;
    std::set<void*> seen;
    for (std::size_t size : {1u, 7u, 8u, 24u, 40u, 255u, 256u, 257u, 4000u}) {
        for (int i = 0; i < 100; ++i) {
            void* p = tolkara::node_pool::Allocate(size);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u) << size;
            EXPECT_TRUE(seen.insert(p).second) << size;
            std::memset(p, 0xAB, size);
            taken.emplace_back(p, size);
        }
    }
    for (auto& [p, size] : taken)
        tolkara::node_pool::Release(p, size);
}

TEST(NodePool, RebuildingATreeReusesItsMemory) {
    RecurseInfo flat(false);
    const std::string letters = tolkara::Utf8ToCp1251("абвгдежзик");
    auto build = [&] {
        RootNode root;
        for (int i = 0; i < 20000; ++i) {
            std::string word;
            for (int n = i; word.size() < 5; n /= 10)
                word += letters[static_cast<std::size_t>(n % 10)];
            root.AddWord(word.c_str(), &flat);
        }
    };
    build();
    const std::size_t bytes = tolkara::node_pool::BlockBytes();
    for (int round = 0; round < 5; ++round)
        build();
    EXPECT_EQ(tolkara::node_pool::BlockBytes(), bytes);
}

}  // namespace
