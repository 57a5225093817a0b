#pragma once
// Memory for tree nodes and chain letters: a dictionary of a million lemmas holds
// millions of small objects, which the general allocator would hand out one by one,
// each with its own bookkeeping. The pool carves them from large blocks instead (2 MB,
// on huge pages where the system offers them), keeps a free list per size (8-byte steps
// up to 256 bytes), and gives every block back once nothing allocated from it is alive
// any more (a dictionary cleared or replaced).
//
// Single-threaded, like the engine. Under AddressSanitizer free slots are poisoned, so
// a node used after its deletion is reported (until its slot is handed out again).
#include <cstddef>

namespace tolkara::node_pool {

void* Allocate(std::size_t size);
// `size` must be the size given to Allocate.
void Release(void* p, std::size_t size);
// Bytes in the pool's blocks (for figures and tests).
std::size_t BlockBytes();

}  // namespace tolkara::node_pool
