#include "engine/node_pool.h"

#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Under AddressSanitizer a free slot and the unused rest of a block are poisoned, so
// that a node used after it was deleted is still reported.
#ifdef TOLKARA_NODE_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define TOLKARA_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TOLKARA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TOLKARA_POISON(p, n) ((void)(p), (void)(n))
#define TOLKARA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace tolkara::node_pool {
namespace detail {
Hot g_hot;
}  // namespace detail

namespace {

using detail::FreeSlot;
using detail::kAlign;
using detail::kLargest;
using detail::Rounded;
// One huge page: a block aligned to its size can be backed by a single page, so a
// million-lemma tree costs a few dozen page faults and TLB entries instead of tens of
// thousands.
constexpr std::size_t kBlockBytes = 2 << 20;

char* NewBlock(bool huge) {
    void* block = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (!block)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Not for the first block: a small dictionary keeps to ordinary pages. Only advice;
    // without huge pages the block works the same.
    if (huge)
        madvise(block, kBlockBytes, MADV_HUGEPAGE);
#else
    (void)huge;
#endif
    return static_cast<char*>(block);
}

struct Pool {
    std::vector<char*> blocks;
    char*& cursor = detail::g_hot.cursor;
    char*& end = detail::g_hot.end;
    FreeSlot** free = detail::g_hot.free;
    std::size_t& live = detail::g_hot.live;

    void ReleaseAll() {
        for (char* block : blocks) {
            TOLKARA_UNPOISON(block, kBlockBytes);
            std::free(block);
        }
        blocks.clear();
        cursor = end = nullptr;
        for (std::size_t i = 0; i < detail::kClasses; ++i)
            free[i] = nullptr;
    }
    ~Pool() { ReleaseAll(); }
};

Pool& ThePool() {
    // Never destroyed: nodes of static trees may be released after other statics.
    static Pool* pool = new Pool();
    return *pool;
}

}  // namespace

void* detail::AllocateSlow(std::size_t size) {
    const std::size_t rounded = Rounded(size);
    if (rounded <= kLargest) {
        Pool& pool = ThePool();
        FreeSlot*& head = pool.free[rounded / kAlign - 1];
        ++pool.live;
        if (head) {
            FreeSlot* slot = head;
            TOLKARA_UNPOISON(slot, rounded);
            head = slot->next;
            return slot;
        }
        if (static_cast<std::size_t>(pool.end - pool.cursor) < rounded) {
            // The tail of the old block is left unused (at most kLargest bytes).
            char* block = NewBlock(!pool.blocks.empty());
            TOLKARA_POISON(block, kBlockBytes);
            pool.blocks.push_back(block);
            pool.cursor = block;
            pool.end = block + kBlockBytes;
        }
        void* p = pool.cursor;
        TOLKARA_UNPOISON(p, rounded);
        pool.cursor += rounded;
        return p;
    }
    return ::operator new(size);
}

void Release(void* p, std::size_t size) {
    if (!p)
        return;
    const std::size_t rounded = Rounded(size);
    if (rounded <= kLargest) {
        Pool& pool = ThePool();
        FreeSlot* slot = static_cast<FreeSlot*>(p);
        FreeSlot*& head = pool.free[rounded / kAlign - 1];
        slot->next = head;
        head = slot;
        TOLKARA_POISON(slot, rounded);
        if (--pool.live == 0)
            pool.ReleaseAll();
        return;
    }
    ::operator delete(p);
}

std::size_t BlockBytes() {
    return ThePool().blocks.size() * kBlockBytes;
}

}  // namespace tolkara::node_pool
