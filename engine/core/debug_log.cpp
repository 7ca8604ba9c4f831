#include "engine/core/debug_log.h"

#include "engine/core/engine.h"

namespace gb {

void DebugLog::Write(LogLevel level, std::string text, double time) {
  if (!enabled) return;
  lines_.push_back(Line{level, std::move(text), time});
  if (listener) listener(lines_.back());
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
