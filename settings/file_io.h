#pragma once
// Reading and replacing the settings file, with the run-time library's input/output errors.
#include <cstddef>
#include <cstdint>
#include <string>

enum class TIoError { None, FileNotFound, AccessDenied, ReadBeyondEnd, DiskFull, TooManyOpenFiles, Other };

struct TIoStatus {
  TIoError Error = TIoError::None;
  int SystemError = 0;  // errno behind it, 0 when none
  bool Ok() const { return Error == TIoError::None; }
  // The run-time library's text: "File not found", "File access denied", "Read beyond end of file" ...
  std::string Text() const;
};

TIoStatus IoStatusFromErrno(int err);

// The name of the entry in folder `dir` that equals `name` without regard to case, preferring an
// exact match; `name` itself when there is none.
std::string FindFileNoCase(const std::string& dir, const std::string& name);

// Opens an existing file for reading and writing and reads its first `size` bytes.
TIoStatus ReadFileStart(const std::string& path, std::uint8_t* data, std::size_t size);

// Makes `data` the whole content of `path`: written to a new file in the same folder, flushed
// to disk and renamed over the old one, so a failed write leaves the old file as it was. An
// existing file that may not be written (read-only, a folder) is refused as the plain write
// would refuse it. A symbolic link stays a link: the file it names gets the content. A file with
// other hard links, or in a folder where no new file can be made, is written in place instead.
// A write beyond the file-size limit fails (as a full disk) instead of ending the program.
TIoStatus ReplaceFile(const std::string& path, const std::uint8_t* data, std::size_t size);
