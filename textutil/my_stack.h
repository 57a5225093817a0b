#pragma once
// Fixed-size stack with room for capacity + 1 elements. Pushing onto a full stack is
// refused (Push returns false) and popping an empty one returns a value-initialised T,
// so a walk over a damaged tree cannot write past the array.

template <class T>
class MyStack {
  public:
    explicit MyStack(unsigned short capacity)
        : capacity_(static_cast<unsigned int>(capacity) + 1),
          count_(0),
          array_(new T[capacity_]()) {}
    MyStack(const MyStack&) = delete;
    MyStack& operator=(const MyStack&) = delete;
    virtual ~MyStack() { delete[] array_; }

    bool Push(const T& item) {
        if (count_ >= capacity_)
            return false;
        array_[count_++] = item;
        return true;
    }
    T Pop() { return count_ ? array_[--count_] : T(); }
    // The top element without removing it (a value-initialised T when empty).
    T Top() const { return count_ ? array_[count_ - 1] : T(); }
    bool IsEmpty() const { return count_ == 0; }
    bool IsFull() const { return count_ >= capacity_; }
    unsigned short GetCount() const { return static_cast<unsigned short>(count_); }
    void Clear() { count_ = 0; }

  protected:
    unsigned int capacity_;
    unsigned int count_;
    T* array_;
};
