/*
 * Converts the two-entry unlock list to and from the text under "Data1" and resets the values that
 * belong to one dish. Loading is all or nothing: a wrong count or one bad number leaves the list
 * in memory as it was. The index-list reader is lenient instead and skips bad pieces one by one.
 */
#include "chinese_food/frame/game_data.h"

#include <charconv>

namespace wok {

namespace {

// Empty pieces are kept: "0;1;" gives "0", "1" and "", and an empty string gives one empty piece.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  while (true) {
    std::size_t end = s.find(sep, begin);
    parts.push_back(s.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) return parts;
    begin = end + 1;
  }
}

// A decimal whole number with an optional sign and nothing else.
// Blanks around the number are allowed, as the runtime's integer parse allows them.
bool ParseWhole(const std::string& text, int& out) {
  std::size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return false;
  std::size_t e = text.find_last_not_of(" \t\r\n");
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  // from_chars takes a minus sign but not a plus, so the plus is stepped over here.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, out);
  // The parse must end at the last character: "2.5" stops at the point and is refused, although
  // `out` already holds 2.
  return ec == std::errc() && ptr == last && first != last;
}

}  // namespace

void GameData::Init() {
  std::string data = gb::PlayerPrefs::GetString("Data1", "");
  std::vector<std::string> parts;
  for (auto& p : Split(data, ';'))
    if (!p.empty()) parts.push_back(p);
  auto& items = unlockedItems.get();
  if (parts.size() != items.size()) return;
  // Numbers are collected apart from the live list, so "1;x;" cannot leave it half changed.
  std::array<int, 2> parsed{};
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!ParseWhole(parts[i], parsed[i])) return;
  items = parsed;
}

void GameData::ResetAllImages() {
  selectedColor = -1;
  chocolateFillColor = -1;
  FinishedMealSprite = nullptr;
  FortuneMessageSprite = nullptr;
  dimSumFlavors = std::array<int, 4>{0, 0, 0, 0};
}

void GameData::SaveUnlocekedItemsToPP() {
  std::string data;
  for (int v : unlockedItems.get()) data += std::to_string(v) + ";";
  gb::PlayerPrefs::SetString("Data1", data);
}

// Entries are only ever set to true, so marks made earlier survive a call.
void GameData::SetUnlockedFromString(std::vector<bool>& items, const std::string& data) {
  if (data.empty()) return;
  for (auto& part : Split(data, ';')) {
    int n = 0;
    if (!ParseWhole(part, n)) continue;
    if (n >= 0 && n < static_cast<int>(items.size())) items[n] = true;
  }
}

GB_DEFINE_STATICS(GameData) {
  GB_FIELD(selectedColor);
  GB_FIELD(chocolateFillColor);
  GB_FIELD(dimSumFlavors);
  GB_FIELD(miniGame);
  GB_FIELD(selectedFlavor);
  GB_FIELD(unlockedItems);
}

}  // namespace wok
