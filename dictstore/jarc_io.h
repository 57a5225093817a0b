#pragma once
// One data block as handed to the reader, and the decoder's source of raw bytes.

// One data block: data (read-only, owned by the block provider) and its listed length.
struct JBufInfo {
    const char* data = nullptr;
    unsigned long length = 0;
};

// The raw container bytes, one run (the rest of a block) at a time: the decoder reads a
// run through a pointer and asks for the next only when it is used up.
class JArcInput {
  public:
    virtual ~JArcInput() = default;
    // The next non-empty run; false when the input is exhausted.
    virtual bool NextRun(const unsigned char*& begin, const unsigned char*& end) = 0;
};
