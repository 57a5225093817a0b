#pragma once
// Owning array of element pointers with a fixed growth step. Counts and indexes are
// 16-bit; 0xFFFF is "not found" and "could not add". The array deletes its elements.
#include "textutil/my_array.h"

template <class T>
class MyPArray {
  public:
    MyPArray() : MyPArray(10, 5) {}
    MyPArray(unsigned short capacity, unsigned short step)
        : capacity_(capacity), step_(step), count_(0), array_(nullptr) {
        if (capacity_) {
            array_ = new T*[capacity_];
            for (unsigned short i = 0; i < capacity_; ++i)
                array_[i] = nullptr;
        }
    }
    MyPArray(const MyPArray&) = delete;
    MyPArray& operator=(const MyPArray&) = delete;
    virtual ~MyPArray() {
        Flush();
        delete[] array_;
    }

    // Appends, taking ownership; returns the index. When the array is at its limit the
    // element is deleted and 0xFFFF returned, so nothing leaks.
    unsigned short Add(T* item) {
        if (count_ >= capacity_ && !Resize()) {
            delete item;
            return tolkara::kNotFound;
        }
        array_[count_] = item;
        return count_++;
    }
    // Deletes every element; the capacity stays.
    void Flush() {
        for (unsigned short i = 0; i < count_; ++i) {
            delete array_[i];
            array_[i] = nullptr;
        }
        count_ = 0;
    }
    // Hands the last element to the caller and removes it (null when empty).
    T* DetachLast() {
        if (!count_)
            return nullptr;
        T* item = array_[--count_];
        array_[count_] = nullptr;
        return item;
    }
    // Replaces element i (deleting the old one), taking ownership; false when i is out
    // of range (the new element is then deleted).
    bool Set(unsigned short i, T* item) {
        if (i >= count_) {
            delete item;
            return false;
        }
        if (array_[i] != item)
            delete array_[i];
        array_[i] = item;
        return true;
    }
    // Grows the capacity by the step (new slots null); false when it cannot grow.
    bool Resize() {
        const unsigned short grown = tolkara::GrownCapacity(capacity_, step_);
        if (grown <= capacity_)
            return false;
        T** bigger = new T*[grown];
        for (unsigned short i = 0; i < grown; ++i)
            bigger[i] = i < count_ ? array_[i] : nullptr;
        delete[] array_;
        array_ = bigger;
        capacity_ = grown;
        return true;
    }

    unsigned short GetCount() const { return count_; }
    unsigned short GetCapacity() const { return capacity_; }
    unsigned short GetStep() const { return step_; }
    // Element i, or null when i is out of range.
    T* Get(unsigned short i) const { return i < count_ ? array_[i] : nullptr; }
    T* operator[](unsigned short i) const { return Get(i); }

  protected:
    unsigned short capacity_;
    unsigned short step_;
    unsigned short count_;
    T** array_;
};
