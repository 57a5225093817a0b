#pragma once
// Checks a built dictionary against the lexicon it came from, through the engine
// alone: load, search every form, generate every paradigm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "random_lexicon.h"

namespace tolkara {

// Loads the container into the engine (through the block loader; blockSize 0 means
// one block) and reports whether it loaded completely.
::testing::AssertionResult LoadIntoEngine(const std::vector<unsigned char>& container,
                                          std::size_t blockSize = 0);

// With the dictionary loaded: every lemma is found by its main form as a word node
// whose generated paradigm, descriptions, stresses, rarities, capital flag and
// information equal the source (identical homonyms each claim their own node); every
// form is found by search with that node and its data; counts match.
::testing::AssertionResult VerifyLoadedDictionary(const RandomLexicon& lexicon);

}  // namespace tolkara
