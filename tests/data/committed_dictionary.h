#pragma once
// Loads data/dictionary/bg.dict, as committed, into the engine the way the programs do.
#include <gtest/gtest.h>

#include <string>

#include "dictstore/block_provider.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/dictionary_loader.h"
#include "engine/tree_dictionary.h"

inline void LoadCommittedDictionary() {
    const std::string path = std::string(TOLKARA_SOURCE_DIR) + "/data/dictionary/bg.dict";
    tolkara::ContainerFileProvider file(path);
    ASSERT_TRUE(file.IsOpen()) << file.GetErrorText();
    TreeDictionary& dict = *TreeDictionary::GetInstance();
    dict.Clear();
    dict.SetCallerAlphabetBase(0xC0);
    tolkara::DictionaryLoader loader(file);
    ASSERT_TRUE(loader.Open(nullptr)) << loader.GetErrorText();
    dict.ReadFile(*loader.GetStream());
    ASSERT_TRUE(loader.Finish()) << loader.GetErrorText();
}
