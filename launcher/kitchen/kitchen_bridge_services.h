#pragma once

namespace launcher {

// Answers the kitchen game's services (kitchen/frame/kitchen_services.h) with this game's reward
// router. The game's scene list installs them; so do tests that play the game without it.
void InstallKitchenServices();

}  // namespace launcher
