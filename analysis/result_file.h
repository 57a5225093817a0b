#pragma once
// The result file of an analysis, written so that the user's existing file is never
// lost: the text goes to a temporary file beside the destination, which replaces the
// destination only when every write, the flush and the close succeeded. A destination
// that is not a regular file (a terminal, a pipe, /dev/null) is written in place.
#include <ostream>
#include <streambuf>
#include <string>

namespace tolkara {

// A stream buffer over a file descriptor that keeps the reason of its first failure.
class FileDescriptorBuffer : public std::streambuf {
  public:
    FileDescriptorBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
    void Attach(int fd) { fd_ = fd; }
    int Error() const { return error_; }  // errno of the first failed write, else 0

  protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

  private:
    bool Drain();

    int fd_ = -1;
    int error_ = 0;
    char buffer_[1 << 16];
};

class ResultFile {
  public:
    ResultFile() : stream_(&buffer_) {}
    ~ResultFile();  // removes the temporary file unless Commit succeeded
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    // Prepares the file; false with Error() set when it cannot be created.
    bool Open(const std::string& destination);
    std::ostream& Stream() { return stream_; }
    // Flushes, closes and moves the result into place; false with Error() set (and
    // the destination as it was) when any step failed.
    bool Commit();
    // Drops the result; the destination stays as it was.
    void Discard();

    // "destination: reason" after a failure.
    const std::string& Error() const { return error_; }
    // The temporary file while one exists (empty when writing in place).
    const std::string& TemporaryPath() const { return temporary_; }

  private:
    void Fail(int error);

    std::string name_;         // the destination as given, for messages
    std::string destination_;  // where the result ends up (symbolic links followed)
    std::string temporary_;
    FileDescriptorBuffer buffer_;
    std::ostream stream_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace tolkara
