// Scene data of the splash screens and the arcade box's way-out loader. Each carries its
// game's bridge on the main camera, so that host answers arriving during the wait are taken.
#include "kitchen/scenes/kept_objects.h"
#include "launcher/intro_loading.h"
#include "launcher/scenes/scene_kit.h"
#include "launcher/service_chef.h"
#include "launcher/service_crust.h"
#include "launcher/service_hop.h"
#include "launcher/service_wok.h"
#include "launcher/splash_scene.h"
#include "launcher/splash_scene_oven.h"
#include "launcher/splash_scene_wok.h"
#include "pizza/scenes/kept_objects.h"

namespace launcher {

namespace {

void Backdrop(const char* title, Color color) {
  SceneObject* canvas = SceneKit::ScreenCanvas();
  SceneKit::Picture("Background", canvas, {0, 0}, {1080, 1920}, color);
  SceneKit::Label("Title", canvas, {0, 0}, {900, 160}, title, 96);
}

void BuildSplash() {
  SceneKit::MainCamera()->AddComponent<Service_crust>();
  Backdrop("Pizza", Color(0.85f, 0.25f, 0.2f, 1));
  pizza::BuildKeptObjects();
  SceneObject::Create("SplashScene_oven")->AddComponent<SplashScene_oven>();
}

void BuildSplashChef() {
  SceneKit::MainCamera()->AddComponent<Service_chef>();
  Backdrop("Kitchen", Color(0.95f, 0.6f, 0.2f, 1));
  kitchen::BuildKeptObjects();
  SceneObject::Create("SplashScene")->AddComponent<SplashScene>();
}

void BuildSplashWok() {
  SceneKit::MainCamera()->AddComponent<Service_wok>();
  Backdrop("Chinese food", Color(0.95f, 0.8f, 0.2f, 1));
  SceneObject::Create("SplashScene_wok")->AddComponent<SplashScene_wok>();
}

void BuildIntroLoading() {
  SceneKit::MainCamera()->AddComponent<Service_hop>();
  Backdrop("Loading", Color(0.25f, 0.45f, 0.85f, 1));
  SceneObject::Create("IntroLoading")->AddComponent<IntroLoading>();
}

}  // namespace

GB_SCENE("Splash", 12, &BuildSplash);
GB_SCENE("Splash_chef", 13, &BuildSplashChef);
GB_SCENE("Splash_wok", 14, &BuildSplashWok);
GB_SCENE("IntroLoading", 15, &BuildIntroLoading);

}  // namespace launcher
