#pragma once
// The order that this exchange procedure gives, computed in O(n log n):
//
//   for i from 1 to n-1, for j from 0 to i-1:
//     if (ascending ? before(a[i], a[j]) : !before(a[i], a[j])) exchange a[i] and a[j]
//
// Lists sorted this way keep the order of equal entries it produces, so a faster sort
// must reproduce it exactly rather than merely sort.
//
// Descending: every new entry ends before the first entry that is not above it, so
// equal entries come out latest first; a stable sort of the reversed list gives that.
//
// Ascending: a new entry x goes before the first entry above it, and the entry it
// displaces moves on to the place of the next entry above that one, and so on. Each
// run of equal entries above x therefore turns by one: its first entry moves to its
// end. Within a run of equal entries the order is a queue that receives every equal
// entry at its back and turns once for every smaller entry; where each entry stands in
// the end follows from how many smaller entries came before it, counted with a
// Fenwick tree, and the queue's insertions are placed from the last one back.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace tolkara {

namespace exchange_order_detail {

// Prefix sums over positions 0..n-1.
class Fenwick {
  public:
    explicit Fenwick(std::size_t n) : tree_(n + 1, 0) {}
    void Add(std::size_t i, long delta) {
        for (++i; i < tree_.size(); i += i & (~i + 1))
            tree_[i] += delta;
    }
    // Sum of positions 0..i-1.
    long Prefix(std::size_t i) const {
        long sum = 0;
        for (; i > 0; i -= i & (~i + 1))
            sum += tree_[i];
        return sum;
    }
    // The smallest position p whose prefix sum through p exceeds k (all counts >= 0).
    std::size_t FindKth(long k) const {
        std::size_t pos = 0;
        std::size_t step = 1;
        while (step * 2 < tree_.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (pos + step < tree_.size() && tree_[pos + step] <= k) {
                pos += step;
                k -= tree_[pos];
            }
        }
        return pos;
    }

  private:
    std::vector<long> tree_;
};

}  // namespace exchange_order_detail

// The positions of the entries 0..n-1 in the exchanged list: result[k] is the entry
// that ends at place k. before(i, j) compares entries i and j and must be a strict
// weak ordering.
template <class Before>
std::vector<std::size_t> ExchangeOrder(std::size_t n, Before before, bool ascending) {
    std::vector<std::size_t> order(n);
    if (!ascending) {
        for (std::size_t k = 0; k < n; ++k)
            order[k] = n - 1 - k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return before(b, a); });
        return order;
    }
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), before);
    // Runs of equal entries in sorted order, each in arrival order.
    std::vector<std::size_t> group(n), groupStart;
    for (std::size_t k = 0; k < n; ++k) {
        if (k == 0 || before(order[k - 1], order[k]))
            groupStart.push_back(k);
        group[order[k]] = groupStart.size() - 1;
    }
    // smaller[i]: how many smaller entries came before entry i.
    std::vector<long> smaller(n);
    exchange_order_detail::Fenwick seen(groupStart.size());
    for (std::size_t i = 0; i < n; ++i) {
        smaller[i] = seen.Prefix(group[i]);
        seen.Add(group[i], 1);
    }
    std::vector<std::size_t> result(n);
    std::vector<std::size_t> insertAt;
    for (std::size_t g = 0; g < groupStart.size(); ++g) {
        const std::size_t begin = groupStart[g];
        const std::size_t end = g + 1 < groupStart.size() ? groupStart[g + 1] : n;
        const std::size_t size = end - begin;
        // The queue as a circular list read from its head; a new entry goes in just
        // before the head, and each turn moves the head on by one.
        insertAt.assign(size, 0);
        std::size_t head = 0;
        long turns = smaller[order[begin]];
        for (std::size_t m = 1; m < size; ++m) {
            const long now = smaller[order[begin + m]];
            head = (head + static_cast<std::size_t>(now - turns)) % m;
            turns = now;
            insertAt[m] = head;
            ++head;
        }
        head = (head + static_cast<std::size_t>(static_cast<long>(begin) - turns)) % size;
        // Later insertions push earlier ones along: placing them from the last one
        // back, each takes the free slot that its index counts to.
        exchange_order_detail::Fenwick free(size);
        for (std::size_t k = 0; k < size; ++k)
            free.Add(k, 1);
        std::vector<std::size_t> slotOf(size);
        for (std::size_t m = size; m-- > 0;) {
            const std::size_t slot = free.FindKth(static_cast<long>(insertAt[m]));
            slotOf[m] = slot;
            free.Add(slot, -1);
        }
        for (std::size_t m = 0; m < size; ++m)
            result[begin + (slotOf[m] + size - head) % size] = order[begin + m];
    }
    return result;
}

}  // namespace tolkara
