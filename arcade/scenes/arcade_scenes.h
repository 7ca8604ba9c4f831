#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_registry.h"
#include "engine/math/color.h"

namespace gb {
class SceneObject;
class Sprite;
}  // namespace gb

namespace arcade {

// The arcade box's scene list: every scene's name, build index and builder (docs/scenes.md lists
// them all). A new scene: its builder below (in its own .cpp of this folder) and one line in
// RegisterScenes.
void RegisterScenes(gb::SceneRegistry& scenes);

// The builders, by the file that holds them.
// main_menu_scene.cpp
void BuildMainMenu();
// box_game_scenes.cpp
void BuildStartHop();
void BuildHome2();
void BuildGame4();
// knife/scenes/game2_scene.cpp
void BuildGame2();
// The templates the knife play makes its logs ("Log1" ... "Log50", "Boss1" ... "Boss3"),
// default knife ("Knife"), apples ("Apple") and effects from.
void RegisterKnifePlayTemplates(gb::SceneRegistry& scenes);
// A knife template under `parent` that can be thrown: its picture (point up; the colliders
// follow its size), tinted (the default knife, and the shop's skins).
gb::SceneObject* KnifeTemplate(const std::string& name, gb::SceneObject* parent,
                               std::shared_ptr<gb::Sprite> sprite, gb::Color tint);
// hop/scenes/hophop_scene.cpp
void BuildHopHop();
// pole_bridge/scenes/game3_scene.cpp
void BuildGame3();
// stack/scenes/game5_scene.cpp: the stacking game and its ring template
// ("PerfectPlacementEffect").
void BuildGame5();
void RegisterStackTemplates(gb::SceneRegistry& scenes);
// The box's queued toast ("Toast" with "Background" and "Message") on `canvas`.
void Toast(gb::SceneObject* canvas);
// knife_scene_parts.cpp: what the knife game's two scenes share (the kept "GeneralFunction"
// with the shop, "Sound2Manager", the scene's controller, "SettingUI", the toast), and the
// knife game's templates ("GameMaster", "ShopItem", "KnifeSkin0".."KnifeSkin7").
enum class KnifeScene { Home, Game };
void BuildKnifeParts(KnifeScene scene);
void RegisterKnifeTemplates(gb::SceneRegistry& scenes);

}  // namespace arcade
