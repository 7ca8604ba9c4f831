#include "engine/core/debug_log.h"

#include "engine/core/internal/engine.h"

namespace gb {

void DebugLog::Write(LogLevel level, std::string text, double time) {
  if (!enabled) return;
  lines_.push_back(Line{level, std::move(text), time});
  if (listener) listener(lines_.back());
}

std::string LogExcerpt(std::string_view text, std::size_t limit) {
  // A character is a UTF-8 lead byte with the continuation bytes it announces; any other byte
  // counts as one character, so a cut never splits a character and any bytes are bounded.
  std::size_t seen = 0;
  std::size_t cut = text.size();
  int tail = 0;  // continuation bytes the current character may still take
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) == 0x80 && tail > 0) {
      --tail;
      continue;
    }
    tail = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (seen == limit) cut = i;
    ++seen;
  }
  if (seen <= limit) return std::string(text);
  return std::string(text.substr(0, cut)) + "…(" + std::to_string(seen - limit) + " more)";
}

bool DebugLog::Contains(std::string_view text) const { return Count(text) > 0; }

int DebugLog::Count(std::string_view text) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

void Debug::Log(const std::string& text) {
  if (auto* e = Engine::current()) e->Log(LogLevel::Info, text);
}
void Debug::LogWarning(const std::string& text) {
  if (auto* e = Engine::current()) e->Log(LogLevel::Warning, text);
}
void Debug::LogError(const std::string& text) {
  if (auto* e = Engine::current()) e->Log(LogLevel::Error, text);
}
void Debug::SetLogEnabled(bool enabled) {
  if (auto* e = Engine::current()) e->log().enabled = enabled;
}
bool Debug::logEnabled() {
  auto* e = Engine::current();
  return e && e->log().enabled;
}

}  // namespace gb
