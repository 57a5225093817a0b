#include <gtest/gtest.h>

#include <string>

#include "textutil/cp1251.h"
#include "textutil/my_array.h"
#include "textutil/my_parray.h"
#include "textutil/my_stack.h"
#include "textutil/string_array.h"
#include "textutil/word_array.h"
#include "textutil/word_memo.h"

namespace {

// Counts live instances so that ownership can be checked.
struct Tracked {
    static int alive;
    int value;
    explicit Tracked(int v) : value(v) { ++alive; }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;

}  // namespace

TEST(MyArray, GrowsByStepAndKeepsValues) {
    MyArray<int> a(2, 3);
    EXPECT_EQ(a.GetCapacity(), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.Add(i * 10), i);
    EXPECT_EQ(a.GetCapacity(), 8);  // 2 -> 5 -> 8
    EXPECT_EQ(a.GetCount(), 6);
    for (unsigned short i = 0; i < 6; ++i)
        EXPECT_EQ(a[i], i * 10);
    EXPECT_EQ(a.Get(6), nullptr);
    MyArray<int> copy(a);
    EXPECT_EQ(copy.GetCapacity(), 6);  // a copy holds exactly the elements
    EXPECT_EQ(copy.GetCount(), 6);
    EXPECT_EQ(copy[5], 50);
    a.Remove();
    EXPECT_EQ(a.GetCount(), 5);
}

TEST(MyArray, StopsAtTheSixteenBitLimit) {
    MyArray<unsigned char> a(0, 0xFFFF);
    EXPECT_EQ(a.Add(1), 0);
    EXPECT_EQ(a.GetCapacity(), tolkara::kMaxCount);
    for (unsigned i = 1; i < tolkara::kMaxCount; ++i)
        a.Add(2);
    EXPECT_EQ(a.GetCount(), tolkara::kMaxCount);
    EXPECT_EQ(a.Add(3), tolkara::kNotFound);
    EXPECT_EQ(a.GetCount(), tolkara::kMaxCount);
}

TEST(MyPArray, GrowthStepsAndOwnership) {
    struct Case {
        unsigned short capacity, step;
        int adds;
        unsigned short expectedCapacity;
    } cases[] = {{0, 1, 1, 1}, {0, 1, 3, 3}, {10, 5, 10, 10}, {10, 5, 11, 15}, {0, 5, 1, 5}};
    for (const auto& c : cases) {
        {
            MyPArray<Tracked> a(c.capacity, c.step);
            for (int i = 0; i < c.adds; ++i)
                EXPECT_EQ(a.Add(new Tracked(i)), i);
            EXPECT_EQ(a.GetCapacity(), c.expectedCapacity) << c.capacity << "+" << c.step;
            EXPECT_EQ(a.Get(static_cast<unsigned short>(c.adds - 1))->value, c.adds - 1);
            EXPECT_EQ(a.Get(static_cast<unsigned short>(c.adds)), nullptr);
            EXPECT_EQ(Tracked::alive, c.adds);
        }
        EXPECT_EQ(Tracked::alive, 0);  // the destructor deleted every element
    }
    MyPArray<Tracked> d;
    EXPECT_EQ(d.GetCapacity(), 10);
    EXPECT_EQ(d.GetStep(), 5);
}

TEST(MyPArray, FlushDeletesButKeepsCapacity) {
    MyPArray<Tracked> a(10, 5);
    for (int i = 0; i < 12; ++i)
        a.Add(new Tracked(i));
    a.Flush();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetCapacity(), 15);
    EXPECT_EQ(a.Get(0), nullptr);
    a.Add(new Tracked(7));
    EXPECT_TRUE(a.Set(0, new Tracked(8)));
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_FALSE(a.Set(3, new Tracked(9)));  // out of range: deleted, nothing stored
    EXPECT_EQ(Tracked::alive, 1);
    Tracked* t = a.DetachLast();
    EXPECT_EQ(t->value, 8);
    delete t;
}

TEST(MyStack, PushPopAndBounds) {
    MyStack<int> s(2);  // room for capacity + 1
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(s.Push(1));
    EXPECT_TRUE(s.Push(2));
    EXPECT_TRUE(s.Push(3));
    EXPECT_FALSE(s.Push(4));  // refused instead of writing past the array
    EXPECT_EQ(s.GetCount(), 3);
    EXPECT_EQ(s.Top(), 3);
    EXPECT_EQ(s.Pop(), 3);
    EXPECT_EQ(s.Pop(), 2);
    EXPECT_EQ(s.Pop(), 1);
    EXPECT_EQ(s.Pop(), 0);  // empty: value-initialised
    MyStack<int*> p(128);
    EXPECT_EQ(p.Pop(), nullptr);
}

TEST(StringArray, SortedFlagSearchAndSort) {
    StringArray a(2, 2);
    EXPECT_TRUE(a.IsSorted());
    EXPECT_EQ(a.Add("b"), 0);
    EXPECT_EQ(a.Add("c"), 1);
    EXPECT_TRUE(a.IsSorted());
    EXPECT_EQ(a.Add("a"), 2);
    EXPECT_FALSE(a.IsSorted());
    EXPECT_EQ(a.GetCapacity(), 4);
    for (const char* s : {"a", "b", "c"})
        EXPECT_NE(a.Search(s), tolkara::kNotFound) << s;  // linear scan
    EXPECT_EQ(a.Search("d"), tolkara::kNotFound);
    a.Sort(false);
    EXPECT_TRUE(a.IsSorted());
    EXPECT_STREQ(a[0], "a");
    EXPECT_STREQ(a[1], "b");
    EXPECT_STREQ(a[2], "c");
    EXPECT_EQ(a.Search("c"), 2);  // binary search
    EXPECT_EQ(a.Search("bb"), tolkara::kNotFound);
    EXPECT_EQ(a.Search(""), tolkara::kNotFound);
    a.Remove();
    EXPECT_EQ(a.GetCount(), 2);
    EXPECT_EQ(a.Search("c"), tolkara::kNotFound);
}

