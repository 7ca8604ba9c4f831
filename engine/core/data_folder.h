#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

// Files of the game in the app's data folder (Application::persistentDataPath()). Paths are
// relative to that folder, parts separated by "/" ("DCV_cashe/3.bytes"). A path that could
// lead out of the folder (absolute, with a ".." part, through a link that points outside, or
// holding a NUL) is refused: nothing happens, the call fails and the log says
// "Data folder: refused path '<path>' (<why>)". Other failures (a missing file, a full disk) fail
// with a warning in the log. Without a data folder every call fails. A file is written whole or
// not at all: into a hidden file beside it (".<name>.partial"), then renamed over it.
class DataFolder {
 public:
  // The folder and its missing parents; true when it exists afterwards.
  static bool CreateDirectory(std::string_view path);
  static bool DirectoryExists(std::string_view path);
  static bool FileExists(std::string_view path);
  // Replaces the file's contents (its folder must exist).
  static bool WriteAllBytes(std::string_view path, const uint8_t* data, std::size_t size);
  static bool WriteAllBytes(std::string_view path, const std::vector<uint8_t>& bytes) {
    return WriteAllBytes(path, bytes.data(), bytes.size());
  }
  // The whole file; `out` is left empty when it fails.
  static bool ReadAllBytes(std::string_view path, std::vector<uint8_t>& out);
  // True when a file was deleted; a missing file fails without a log line.
  static bool DeleteFile(std::string_view path);
  // The names of the plain files in the folder ("" is the data folder itself), sorted by name;
  // empty for a folder that does not exist.
  static std::vector<std::string> GetFiles(std::string_view folder);
};

}  // namespace gb
