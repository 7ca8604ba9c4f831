/*
 * Carries out the game's file calls with std::filesystem and file streams. Each call first has
 * Resolve turn the game path into a full path, and goes no further when that fails. A refused path
 * is logged as an error and other logged failures as warnings; the caller sees false or an empty
 * list. Writing goes through a partial file and a rename, and the listing leaves such partial
 * files out.
 */
#include "engine/core/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/debug_log.h"

namespace gb {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartialSuffix = ".partial";

// Returns false so that Resolve can log and give up in one statement.
bool Refuse(std::string_view path, const char* why) {
  Debug::LogError("Data folder: refused path '" + LogExcerpt(path) + "' (" + why + ")");
  return false;
}

void Fail(const char* what, std::string_view path, const std::string& why) {
  Debug::LogWarning(std::string("Data folder: cannot ") + what + " '" + LogExcerpt(path) + "' (" +
                    why + ")");
}

// Whether `inner` lies in `root` (both absolute and normal).
bool Within(const fs::path& root, const fs::path& inner) {
  // Compares whole path parts, not characters: /data/app2/x is not within /data/app, because
  // "app2" differs from "app". A path equal to the root counts as within it.
  auto r = root.begin(), i = inner.begin();
  for (; r != root.end(); ++r, ++i) {
    if (r->empty()) continue;  // a trailing separator
    if (i == inner.end() || *r != *i) return false;
  }
  return true;
}

// The full path of a game path inside the data folder, or false (logged) when it is refused.
// `allowRoot`: "" names the data folder itself.
bool Resolve(std::string_view path, bool allowRoot, fs::path& out) {
  std::string root = Application::persistentDataPath();
  if (root.empty()) {
    Fail("use", path, "the app has no data folder");
    return false;
  }
  // System calls take NUL-terminated paths, so they would see only the part before the NUL, a
  // different name from the one checked here.
  if (path.find('\0') != std::string_view::npos) return Refuse(path, "a NUL character");
  if (!path.empty() && path.front() == '/') return Refuse(path, "an absolute path");
  fs::path rel;
  std::size_t start = 0;
  // Empty and "." parts are dropped, so "./a//b" becomes a/b. The last part ends at path.size(),
  // which moves start past the end and stops the loop; an empty path makes one pass and leaves rel
  // empty.
  while (start <= path.size()) {
    std::size_t slash = std::min(path.find('/', start), path.size());
    std::string_view part = path.substr(start, slash - start);
    if (part == "..") return Refuse(path, "a \"..\" part");
    if (!part.empty() && part != ".") rel /= fs::path(std::string(part));
    start = slash + 1;
  }
  if (rel.empty() && !allowRoot) return Refuse(path, "no file name");
  std::error_code ec;
  // Links in the data folder's own path are resolved too; otherwise the comparison with the
  // resolved full path could fail for files that are inside.
  fs::path base = fs::canonical(root, ec);
  if (ec) {
    Fail("use", path, "the data folder " + LogExcerpt(root) + ": " + ec.message());
    return false;
  }
  fs::path full = base / rel;
  // Links inside the folder may point anywhere: what the path resolves to must stay inside.
  fs::path real = fs::weakly_canonical(full, ec);
  // weakly_canonical resolves the leading part that exists and keeps the rest, so a file yet to be
  // created can be checked as well.
  if (ec || !Within(base, real)) return Refuse(path, "it leads out of the data folder");
  // The caller gets the path with its links unresolved, so deleting a link to a file removes the
  // link and not its target.
  out = full;
  return true;
}

}  // namespace

bool DataFolder::CreateDirectory(std::string_view path) {
  fs::path p;
  if (!Resolve(path, true, p)) return false;
  std::error_code ec;
  fs::create_directories(p, ec);
  // create_directories also returns false for a folder that was already there, so success is
  // judged by what exists afterwards.
  if (fs::is_directory(p)) return true;
  Fail("create the folder", path, ec ? ec.message() : "a file has that name");
  return false;
}

bool DataFolder::DirectoryExists(std::string_view path) {
  fs::path p;
  std::error_code ec;
  return Resolve(path, true, p) && fs::is_directory(p, ec);
}

bool DataFolder::FileExists(std::string_view path) {
  fs::path p;
  std::error_code ec;
  return Resolve(path, false, p) && fs::is_regular_file(p, ec);
}

bool DataFolder::WriteAllBytes(std::string_view path, const uint8_t* data, std::size_t size) {
  fs::path p;
  if (!Resolve(path, false, p)) return false;
  std::error_code ec;
  if (!fs::is_directory(p.parent_path(), ec)) {
    Fail("write", path, "its folder does not exist");
    return false;
  }
  // "1.bytes" is first written to ".1.bytes.partial". Being in the same folder keeps both names on
  // one file system, which the rename needs.
  fs::path partial = p.parent_path() / ("." + p.filename().string() + std::string(kPartialSuffix));
  {
    std::ofstream f(partial, std::ios::binary | std::ios::trunc);
    if (f && size > 0)
      f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Pushes out buffered data so that an error such as a full disk shows in the stream state
    // before the old file is replaced. The stream closes at the end of this block, ahead of the
    // rename.
    f.flush();
    if (!f) {
      Fail("write", path, std::strerror(errno));
      f.close();
      fs::remove(partial, ec);
      return false;
    }
  }
  fs::rename(partial, p, ec);
  if (ec) {
    // Logged before the clean-up, which reuses ec and would overwrite the reason.
    Fail("write", path, ec.message());
    fs::remove(partial, ec);
    return false;
  }
  return true;
}

bool DataFolder::ReadAllBytes(std::string_view path, std::vector<uint8_t>& out) {
  out.clear();
  fs::path p;
  if (!Resolve(path, false, p)) return false;
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) {
    Fail("read", path, "no such file");
    return false;
  }
  std::ifstream f(p, std::ios::binary);
  std::uintmax_t size = fs::file_size(p, ec);
  if (!f || ec) {
    Fail("read", path, ec ? ec.message() : std::strerror(errno));
    return false;
  }
  out.resize(static_cast<std::size_t>(size));
  if (size > 0) f.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
  // A read that comes up short, as when the file shrank after its size was taken, sets the fail
  // state; the partly filled buffer is then dropped.
  if (!f) {
    out.clear();
    Fail("read", path, std::strerror(errno));
    return false;
  }
  return true;
}

bool DataFolder::DeleteFile(std::string_view path) {
  fs::path p;
  std::error_code ec;
  if (!Resolve(path, false, p) || !fs::is_regular_file(p, ec)) return false;
  if (fs::remove(p, ec)) return true;
  Fail("delete", path, ec.message());
  return false;
}

std::vector<std::string> DataFolder::GetFiles(std::string_view folder) {
  std::vector<std::string> names;
  fs::path p;
  std::error_code ec;
  if (!Resolve(folder, true, p) || !fs::is_directory(p, ec)) return names;
  for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Both the leading dot and the suffix are needed to skip a file: ".2.bytes.partial" is left
    // out, but "2.partial" is listed.
    std::string name = it->path().filename().string();
    // A write cut off before its rename.
    if (name.size() > kPartialSuffix.size() && name.front() == '.' &&
        name.compare(name.size() - kPartialSuffix.size(), kPartialSuffix.size(), kPartialSuffix) ==
            0)
      continue;
    names.push_back(std::move(name));
  }
  // Directory order is unspecified. The sort compares characters, so "10.bytes" comes before
  // "2.bytes".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace gb
