#include "chinese_food/frame/painting_hooks.h"

#include <gtest/gtest.h>

#include <memory>

#include "chinese_food/frame/tutorial.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"
#include "painting/daub_canvas_wok.h"

namespace wok {
namespace {

void BuildPaintingScene() {
  gb::SceneObject::Create("Tutorial")->AddComponent<Tutorial>();
  gb::SceneObject::Create("Canvas")->AddComponent<DaubCanvas::DaubCanvas_wok>();
}

// A painted picture that is uploaded stops the scene's tutorial pointer; an upload without a
// change, or a scene without a pointer, leaves things alone.
TEST(PaintingHooksTest, AnUploadOfAPaintedPictureStopsTheTutorialPointer) {
  gb::SceneRegistry scenes;
  scenes.Register("Painting", 0, &BuildPaintingScene);
  gb::testing::TestApp app(&scenes);
  app.Start();
  InstallPaintingHooks();
  Tutorial& tutorial = *Tutorial::Instance.get();
  auto* canvas = app.engine().Find("Canvas")->GetComponent<DaubCanvas::DaubCanvas_wok>();
  canvas->SetDrawingTexture(std::make_shared<gb::Texture2D>(4, 4));
  tutorial.bActive = true;
  tutorial.lastTutorial = "hint";
  canvas->UpdateTexture();
  EXPECT_TRUE(tutorial.bActive);
  canvas->textureNeedsUpdate = true;
  canvas->UpdateTexture();
  EXPECT_FALSE(tutorial.bActive);
  EXPECT_EQ(tutorial.lastTutorial, "");

  app.engine().Destroy(app.engine().Find("Tutorial"));
  app.Frames(1);
  canvas->textureNeedsUpdate = true;
  canvas->UpdateTexture();  // no pointer: skipped
  EXPECT_FALSE(canvas->textureNeedsUpdate);
  DaubCanvas::DaubCanvas_wok::SetAfterUploadHook(nullptr);
}

}  // namespace
}  // namespace wok