TEST(StringArray, DuplicatesAndByteOrder) {
    StringArray a(10, 5);
    a.Add("x");
    EXPECT_EQ(a.AddIfNotExist("x"), 0);
    EXPECT_TRUE(a.IsSorted());
    a.Add("x");  // equal is not greater
    EXPECT_FALSE(a.IsSorted());

    // Cyrillic bytes are above ASCII in byte-wise order.
    StringArray b(1, 1);
    const std::string ya = tolkara::Utf8ToCp1251("я"), a1 = tolkara::Utf8ToCp1251("а");
    for (const char* s : {ya.c_str(), "z", a1.c_str(), "A", "zz", ""})
        b.Add(s);
    b.Sort(true);
    const char* expected[] = {"", "A", "z", "zz", a1.c_str(), ya.c_str()};
    ASSERT_EQ(b.GetCount(), 6);
    for (unsigned short i = 0; i < 6; ++i) {
        EXPECT_STREQ(b[i], expected[i]) << i;
        EXPECT_EQ(b.Search(expected[i]), i);
    }
}

TEST(WordArray, KeepsByteOrderAndInsertionOrderOfEqualWords) {
    const std::string b = tolkara::Utf8ToCp1251("б"), a = tolkara::Utf8ToCp1251("а");
    auto* first = reinterpret_cast<const WordNode*>(0x10);
    auto* second = reinterpret_cast<const WordNode*>(0x20);
    WordArray w(1, 1);
    EXPECT_EQ(w.Add(b.c_str(), first, nullptr), 0);
    EXPECT_EQ(w.Add(a.c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(w.Add(b.c_str(), second, nullptr), 2);
    ASSERT_EQ(w.GetCount(), 3);
    EXPECT_EQ(w.GetCapacity(), 3);
    EXPECT_EQ(w[0].GetWord(), a);
    EXPECT_EQ(w[1].GetWordNode(), first);
    EXPECT_EQ(w[2].GetWordNode(), second);
    EXPECT_EQ(w.Get(3), nullptr);
}

TEST(WordStruct, CompareCopyAndSwap) {
    WordStruct x("abc", nullptr, nullptr), y("abd", nullptr, nullptr), n(nullptr, nullptr, nullptr);
    EXPECT_LT(x.Compare(y), 0);
    EXPECT_GT(y.Compare(x), 0);
    EXPECT_EQ(x.Compare(n), 0);
    WordStruct c(x);
    EXPECT_STREQ(c.GetWord(), "abc");
    EXPECT_NE(c.GetWord(), x.GetWord());  // a copy of the text
    c = y;
    EXPECT_STREQ(c.GetWord(), "abd");
    c.Swap(x);
    EXPECT_STREQ(c.GetWord(), "abc");
    EXPECT_STREQ(x.GetWord(), "abd");
}

// A run's memo keeps what was worked out for each word until it is full; past its limit
// a new word's value is still handed back, but not kept.
TEST(WordMemo, FindsEveryWordKeptAndNoOther) {
    // Enough words to grow the table many times, found through views into a longer text.
    tolkara::WordMemo<int> memo;
    std::vector<std::string> words;
    for (int i = 0; i < 20000; ++i)
        words.push_back("w" + std::to_string(i * 7919) + std::string(i % 13u, 'z'));
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(memo.Keep(words[i], static_cast<int>(i), 0), static_cast<int>(i));
    EXPECT_EQ(memo.Size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string text = words[i] + "tail";
        const int* kept = memo.Find(std::string_view(text.data(), words[i].size()));
        ASSERT_NE(kept, nullptr) << words[i];
        EXPECT_EQ(*kept, static_cast<int>(i));
        EXPECT_EQ(memo.Find(text), nullptr);
        EXPECT_EQ(memo.Find("x" + words[i]), nullptr);
    }
    EXPECT_EQ(memo.Find(""), nullptr);
}

TEST(WordMemo, KeepsUntilFullAndForgetsOnClear) {
    tolkara::WordMemo<std::string> memo(1000);
    EXPECT_EQ(memo.Find("a"), nullptr);
    EXPECT_EQ(memo.Keep("a", "first", 5), "first");
    ASSERT_NE(memo.Find("a"), nullptr);
    EXPECT_EQ(*memo.Find("a"), "first");
    EXPECT_EQ(memo.Keep("big", "value", 2000), "value");  // beyond the limit
    EXPECT_EQ(memo.Find("big"), nullptr);
    EXPECT_EQ(memo.Size(), 1u);
    int kept = 0;
    for (int i = 0; i < 100; ++i) {
        const std::string word = "w" + std::to_string(i);
        memo.Keep(word, "x", 0);
        kept += memo.Find(word) ? 1 : 0;
    }
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 100);
    memo.Clear();
    EXPECT_EQ(memo.Size(), 0u);
    EXPECT_EQ(memo.Find("a"), nullptr);
    EXPECT_EQ(memo.Keep("big", "value", 500), "value");
    EXPECT_NE(memo.Find("big"), nullptr);
}
