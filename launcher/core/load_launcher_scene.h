#pragma once

#include <string>
#include <vector>

namespace launcher {

// The last step of every way back to the launcher: the stored layout picks the scene.
// 2 opens "MainUI2"; every other value opens "MainUI" (1, the stored default; anything else is
// logged), so that a strange host answer cannot strand the player.
std::string LauncherSceneName();
// Requests the launcher scene; false when the load could not be requested.
bool LoadLauncherScene();
// Leaving a game: requests the launcher scene and, only when that load is under way, destroys
// the game's kept objects by their names (each one that exists, at once).
bool LeaveGameForLauncher(const std::vector<std::string>& keptObjects);

}  // namespace launcher
