#include "app/resource_blocks.h"

#include <gtest/gtest.h>

#include "dictstore/dict_input_buf.h"
#include "dictstore/dictionary_loader.h"
#include "engine/tree_dictionary.h"

// The dictionary the program embeds (linked into this test the same way) loads through
// the resource blocks: the index is made for the one data block.
TEST(ResourceBlocks, EmbeddedDictionaryLoads) {
    tolkara::ResourceBlockProvider provider;
    tolkara::BlockData index;
    ASSERT_TRUE(provider.GetBlock(1, index));
    ASSERT_EQ(index.size, 6u);  // count 1 and one 32-bit length
    tolkara::BlockData data;
    ASSERT_TRUE(provider.GetBlock(2, data));
    EXPECT_EQ(std::string(data.data, 4), "DICT");
    EXPECT_FALSE(provider.GetBlock(3, data));

    tolkara::DictionaryLoader loader(provider);
    ASSERT_TRUE(loader.Open(nullptr)) << loader.GetErrorText();
    TreeDictionary::GetInstance()->ReadFile(*loader.GetStream());
    EXPECT_TRUE(loader.Finish()) << loader.GetErrorText();
    EXPECT_TRUE(TreeDictionary::GetInstance()->HasNodes());
    TreeDictionary::GetInstance()->Clear();
}
