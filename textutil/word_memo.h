#pragma once
// What an analysis works out from a word, kept for the rest of one run: a text repeats
// its words over and over, and each distinct word is then looked up (and its result
// formatted) once. The memo is emptied when a run starts, so nothing outlives the
// dictionary and the settings it was made with.
//
// A text with an endless vocabulary must not hold an endless memo: past its limit (an
// estimate of the bytes held) the memo keeps nothing new and every further new word is
// worked out at each occurrence, as without a memo.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolkara {

// A hash of a word's bytes, eight at a time.
inline std::uint64_t WordHash(std::string_view word) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = word.size() * kMultiplier;
    const char* p = word.data();
    std::size_t n = word.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p, 8);
        h = (h ^ chunk) * kMultiplier;
        h ^= h >> 29;
    }
    if (n > 0) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, p, n);
        h = (h ^ chunk) * kMultiplier;
    }
    return h ^ (h >> 32);
}

template <class Value>
class WordMemo {
  public:
    static constexpr std::size_t kDefaultLimit = std::size_t{96} << 20;

    explicit WordMemo(std::size_t limitBytes = kDefaultLimit) : limit_(limitBytes) {}

    // The value kept for `word`, or null: one hash and, as a rule, one comparison.
    const Value* Find(std::string_view word) const {
        if (entries_.empty())
            return nullptr;
        const std::uint64_t hash = WordHash(word);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (!slot.Kept)
                return nullptr;
            if (slot.Hash == static_cast<std::uint32_t>(hash) && slot.Kept->Word == word)
                return &slot.Kept->Kept;
        }
    }
    // Keeps `value` for `word` (not kept yet) unless the memo is full (`bytes`: what
    // the value holds beyond its own size) and returns the value, kept or not; valid
    // until the next Keep or Clear.
    const Value& Keep(std::string_view word, Value value, std::size_t bytes) {
        const std::size_t cost = sizeof(Value) + word.size() + bytes + kEntryOverhead;
        if (held_ + cost > limit_) {
            spare_ = std::move(value);
            return spare_;
        }
        held_ += cost;
        // At most half the slots in use, so that a search ends soon at an empty one.
        if ((entries_.size() + 1) * 2 > slots_.size())
            Grow();
        entries_.push_back(Entry{std::string(word), std::move(value)});
        Place(WordHash(word), &entries_.back());
        return entries_.back().Kept;
    }
    void Clear() {
        entries_.clear();
        slots_.clear();
        mask_ = 0;
        held_ = 0;
    }
    std::size_t Size() const { return entries_.size(); }

  private:
    // The entry, its string, its share of the slots, roughly.
    static constexpr std::size_t kEntryOverhead = 64;

    struct Entry {
        std::string Word;
        Value Kept;
    };
    struct Slot {
        std::uint32_t Hash = 0;  // the low half of the word's hash
        Entry* Kept = nullptr;   // null: empty
    };

    void Place(std::uint64_t hash, Entry* entry) {
        std::size_t i = hash & mask_;
        while (slots_[i].Kept)
            i = (i + 1) & mask_;
        slots_[i] = Slot{static_cast<std::uint32_t>(hash), entry};
    }
    void Grow() {
        const std::size_t size = slots_.empty() ? 1024 : slots_.size() * 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
        for (Entry& entry : entries_)
            Place(WordHash(entry.Word), &entry);
    }

    std::deque<Entry> entries_;  // references stay valid as it grows
    std::vector<Slot> slots_;    // open addressing; a power of two of them
    std::size_t mask_ = 0;
    std::size_t held_ = 0;
    std::size_t limit_;
    Value spare_{};
};

}  // namespace tolkara
