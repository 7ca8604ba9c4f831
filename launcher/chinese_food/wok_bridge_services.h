#pragma once

namespace launcher {

// Answers the Chinese-food frame's services (chinese_food/frame/wok_services.h) with this game's
// reward router and host bridge. The game's scene list installs them; so do tests that play the
// frame without it.
void InstallWokServices();

}  // namespace launcher
