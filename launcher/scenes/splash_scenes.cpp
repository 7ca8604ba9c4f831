// Scene data of the splash screens and the arcade box's way-out loader. Each carries its
// game's bridge on the main camera, so that host answers arriving during the wait are taken.
#include "launcher/scenes/launcher_scenes.h"

#include "engine/kit/scene_kit.h"
#include "kitchen/scenes/kept_objects.h"
#include "launcher/arcade/service_hop.h"
#include "launcher/chinese_food/service_wok.h"
#include "launcher/chinese_food/splash_scene_wok.h"
#include "launcher/kitchen/service_chef.h"
#include "launcher/pizza/service_crust.h"
#include "launcher/pizza/splash_scene_oven.h"
#include "launcher/shell/intro_loading.h"
#include "launcher/shell/splash_scene.h"
#include "pizza/scenes/kept_objects.h"

namespace launcher {

using namespace gb;

namespace {

void Backdrop(const char* title, Color color) {
  SceneObject* canvas = gb::kit::ScreenCanvas();
  gb::kit::Picture("Background", canvas, {0, 0}, {1080, 1920}, color);
  gb::kit::Label("Title", canvas, {0, 0}, {900, 160}, title, 96);
}

}  // namespace

void BuildSplash() {
  gb::kit::MainCamera()->AddComponent<Service_crust>();
  Backdrop("Pizza", Color(0.85f, 0.25f, 0.2f, 1));
  pizza::BuildKeptObjects();
  SceneObject::Create("SplashScene_oven")->AddComponent<SplashScene_oven>();
}

void BuildSplashChef() {
  gb::kit::MainCamera()->AddComponent<Service_chef>();
  Backdrop("Kitchen", Color(0.95f, 0.6f, 0.2f, 1));
  kitchen::BuildKeptObjects();
  SceneObject::Create("SplashScene")->AddComponent<SplashScene>();
}

void BuildSplashWok() {
  gb::kit::MainCamera()->AddComponent<Service_wok>();
  Backdrop("Chinese food", Color(0.95f, 0.8f, 0.2f, 1));
  SceneObject::Create("SplashScene_wok")->AddComponent<SplashScene_wok>();
}

void BuildIntroLoading() {
  gb::kit::MainCamera()->AddComponent<Service_hop>();
  Backdrop("Loading", Color(0.25f, 0.45f, 0.85f, 1));
  SceneObject::Create("IntroLoading")->AddComponent<IntroLoading>();
}

}  // namespace launcher
