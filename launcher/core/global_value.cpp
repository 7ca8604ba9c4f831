/*
 * Backs the property-like values of GlobalValue with the preferences store. The int and bool
 * values go to the store on every read and write, so no copy can go stale. The flag row and the
 * two draw times differ: they live in statics that must be loaded first, and they reach the store
 * only through SetTheRecordNumberSlot and the Refresh functions. Stored text that does not convert
 * is logged rather than passed on as an error.
 */
#include "launcher/core/global_value.h"

#include <optional>

#include "launcher/core/player_prefs_extend.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(GlobalValue) {
  GB_FIELD(VideoAppear);
  GB_FIELD(CommentAppear);
  GB_FIELD(UITpyeAppear);
  GB_FIELD(GetNoTest_BL);
  GB_FIELD(GetShowAdsLevel);
  GB_FIELD(Apple);
  GB_FIELD(SevenDayValue);
  GB_FIELD(AllSoundPlay);
  GB_FIELD(TheRecordNumber);
  GB_FIELD(LastChoujiangTime);
  GB_FIELD(LastAutoOpenChoujiangTime);
}

namespace {
// The three host flags are written with their default when first read.
int ReadStoring(const std::string& key, int defaultValue) {
  // Only an absent key is written, so a value that the host's answer stored earlier is never
  // replaced by the default.
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, defaultValue);
  return PlayerPrefs::GetInt(key, defaultValue);
}
}  // namespace

int GlobalValue::ReadVideoAppear() {
  return ReadStoring(videoAppearKey, 0);
}
void GlobalValue::WriteVideoAppear(int v) {
  PlayerPrefs::SetInt(videoAppearKey, v);
}
int GlobalValue::ReadCommentAppear() {
  return ReadStoring(commentAppearKey, 0);
}
void GlobalValue::WriteCommentAppear(int v) {
  PlayerPrefs::SetInt(commentAppearKey, v);
}
int GlobalValue::ReadUITpyeAppear() {
  return ReadStoring(uiTpyeAppearKey, 1);
}
void GlobalValue::WriteUITpyeAppear(int v) {
  PlayerPrefs::SetInt(uiTpyeAppearKey, v);
}
int GlobalValue::ReadGetNoTest_BL() {
  return PlayerPrefs::GetInt(getNoTest_BLKey, 100);
}
void GlobalValue::WriteGetNoTest_BL(int v) {
  PlayerPrefs::SetInt(getNoTest_BLKey, v);
}
int GlobalValue::ReadGetShowAdsLevel() {
  return PlayerPrefs::GetInt(getShowAdsLevelKey, 0);
}
void GlobalValue::WriteGetShowAdsLevel(int v) {
  PlayerPrefs::SetInt(getShowAdsLevelKey, v);
}
int GlobalValue::ReadApple() {
  return PlayerPrefs::GetInt(appleKey, 0);
}
void GlobalValue::WriteApple(int v) {
  PlayerPrefs::SetInt(appleKey, v);
  // Runs after the store is written, so a hook that reads Apple gets the new balance.
  if (appleWritten) appleWritten();
}
int GlobalValue::ReadSevenDayValue() {
  return PlayerPrefs::GetInt(sevenDayValueKey, 0);
}
void GlobalValue::WriteSevenDayValue(int v) {
  PlayerPrefs::SetInt(sevenDayValueKey, v);
}
bool GlobalValue::ReadAllSoundPlay() {
  return PlayerPrefs::GetInt("allSoundPlay", 0) == 1;
}
void GlobalValue::WriteAllSoundPlay(bool v) {
  PlayerPrefs::SetInt("allSoundPlay", v ? 1 : 0);
}

void GlobalValue::LoadTheRecordNumber() {
  std::vector<int> row;
  try {
    row = PlayerPrefsExtend::GetIntArray("TheRecordNumber", 0, 10);
  } catch (const FormatError&) {
    Debug::Log("TheRecordNumber: stored \"" +
               LogExcerpt(PlayerPrefs::GetString("TheRecordNumber")) +
               "\" does not convert, read as ten zeros");
    row.assign(10, 0);
  }
  // A row of three such as "1|0|1" gains seven zeros; a row of twelve loses its last two. The ten
  // zeros assigned after a failed parse pass this check, so one bad row logs one line.
  if (row.size() != 10) {
    Debug::Log("TheRecordNumber: stored row holds " + std::to_string(row.size()) +
               " flags, read as ten");
    row.resize(10, 0);
  }
  TheRecordNumber = std::move(row);
}

void GlobalValue::SetTheRecordNumberSlot(int slot, int value) {
  // An unloaded row is empty. Storing it without this load would lose the flags already in the
  // store.
  if (TheRecordNumber->size() < 10) LoadTheRecordNumber();
  // After the load the row has at least ten slots, so 0 to 9 are accepted; a slot outside the row
  // changes and stores nothing.
  if (slot < 0 || slot >= static_cast<int>(TheRecordNumber->size())) return;
  TheRecordNumber.get()[slot] = value;
  PlayerPrefsExtend::SetIntArray("TheRecordNumber", TheRecordNumber.get());
}

namespace {
constexpr const char* kDateFormat = "yyyy/MM/dd HH:mm:ss";
}  // namespace

std::string GlobalValue::DateText(DateTime t) {
  return t.ToString(kDateFormat);
}

bool GlobalValue::ParseDate(const std::string& text, DateTime& out) {
  std::optional<DateTime> parsed = DateTime::Parse(text, kDateFormat);
  // On failure out keeps its former value.
  if (!parsed) return false;
  out = *parsed;
  return true;
}

namespace {
void ReadTime(const std::string& key, Static<DateTime>& value, const std::string& readText,
              void (*refresh)()) {
  std::string text = PlayerPrefs::GetString(key, "");
  if (text.empty()) {
    // With nothing stored, the time becomes this moment yesterday. It must be assigned before
    // refresh runs, because refresh takes no argument and stores what the static holds.
    value = DateTime::Now().AddDays(-1);
    refresh();
    return;
  }
  DateTime parsed;
  if (!GlobalValue::ParseDate(text, parsed)) {
    Debug::Log("bug");
    // Unreadable text leaves both the static and the stored text as they were.
    return;
  }
  value = parsed;
  Debug::Log(readText + GlobalValue::DateText(parsed));
}
}  // namespace

void GlobalValue::ReadLastChoujiangTime() {
  ReadTime("LastChoujiangTime", LastChoujiangTime, "读取上次抽奖时间：", &RefreshLastChoujiangTime);
}

void GlobalValue::RefreshLastChoujiangTime() {
  std::string text = DateText(LastChoujiangTime.get());
  Debug::Log("保存抽奖时间：" + text);
  PlayerPrefs::SetString("LastChoujiangTime", text);
}

void GlobalValue::ReadLastAutoOpenChoujiangTime() {
  ReadTime("LastAutoOpenChoujiangTime", LastAutoOpenChoujiangTime, "读取上次自动打开转盘时间：",
           &RefreshLastAutoOpenChoujiangTime);
}

void GlobalValue::RefreshLastAutoOpenChoujiangTime() {
  PlayerPrefs::SetString("LastAutoOpenChoujiangTime", DateText(LastAutoOpenChoujiangTime.get()));
}

}  // namespace launcher
