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
#include <string>
#include <unordered_map>
#include <utility>

namespace tolkara {

template <class Value>
class WordMemo {
  public:
    static constexpr std::size_t kDefaultLimit = std::size_t{96} << 20;

    explicit WordMemo(std::size_t limitBytes = kDefaultLimit) : limit_(limitBytes) {}

    // The value kept for `word`, or null.
    const Value* Find(const std::string& word) const {
        auto found = values_.find(word);
        return found == values_.end() ? nullptr : &found->second;
    }
    // Keeps `value` for `word` unless the memo is full (`bytes`: what the value holds
    // beyond its own size) and returns the value, kept or not; valid until the next
    // Keep or Clear.
    const Value& Keep(const std::string& word, Value value, std::size_t bytes) {
        const std::size_t cost = sizeof(Value) + word.size() + bytes + kEntryOverhead;
        if (held_ + cost > limit_) {
            spare_ = std::move(value);
            return spare_;
        }
        held_ += cost;
        return values_.emplace(word, std::move(value)).first->second;
    }
    void Clear() {
        values_.clear();
        held_ = 0;
    }
    std::size_t Size() const { return values_.size(); }

  private:
    // The hash node, its string and the bucket, roughly.
    static constexpr std::size_t kEntryOverhead = 64;

    std::unordered_map<std::string, Value> values_;
    std::size_t held_ = 0;
    std::size_t limit_;
    Value spare_{};
};

}  // namespace tolkara
