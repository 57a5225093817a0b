#pragma once
// A singly linked list of owned items that can be kept sorted while it grows. Sorted
// insertion puts a new item after every item that is not above it, so equal items keep
// their order of insertion. An ordered index finds the place of a new item without
// walking the list, so long lists are built in n log n rather than n squared.
#include <cstddef>
#include <iterator>
#include <map>

template <class T>
struct MyPSortedListItem {
    explicit MyPSortedListItem(T* item) : Item(item) {}
    ~MyPSortedListItem() { delete Item; }
    MyPSortedListItem(const MyPSortedListItem&) = delete;
    MyPSortedListItem& operator=(const MyPSortedListItem&) = delete;

    T* Item;
    MyPSortedListItem* Next = nullptr;
};

template <class T>
class MyPSortedList {
  public:
    using Item = MyPSortedListItem<T>;

    MyPSortedList() = default;
    virtual ~MyPSortedList() { Flush(); }
    MyPSortedList(const MyPSortedList&) = delete;
    MyPSortedList& operator=(const MyPSortedList&) = delete;

    // Sorted insertion (by T::operator<); takes ownership.
    void Insert(T* item) {
        Item* node = new Item(item);
        ++count_;
        if (!indexed_) {
            InsertByWalking(node);
            return;
        }
        auto after = index_.upper_bound(item);
        if (after == index_.begin()) {
            node->Next = first_;
            first_ = node;
        } else {
            Item* previous = std::prev(after)->second;
            node->Next = previous->Next;
            previous->Next = node;
        }
        if (!node->Next)
            last_ = node;
        index_.emplace_hint(after, item, node);
    }

    // Appends at the end; takes ownership.
    void Add(T* item) {
        Item* node = new Item(item);
        ++count_;
        if (last_)
            last_->Next = node;
        else
            first_ = node;
        last_ = node;
        // The list may no longer be in order: later insertions walk it as it stands.
        indexed_ = false;
        index_.clear();
    }

    void Flush() {
        while (first_) {
            Item* next = first_->Next;
            delete first_;
            first_ = next;
        }
        last_ = nullptr;
        count_ = 0;
        index_.clear();
        indexed_ = true;
    }

    const Item* GetFirst() const { return first_; }
    std::size_t GetCount() const { return count_; }

  private:
    struct Less {
        bool operator()(const T* a, const T* b) const { return *a < *b; }
    };

    void InsertByWalking(Item* node) {
        if (!first_ || *node->Item < *first_->Item) {
            node->Next = first_;
            first_ = node;
        } else {
            Item* at = first_;
            while (at->Next && !(*node->Item < *at->Next->Item))
                at = at->Next;
            node->Next = at->Next;
            at->Next = node;
        }
        if (!node->Next)
            last_ = node;
    }

    Item* first_ = nullptr;
    Item* last_ = nullptr;
    std::size_t count_ = 0;
    bool indexed_ = true;
    std::multimap<const T*, Item*, Less> index_;
};
