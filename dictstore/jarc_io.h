#pragma once
// The decoder's byte source and sink, and one data block as handed to the reader.

// One data block: data (read-only, owned by the block provider) and its listed length.
struct JBufInfo {
    const char* data = nullptr;
    unsigned long length = 0;
};

class JArcInput {
  public:
    virtual ~JArcInput() = default;
    virtual bool Eof() = 0;
    virtual unsigned char Get() = 0;
    virtual unsigned long GetLength() = 0;
};

class JArcOutput {
  public:
    virtual ~JArcOutput() = default;
    virtual void Put(unsigned char c) = 0;
};
