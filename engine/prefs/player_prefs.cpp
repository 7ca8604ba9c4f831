/*
 * Forwards each static preference call to the store of the engine that is current at that moment.
 * The engine is looked up anew per call, so no store reference is kept between calls.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/core/internal/engine.h"

namespace gb {

namespace {
PreferenceStore& S() {
  // Shared by calls made while no engine is current.
  static PreferenceStore none;
  Engine* e = Engine::current();
  return e ? e->prefs() : none;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { S().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { S().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { S().SetString(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int d) { return S().GetInt(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return S().GetFloat(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return S().GetString(key, d); }
bool PlayerPrefs::HasKey(const std::string& key) { return S().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { S().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { S().DeleteAll(); }
// The store's bool result is dropped, so callers don't learn here whether saving worked.
void PlayerPrefs::Save() { S().Save(); }

}  // namespace gb
