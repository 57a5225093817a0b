#include "dictstore/jbuffer.h"

#include <cstring>

JBuffer::JBuffer(long capacity)
    : data_(new char[capacity > 0 ? capacity : 1]()), capacity_(capacity > 0 ? capacity : 1) {}

JBuffer::~JBuffer() {
    delete[] data_;
}

void JBuffer::Set(long index, char c) {
    if (index < 0)
        index = 0;
    if (index >= capacity_) {
        long grow = index - capacity_ + 1;
        if (grow < 16)
            grow = 16;
        char* bigger = new char[capacity_ + grow]();
        std::memcpy(bigger, data_, static_cast<std::size_t>(capacity_));
        delete[] data_;
        data_ = bigger;
        capacity_ += grow;
    }
    data_[index] = c;
}
