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

// Under AddressSanitizer every allocation goes through the pool's functions, which
// poison and unpoison the slots.
#if defined(__SANITIZE_ADDRESS__)
#define TOLKARA_NODE_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLKARA_NODE_POOL_ASAN 1
#endif
#endif

namespace tolkara::node_pool {

namespace detail {
constexpr std::size_t kAlign = 8;
constexpr std::size_t kLargest = 256;
constexpr std::size_t kClasses = kLargest / kAlign;

struct FreeSlot {
    FreeSlot* next;
};

// The state every allocation looks at, a plain global so that the common case (no free
// slot of the size, room left in the current block) is a few inline instructions.
struct Hot {
    char* cursor = nullptr;
    char* end = nullptr;
    FreeSlot* free[kClasses] = {};
    std::size_t live = 0;
};
extern Hot g_hot;

inline std::size_t Rounded(std::size_t size) {
    return size == 0 ? kAlign : (size + kAlign - 1) / kAlign * kAlign;
}

void* AllocateSlow(std::size_t size);
}  // namespace detail

inline void* Allocate(std::size_t size) {
#ifndef TOLKARA_NODE_POOL_ASAN
    const std::size_t rounded = detail::Rounded(size);
    detail::Hot& hot = detail::g_hot;
    if (rounded <= detail::kLargest && !hot.free[rounded / detail::kAlign - 1] &&
        static_cast<std::size_t>(hot.end - hot.cursor) >= rounded) {
        void* p = hot.cursor;
        hot.cursor += rounded;
        ++hot.live;
        return p;
    }
#endif
    return detail::AllocateSlow(size);
}
// `size` must be the size given to Allocate.
void Release(void* p, std::size_t size);
// Bytes in the pool's blocks (for figures and tests).
std::size_t BlockBytes();

}  // namespace tolkara::node_pool
