/*
 * Wraps POSIX descriptors as text files that close themselves. Opening goes through open_handle(),
 * which keeps clear of the standard descriptors. Reading filters each block in place in the
 * caller's buffer, and writing repeats until the host has taken everything. A File remembers that
 * it has met the end of its text, so further reads give 0.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace {

#ifdef VR_DOS_TEXT
constexpr bool kDosText = true;
#else
constexpr bool kDosText = false;
#endif

constexpr mode_t kNewFileMode = 0666;  // less the user's umask

using FileStatus = struct stat;

bool is_regular_file(const char* path, FileStatus& status) {
  return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

// A file must not take the place of a closed standard descriptor, or messages would land in it.
int open_handle(const char* path, int flags) {
  const int handle = open(path, flags, kNewFileMode);
  if (handle < 0 || handle > STDERR_FILENO) return handle;
  // F_DUPFD gives the lowest free descriptor from 3 up. With standard input closed, open() returns
  // 0, and the file ends up at 3 or above.
  const int moved = fcntl(handle, F_DUPFD, STDERR_FILENO + 1);
  close(handle);
  return moved;
}

bool write_all(int handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(handle, bytes.data(), bytes.size());
    if (written <= 0) return false;
    // The host may take only a part: of 2048 bytes with 1000 taken, 1048 are left for the next
    // round.
    bytes.remove_prefix(written);
  }
  return true;
}

std::string with_dos_line_ends(std::string_view text) {
  std::string bytes;
  for (const char character : text) {
    if (character == '\n') bytes += '\r';
    bytes += character;
  }
  return bytes;
}

}  // namespace

std::string_view text_file_end() { return {&END_FILE, kDosText ? 1U : 0U}; }

bool is_same_file(const char* first, const char* second) {
  FileStatus one{};
  FileStatus other{};
  return is_regular_file(first, one) && is_regular_file(second, other) &&
         one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

File File::open(const char* path) {
  File file{open_handle(path, O_RDONLY)};
  FileStatus status{};
  // The host lets a directory be opened for reading; only read() would fail.
  if (file.is_open() && fstat(file.handle_, &status) == 0 && S_ISDIR(status.st_mode)) file.close();
  return file;
}

File File::overwrite(const char* path) {
  FileStatus status{};
  if (is_regular_file(path, status)) chmod(path, (status.st_mode & ALLPERMS) | S_IRUSR | S_IWUSR);
  return File{open_handle(path, O_WRONLY | O_CREAT | O_TRUNC)};
}

File File::create_new(const char* path) {
  return File{open_handle(path, O_WRONLY | O_CREAT | O_EXCL)};
}

File& File::operator=(File&& other) noexcept {
  // The old handle passes to `other`, whose destructor closes it. In the move constructor that
  // handle is -1, so `other` is left closed.
  std::swap(handle_, other.handle_);
  std::swap(at_end_, other.at_end_);
  return *this;
}

std::optional<std::size_t> File::read(std::span<char> buffer) {
  // A block of nothing but carriage returns leaves no text, and 0 would mean the end, so another
  // block is read.
  while (!at_end_) {
    const ssize_t count = ::read(handle_, buffer.data(), buffer.size());
    if (count < 0) return std::nullopt;
    const std::string_view bytes{buffer.data(), static_cast<std::size_t>(count)};
    const std::string_view text = bytes.substr(0, bytes.find(END_FILE));
    // A block of "ab\r\n", Ctrl-Z and "cd" yields "ab\n": the result is 3, and the next call gives
    // 0 without reading.
    at_end_ = bytes.empty() || text.size() < bytes.size();
    char* end = buffer.data() + text.size();
    if (text.find('\r') != std::string_view::npos) end = std::remove(buffer.data(), end, '\r');
    if (end != buffer.data()) return end - buffer.data();
  }
  return 0;
}

bool File::write(std::string_view text) const {
  return kDosText ? write_all(handle_, with_dos_line_ends(text)) : write_all(handle_, text);
}

// The handle is forgotten before the host closes it, so a second call, such as the destructor's,
// does nothing and returns true.
bool File::close() { return !is_open() || ::close(std::exchange(handle_, -1)) == 0; }
