#pragma once

namespace wok {

// What the game adds to its painting canvases (DaubCanvas_wok): every upload of a painted
// picture stops the tutorial pointer of the scene, when it has one. The scene list installs it.
void InstallPaintingHooks();

}  // namespace wok
