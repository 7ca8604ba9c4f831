/*
 * Checks which slots the built-in shader names yield, then follows textures through setting,
 * copying and a change of shader. The second test depends on the order of its steps: it checks
 * that no error was logged before it makes the read that logs one.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

struct ShaderCase {
  const char* shader;
  bool mainTex, maskTex, alphaTex;
};

TEST(MaterialTest, EachShaderDeclaresItsSlots) {
  const ShaderCase cases[] = {
      {"Standard", true, false, false},        {"Unlit/Texture", true, false, false},
      {"UI/Default", true, false, true},       {"CanvasDefault", true, false, false},
      {"CanvasWithAlpha", true, false, false}, {"CanvasWithMask", true, true, false},
  };
  for (const ShaderCase& c : cases) {
    // Names the shader in a failure message, since the cases share the same expectation lines.
    SCOPED_TRACE(c.shader);
    Material m(c.shader);
    EXPECT_EQ(m.shaderName(), c.shader);
    EXPECT_EQ(m.name, c.shader);
    EXPECT_EQ(m.HasProperty("_MainTex"), c.mainTex);
    EXPECT_EQ(m.HasProperty("_MaskTex"), c.maskTex);
    EXPECT_EQ(m.HasProperty("_AlphaTex"), c.alphaTex);
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_Other"));
  }
}

TEST(MaterialTest, SlotsHoldTexturesOnlyWhereTheShaderHasThem) {
  testing::TestApp app;
  app.Start();
  auto picture = std::make_shared<Texture2D>(4, 4);
  auto mask = std::make_shared<Texture2D>(4, 4, TextureFormat::Alpha8);
  Material canvas("CanvasWithAlpha");
  canvas.SetMainTexture(picture);
  canvas.SetTexture("_MaskTex", mask);  // not a slot of this shader: kept nowhere
  EXPECT_EQ(canvas.mainTexture(), picture);
  // Has to run before the GetTexture below, which logs this very text; SetTexture drops the mask
  // without a word.
  EXPECT_FALSE(app.Logged("doesn't have a texture property"));
  EXPECT_EQ(canvas.GetTexture("_MaskTex"), nullptr);
  EXPECT_TRUE(app.Logged(
      "Material 'CanvasWithAlpha' with Shader 'CanvasWithAlpha' doesn't have a texture property "
      "'_MaskTex'"));
  EXPECT_EQ(canvas.TextureIn("_MaskTex"), nullptr);

  // A copy has its own slots; a new shader keeps the slots both have.
  Material copy(canvas);
  // The copy starts with "_MainTex" alone. The switch adds an empty "_MaskTex", so the mask can be
  // set only after it.
  copy.SetShader("CanvasWithMask");
  copy.SetTexture("_MaskTex", mask);
  EXPECT_EQ(copy.mainTexture(), picture);
  EXPECT_EQ(copy.GetTexture("_MaskTex"), mask);
  // Slots are copied by value, so the slot added to the copy does not appear in the original.
  EXPECT_FALSE(canvas.HasProperty("_MaskTex"));
  EXPECT_EQ((std::vector<std::string>{"_MainTex", "_MaskTex"}), copy.GetTexturePropertyNames());

  Material odd("NoSuchShader");
  EXPECT_TRUE(app.Logged("Shader 'NoSuchShader' is not a built-in shader"));
  // The unknown name gets the slots of "Standard", hence a main texture but no mask.
  EXPECT_TRUE(odd.HasProperty("_MainTex"));
  EXPECT_FALSE(odd.HasProperty("_MaskTex"));
}

}  // namespace
}  // namespace gb
