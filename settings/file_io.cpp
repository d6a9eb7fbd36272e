#include "settings/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::string TIoStatus::Text() const {
  switch (Error) {
    case TIoError::None: return "";
    case TIoError::FileNotFound: return "File not found";
    case TIoError::AccessDenied: return "File access denied";
    case TIoError::ReadBeyondEnd: return "Read beyond end of file";
    case TIoError::DiskFull: return "Disk full";
    case TIoError::TooManyOpenFiles: return "Too many open files";
    case TIoError::Other: break;
  }
  return "I/O error " + std::to_string(SystemError);
}

TIoStatus IoStatusFromErrno(int err) {
  switch (err) {
    case 0: return {};
    case ENOENT: return {TIoError::FileNotFound, err};
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY: return {TIoError::AccessDenied, err};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {TIoError::DiskFull, err};
    case EMFILE:
    case ENFILE: return {TIoError::TooManyOpenFiles, err};
    default: return {TIoError::Other, err};
  }
}

namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string FolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

TIoStatus CloseChecked(int fd) { return IoStatusFromErrno(::close(fd) == 0 ? 0 : errno); }

// Returns 0 or the errno of the failed write.
int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// The mode a new file gets: the old file's, or the usual one under the process's umask.
mode_t ModeForNewFile(const struct stat* old) {
  if (old) return old->st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

constexpr char TemporarySuffix[] = ".new-XXXXXX";

// A save cut off (the program killed, the power gone) leaves its temporary file behind. The next
// save removes those that no running save holds: each save keeps its own locked until its rename.
void RemoveLeftoverTemporaries(const std::string& folder, const std::string& fileName) {
  const std::string prefix = fileName + ".new-";
  const std::size_t length = fileName.size() + (sizeof TemporarySuffix - 1);
  std::vector<fs::path> leftovers;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.size() == length && entry.compare(0, prefix.size(), prefix) == 0) leftovers.push_back(it->path());
  }
  for (const fs::path& leftover : leftovers) {
    int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(leftover.c_str());
    ::close(fd);
  }
}

// The file that `path` names: symbolic links followed to their end, each relative one from the
// folder of the link. A name that does not exist stands for itself. Returns 0 or an errno.
int FollowLinks(const std::string& path, std::string& file) {
  file = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    std::error_code ec;
    fs::path target = fs::read_symlink(file, ec);
    if (ec) return ec.value();
    file = target.is_absolute() ? target.string() : (fs::path(FolderOf(file)) / target).string();
  }
  return ELOOP;
}

// While it lives, a write beyond the file-size limit fails with EFBIG instead of ending the program.
class SignalIgnored {
 public:
  explicit SignalIgnored(int signal) : signal_(signal) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    saved_ = ::sigaction(signal_, &ignore, &old_) == 0;
  }
  ~SignalIgnored() {
    if (saved_) ::sigaction(signal_, &old_, nullptr);
  }
  SignalIgnored(const SignalIgnored&) = delete;
  SignalIgnored& operator=(const SignalIgnored&) = delete;

 private:
  int signal_;
  struct sigaction old_ {};
  bool saved_ = false;
};

// Writes over the existing file from its start and cuts it to `size`. The content goes in with one
// write, so a killed program leaves the old or the new bytes; it is never emptied first, so it is
// never shorter than the record while the write is under way.
TIoStatus WriteInPlace(const std::string& file, const std::uint8_t* data, std::size_t size) {
  // Refused before a byte is written: the write would stop half-way and leave a torn record.
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < size)
    return IoStatusFromErrno(EFBIG);
  int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return IoStatusFromErrno(errno);
  int err = WriteAll(fd, data, size);
  if (err == 0 && ::ftruncate(fd, static_cast<off_t>(size)) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (err != 0) {
    ::close(fd);
    return IoStatusFromErrno(err);
  }
  return CloseChecked(fd);
}

}  // namespace

std::string FindFileNoCase(const std::string& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::path(dir) / name, ec)) return name;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (EqualNoCase(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return name;
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

TIoStatus ReadFileStart(const std::string& path, std::uint8_t* data, std::size_t size) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return IoStatusFromErrno(errno);
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(fd, data + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      TIoStatus st = IoStatusFromErrno(errno);
      ::close(fd);
      return st;
    }
    if (n == 0) {
      ::close(fd);
      return {TIoError::ReadBeyondEnd, 0};
    }
    got += static_cast<std::size_t>(n);
  }
  return CloseChecked(fd);
}

TIoStatus ReplaceFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::string file;
  if (int err = FollowLinks(path, file)) return IoStatusFromErrno(err);
  struct stat old {};
  const bool exists = ::stat(file.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode)) return IoStatusFromErrno(EISDIR);
    if (S_ISREG(old.st_mode)) {
      int probe = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
      if (probe < 0) return IoStatusFromErrno(errno);
      ::close(probe);
    }
  }
  const bool inPlaceAllowed = exists && S_ISREG(old.st_mode);
  SignalIgnored fileTooLarge(SIGXFSZ);

  // A rename would part the other names of the file from it.
  if (inPlaceAllowed && old.st_nlink > 1) return WriteInPlace(file, data, size);

  std::string folder = FolderOf(file);
  const std::string fileName = fs::path(file).filename().string();
  RemoveLeftoverTemporaries(folder, fileName);
  std::string pattern = (fs::path(folder) / (fileName + TemporarySuffix)).string();
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    // A folder the user may not write can still hold a file the user may write.
    if (inPlaceAllowed && (errno == EACCES || errno == EPERM)) return WriteInPlace(file, data, size);
    return IoStatusFromErrno(errno);
  }
  ::flock(fd, LOCK_EX);  // tells a later save that this file is no leftover

  int err = 0;
  if (::fchmod(fd, ModeForNewFile(exists ? &old : nullptr)) != 0) err = errno;
  if (err == 0) err = WriteAll(fd, data, size);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (err == 0 && ::rename(temp.data(), file.c_str()) != 0) err = errno;
  // Closed only after the rename, which keeps the lock on to the end; the data is synced already.
  ::close(fd);
  if (err != 0) {
    ::unlink(temp.data());
    return IoStatusFromErrno(err);
  }

  // The rename itself reaches the disk with the folder.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}
