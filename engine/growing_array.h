#pragma once
// A MyArray whose growth step widens with its size: small arrays grow by their step as
// usual, large ones by half their capacity, so collecting tens of thousands of results
// costs linear time instead of one reallocation every few entries.
#include "textutil/my_array.h"

template <class T>
class GrowingArray : public MyArray<T> {
  public:
    GrowingArray(unsigned short capacity, unsigned short step)
        : MyArray<T>(capacity, step), baseStep_(step) {}

    // Appends; 0xFFFF when the array is at its limit.
    unsigned short Add(const T& item) {
        if (this->count_ >= this->capacity_) {
            unsigned short half = static_cast<unsigned short>(this->capacity_ / 2);
            this->step_ = half > baseStep_ ? half : baseStep_;
        }
        return MyArray<T>::Add(item);
    }

  private:
    unsigned short baseStep_;
};
