#pragma once
// A small dictionary for the window tests, built with the engine's tree-building
// operations and written as a container, so that the program loads it the way it loads
// the real one:
//   д: дума (noun; дума, думи, думата), дом (noun; дом, домове)
//   к: коса (two homonyms: hair, scythe; коса, коси)
//   б: бял (adjective; бял, бяла, бели)
//   с: София (capital; one form), смея се (a reflexive verb: "+" information)
// with stress on every form, word and form descriptions, and one comment.
#include <string>

namespace tolkara::test {

// The container; the engine is left empty.
std::string BuildTestDictionary();

}  // namespace tolkara::test
