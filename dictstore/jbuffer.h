#pragma once
// Growable byte buffer: starts with 128 bytes; writing at an index past the end grows it
// by max(needed, 16) bytes. A negative index writes element 0.

class JBuffer {
  public:
    explicit JBuffer(long capacity = 128);
    JBuffer(const JBuffer&) = delete;
    JBuffer& operator=(const JBuffer&) = delete;
    virtual ~JBuffer();

    void Set(long index, char c);
    char* GetData() { return data_; }
    const char* GetData() const { return data_; }
    long GetCapacity() const { return capacity_; }

  private:
    char* data_;
    long capacity_;
};
