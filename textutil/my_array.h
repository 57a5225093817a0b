#pragma once
// By-value array with a fixed growth step. Counts and indexes are 16-bit; 0xFFFF is
// "not found" and "could not add". Elements that are pointers are not deleted.

namespace tolkara {
constexpr unsigned short kNotFound = 0xFFFF;
// The largest number of elements a container holds (index 0xFFFF is never valid).
constexpr unsigned short kMaxCount = 0xFFFE;

// New capacity for a full container: capacity + step, at least one more slot, never
// past kMaxCount. Returns capacity unchanged when the container cannot grow.
inline unsigned short GrownCapacity(unsigned short capacity, unsigned short step) {
    unsigned long grown = static_cast<unsigned long>(capacity) + (step ? step : 1);
    if (grown > kMaxCount)
        grown = kMaxCount;
    return static_cast<unsigned short>(grown);
}
}  // namespace tolkara

template <class T>
class MyArray {
  public:
    MyArray() : MyArray(10, 5) {}
    MyArray(unsigned short capacity, unsigned short step)
        : capacity_(capacity),
          step_(step),
          count_(0),
          array_(capacity ? new T[capacity] : nullptr) {}
    // A copy whose capacity is the other array's count.
    MyArray(const MyArray& other)
        : capacity_(other.count_),
          step_(other.step_),
          count_(other.count_),
          array_(other.count_ ? new T[other.count_] : nullptr) {
        for (unsigned short i = 0; i < count_; ++i)
            array_[i] = other.array_[i];
    }
    MyArray& operator=(const MyArray& other) {
        if (this != &other) {
            T* copy = other.count_ ? new T[other.count_] : nullptr;
            for (unsigned short i = 0; i < other.count_; ++i)
                copy[i] = other.array_[i];
            delete[] array_;
            array_ = copy;
            capacity_ = count_ = other.count_;
            step_ = other.step_;
        }
        return *this;
    }
    virtual ~MyArray() { delete[] array_; }

    // Appends a copy; returns its index, or 0xFFFF when the array is at its limit.
    unsigned short Add(const T& item) {
        if (count_ >= capacity_ && !Resize())
            return tolkara::kNotFound;
        array_[count_] = item;
        return count_++;
    }
    // Removes the last element (nothing when empty).
    void Remove() {
        if (count_)
            --count_;
    }
    void Clear() { count_ = 0; }
    // Grows the capacity by the step; false when it cannot grow.
    bool Resize() {
        const unsigned short grown = tolkara::GrownCapacity(capacity_, step_);
        if (grown <= capacity_)
            return false;
        T* bigger = new T[grown];
        for (unsigned short i = 0; i < count_; ++i)
            bigger[i] = array_[i];
        delete[] array_;
        array_ = bigger;
        capacity_ = grown;
        return true;
    }

    unsigned short GetCount() const { return count_; }
    unsigned short GetCapacity() const { return capacity_; }
    unsigned short GetStep() const { return step_; }
    // Unchecked element access (i < GetCount()).
    T& operator[](unsigned short i) { return array_[i]; }
    const T& operator[](unsigned short i) const { return array_[i]; }
    // Checked access: null when i is out of range.
    T* Get(unsigned short i) { return i < count_ ? &array_[i] : nullptr; }
    const T* Get(unsigned short i) const { return i < count_ ? &array_[i] : nullptr; }

  protected:
    unsigned short capacity_;
    unsigned short step_;
    unsigned short count_;
    T* array_;
};
