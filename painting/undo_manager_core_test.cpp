// Undo by replay and redo, on the sample paint screen and on canvases made for a test.
#include "painting/undo_manager_core.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture_2d.h"
#include "painting/daub_canvas_wok.h"
#include "painting/paint_undo_manager_wok.h"
#include "painting/testing/bare_canvas.h"
#include "painting/testing/demo_app.h"

namespace DaubCanvas {
namespace {

using gb::Color32;
using gb::Vector2;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kOrange{255, 128, 0, 255};
constexpr Color32 kGreen{0, 160, 0, 255};

// Where the step logs of undo and redo came in the log, in order.
std::vector<std::string> StepLogs(testing::DemoApp& d) {
  std::vector<std::string> out;
  for (const auto& line : d.app().engine().log().lines()) {
    for (const char* t : {"UNDO STEP EXEC", "Redo STEP EXEC", "DEF MODE", "DEF-R MODE"})
      if (line.text == t) out.push_back(t);
  }
  return out;
}

TEST(UndoManagerTest, UndoOfTheOnlyStepRestoresTheBasePictureInOneUpload) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  std::vector<uint8_t> base = d.canvas().pixels;
  d.Stroke({{300, 300}, {305, 300}});
  ASSERT_NE(d.canvas().pixels, base);
  uint64_t uploads = d.canvas().tex->updateCount();
  ASSERT_TRUE(d.Press("DoUndo"));
  EXPECT_EQ(d.canvas().pixels, base);
  EXPECT_EQ(d.canvas().tex->updateCount(), uploads + 1);
  EXPECT_EQ(d.Shown(300, 300), kWhite);
  EXPECT_EQ(d.undo().stepCount(), 0);
  EXPECT_EQ(d.undo().redoStepCount(), 1);
}

// Undo, a new stroke, redo: the undone stroke comes back over the new one, after it in the
// steps: A, C, B.
TEST(UndoManagerTest, ARedoAfterANewStrokeDrawsTheUndoneStrokeOverIt) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  d.Stroke({{200, 200}, {205, 200}});
  std::shared_ptr<UStep> a = d.undo().steps->back();
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType2"));
  d.Stroke({{300, 300}, {305, 300}});
  std::shared_ptr<UStep> b = d.undo().steps->back();
  ASSERT_TRUE(d.Press("DoUndo"));
  EXPECT_EQ(d.Shown(300, 300), kWhite);
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType3"));
  d.Stroke({{300, 300}, {305, 300}});
  std::shared_ptr<UStep> c = d.undo().steps->back();
  EXPECT_EQ(d.Shown(300, 300), kGreen);
  ASSERT_TRUE(d.Press("DoRedo"));
  EXPECT_EQ(d.Shown(300, 300), kOrange);
  EXPECT_EQ(d.Shown(200, 200), kBlue);
  ASSERT_EQ(d.undo().stepCount(), 3);
  EXPECT_EQ(d.undo().steps->at(0), a);
  EXPECT_EQ(d.undo().steps->at(1), c);
  EXPECT_EQ(d.undo().steps->at(2), b);
  std::vector<std::string> want = {"UNDO STEP EXEC", "DEF MODE", "Redo STEP EXEC"};
  EXPECT_EQ(StepLogs(d), want);
}

TEST(UndoManagerTest, RedoBringsBackTheMostRecentlyUndoneStepFirst) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  d.Stroke({{200, 200}, {205, 200}});
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType2"));
  d.Stroke({{300, 300}, {305, 300}});
  ASSERT_TRUE(d.Press("DoUndo"));
  ASSERT_TRUE(d.Press("DoUndo"));
  EXPECT_EQ(d.Shown(200, 200), kWhite);
  ASSERT_TRUE(d.Press("DoRedo"));
  EXPECT_EQ(d.Shown(200, 200), kBlue);
  EXPECT_EQ(d.Shown(300, 300), kWhite);
  std::vector<std::string> want = {"UNDO STEP EXEC", "DEF MODE", "Redo STEP EXEC", "DEF-R MODE"};
  EXPECT_EQ(StepLogs(d), want);
  ASSERT_TRUE(d.Press("DoRedo"));
  EXPECT_EQ(d.Shown(300, 300), kOrange);
}

// Each kind of stroke drawn with small moves is drawn again the same way by the replay: undoing a
// last stroke gives back the picture as it was before it.
TEST(UndoManagerTest, TheReplayDrawsEachKindOfStrokeAsItWasDrawn) {
  const char* presets[] = {"SetUpBitmapBrushType1", "SetUpBitmapBrushType2",
                           "SetUpBitmapBrushType3", "SetUpVectorBrushType",
                           "SetUpVectorBrushType2", "SetUppFlooodFillBrush"};
  for (const char* preset : presets) {
    SCOPED_TRACE(preset);
    testing::DemoApp d;
    ASSERT_TRUE(d.Press(preset));
    d.Stroke({{300, 500}, {310, 505}, {320, 510}});
    // A second stroke of the same kind, and a different one on top, then an eraser.
    d.Stroke({{600, 600}, {605, 600}});
    ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
    d.canvas().brushMode = BrushProperties::Clear;
    d.Stroke({{310, 505}, {315, 505}});
    std::vector<uint8_t> before = d.canvas().pixels;
    ASSERT_TRUE(d.Press("SetUpVectorBrushType"));
    d.Stroke({{700, 300}, {705, 300}});
    ASSERT_TRUE(d.Press("DoUndo"));
    EXPECT_TRUE(d.canvas().pixels == before);
    EXPECT_EQ(d.Shown(312, 505), kWhite);  // erased, and still erased
  }
}

// A step's replay by its type and brush mode, drawn straight onto a canvas made for the test.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Start();
    gb::SceneObject* o = gb::SceneObject::Create("Canvas");
    canvas_ = o->AddComponent<DaubCanvas_wok>();
    canvas_->texWidth = canvas_->texHeight = 32;
    canvas_->pixels = testing::Picture(32, 32, kWhite);
    canvas_->undoPixels = canvas_->pixels;
    canvas_->useAdditiveColors = false;
    undo_ = o->AddComponent<PaintUndoManager_wok>();
  }
  std::shared_ptr<UStep> Step(int type, BrushProperties mode, std::vector<Vector2> at) {
    auto s = std::make_shared<UStep>();
    s->SetStepPropertiesFromEngine(*canvas_);
    s->type = type;
    s->brushMode = mode;
    s->drawCoordinates = std::move(at);
    return s;
  }
  Color32 At(int x, int y) { return testing::TexelOf(canvas_->pixels, 32, x, y); }
  // Adds the step and a last empty one, whose undo replays the step.
  void Replay(std::shared_ptr<UStep> s) {
    undo_->AddStep(std::move(s));
    undo_->AddStep(std::make_shared<UStep>());
    undo_->UndoLastStep();
  }
  gb::testing::TestApp app_;
  DaubCanvas_wok* canvas_ = nullptr;
  PaintUndoManager_wok* undo_ = nullptr;
};

// Vector steps are drawn again with the stamp the pointer drew: by the draw mode, the brush mode
// and the shape.
TEST_F(TableTest, VectorStepsReplayWithTheStampOfTheirModes) {
  canvas_->drawMode = DrawMode::Default;
  canvas_->brushSize = 2;
  canvas_->paintColor = {0, 0, 255, 255};
  Replay(Step(VectorStroke, BrushProperties::Default, {{10, 10}}));
  EXPECT_EQ(At(11, 11), kBlue);
  canvas_->pixels = canvas_->undoPixels;
  undo_->ClearSteps();
  Replay(Step(VectorStroke, BrushProperties::Simple, {{10, 10}}));
  EXPECT_EQ(At(10, 10), kWhite);
  undo_->ClearSteps();
  auto rect = Step(VectorStroke, BrushProperties::Default, {{20, 20}});
  rect->vectorBrushType = VectorBrush::Rectangular;
  rect->brushWidth = 6;
  rect->brushHeight = 2;
  Replay(rect);
  EXPECT_EQ(At(17, 19), kBlue);
  EXPECT_EQ(At(20, 21), kWhite);
  // With a pattern: discs in the default mode whatever the shape, the shape in the pattern mode.
  undo_->ClearSteps();
  canvas_->pixels = canvas_->undoPixels;
  auto orange = std::make_shared<gb::Texture2D>(1, 1);
  orange->SetPixels32({kOrange});
  orange->Apply();
  auto disc = Step(VectorStroke, BrushProperties::Pattern, {{10, 10}});
  disc->vectorBrushType = VectorBrush::Rectangular;
  disc->brushWidth = 12;
  disc->patternTexture = orange;
  Replay(disc);
  EXPECT_EQ(At(11, 11), kOrange);
  EXPECT_EQ(At(15, 10), kWhite);
  auto patternRect = Step(VectorStroke, BrushProperties::Pattern, {{10, 25}});
  patternRect->drawMode = DrawMode::Pattern;
  patternRect->vectorBrushType = VectorBrush::Rectangular;
  patternRect->brushWidth = 12;
  patternRect->brushHeight = 2;
  patternRect->patternTexture = orange;
  Replay(patternRect);
  EXPECT_EQ(At(15, 25), kOrange);
  // Unknown types draw nothing.
  undo_->ClearSteps();
  canvas_->pixels = canvas_->undoPixels;
  Replay(Step(7, BrushProperties::Default, {{10, 10}}));
  Replay(Step(StampStroke, BrushProperties::Default, {{10, 10}}));
  EXPECT_EQ(canvas_->pixels, canvas_->undoPixels);
}

// A fill step takes the threshold in force at the undo, which steps do not keep.
TEST_F(TableTest, AFillStepReplaysWithTheThresholdInForceAtTheUndo) {
  for (int x = 0; x < 32; ++x) canvas_->pixels[(x + 16 * 32) * 4 + 1] = 200;  // a pale row
  canvas_->undoPixels = canvas_->pixels;
  canvas_->useThreshold = true;
  canvas_->paintThreshold = 10;
  canvas_->paintColor = {0, 0, 255, 255};
  auto fill = Step(FloodFillStep, BrushProperties::Default, {{5, 5}});
  canvas_->paintThreshold = 100;
  Replay(fill);
  EXPECT_EQ(At(5, 5), kBlue);
  EXPECT_EQ(At(5, 20), kBlue);  // across the pale row: 55 is within 100
}

// The three kinds of line replay: a plain line (its edge is not drawn again), a pattern line,
// and a pattern line with an edge whose core follows one point behind.
TEST_F(TableTest, LineStepsReplayByTheirEdgeAndPattern) {
  canvas_->texWidth = canvas_->texHeight = 64;
  canvas_->pixels = canvas_->undoPixels = testing::Picture(64, 64, kWhite);
  auto at = [this](int x, int y) { return testing::TexelOf(canvas_->pixels, 64, x, y); };
  auto pattern = std::make_shared<gb::Texture2D>(2, 2);
  pattern->SetPixels32(std::vector<Color32>(4, kGreen));
  pattern->Apply();
  auto edge = std::make_shared<gb::Texture2D>(2, 2);
  edge->SetPixels32(std::vector<Color32>(4, kOrange));
  edge->Apply();

  canvas_->SetLineBrush(3, 2, gb::Color::blue(), nullptr, edge);
  auto plain = Step(LineStroke, BrushProperties::Default, {{10, 10}, {30, 10}});
  Replay(plain);
  EXPECT_EQ(at(10, 10), kBlue);
  EXPECT_EQ(at(20, 12), kBlue);   // the core, 2 x 3 wide
  EXPECT_EQ(at(20, 14), kWhite);  // no edge

  undo_->ClearSteps();
  canvas_->pixels = canvas_->undoPixels;
  canvas_->SetLineBrush(3, 0, gb::Color::blue(), pattern, nullptr);
  Replay(Step(LineStroke, BrushProperties::Default, {{10, 10}, {30, 10}}));
  EXPECT_EQ(at(20, 11), kGreen);
  EXPECT_EQ(at(30, 10), kGreen);

  undo_->ClearSteps();
  canvas_->pixels = canvas_->undoPixels;
  canvas_->SetLineBrush(3, 2, gb::Color::blue(), pattern, edge);
  Replay(Step(LineStroke, BrushProperties::Default, {{10, 10}, {30, 10}, {50, 10}}));
  EXPECT_EQ(at(20, 10), kGreen);   // the core of the first segment
  EXPECT_EQ(at(20, 14), kOrange);  // its edge
  EXPECT_EQ(at(40, 10), kOrange);  // the last segment gets only its edge
  EXPECT_EQ(at(50, 10), kOrange);
}

// After a replay the live brush and pattern images are read again: a stroke after the undo is
// drawn with the brush chosen before it, not with the one the replay read last.
TEST(UndoManagerTest, AfterAnUndoTheLiveBrushAndPatternArePaintedWith) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType3"));
  d.Stroke({{200, 200}, {205, 200}});
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType2"));
  d.Stroke({{300, 300}, {305, 300}});
  ASSERT_TRUE(d.Press("DoUndo"));  // replays the green pattern stroke
  d.Stroke({{500, 500}, {505, 500}});
  EXPECT_EQ(d.Shown(500, 500), kOrange);
  // The rectangle brush keeps its own size, not its image's.
  ASSERT_TRUE(d.Press("SetUpVectorBrushType"));
  d.Stroke({{700, 700}, {705, 700}});
  ASSERT_TRUE(d.Press("DoUndo"));
  EXPECT_EQ(d.canvas().customBrushWidth, 128);
  EXPECT_EQ(d.canvas().customBrushHeight, 32);
}

// A line step is replayed with its own core pattern, not with the pattern read last.
TEST(UndoManagerTest, ALineStepReplaysWithItsOwnPattern) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("DrawLine3"));
  d.Stroke({{200, 200}, {215, 200}, {230, 200}});
  EXPECT_EQ(d.Shown(215, 200), kOrange);
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType3"));
  d.Stroke({{600, 600}, {605, 600}});
  ASSERT_TRUE(d.Press("DoUndo"));
  EXPECT_EQ(d.Shown(215, 200), kOrange);
}

// A two-finger line is replayed finger by finger, never joined across the fingers, and so also
// after multi-touch has been switched off again.
TEST(UndoManagerTest, AMultiTouchLineIsReplayedPerFinger) {
  for (bool stillMultiTouch : {true, false}) {
    SCOPED_TRACE(stillMultiTouch);
    testing::DemoApp d;
    ASSERT_TRUE(d.Press("ToogleMultitouch"));
    ASSERT_TRUE(d.Press("DrawLine2"));
    gb::InputState& input = d.app().engine().input();
    input.PointerDown(d.ScreenOf(200, 200), 0);
    input.PointerDown(d.ScreenOf(600, 600), 1);
    d.app().Frames(1);
    for (float dx : {30.0f, 60.0f}) {
      input.PointerMove(d.ScreenOf(200 + dx, 200), 0);
      input.PointerMove(d.ScreenOf(600 + dx, 600), 1);
      d.app().Frames(1);
    }
    input.PointerUp(d.ScreenOf(260, 200), 0);
    input.PointerUp(d.ScreenOf(660, 600), 1);
    d.app().Frames(2);
    ASSERT_EQ(d.undo().stepCount(), 1);
    std::vector<uint8_t> lines = d.canvas().pixels;
    ASSERT_EQ(d.Shown(230, 200), Color32(255, 0, 0, 255));
    ASSERT_EQ(d.Shown(630, 600), Color32(255, 0, 0, 255));

    if (!stillMultiTouch) {
      ASSERT_TRUE(d.Press("ToogleMultitouch"));
    }
    ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
    d.Stroke({{800, 200}, {805, 200}});
    ASSERT_TRUE(d.Press("DoUndo"));
    EXPECT_EQ(d.app().LogCount("DRAW MULTI TOUCH LINE UNDO MANAGER!"), 1);
    EXPECT_EQ(d.Shown(230, 200), Color32(255, 0, 0, 255));
    EXPECT_EQ(d.Shown(630, 600), Color32(255, 0, 0, 255));
    EXPECT_EQ(d.Shown(430, 400), kWhite);  // between the end of one finger and the other's start
    EXPECT_EQ(d.Shown(800, 200), kWhite);
    EXPECT_TRUE(d.canvas().pixels == lines);
  }
}

// Strokes with a lock area are replayed inside the lock area they built, so an undo keeps
// earlier strokes made in other areas.
TEST(UndoManagerTest, LockAreaStrokesAreReplayedInsideTheirOwnLockArea) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  ASSERT_TRUE(d.Press("ToogleLockMask"));
  d.Stroke({{400, 400}, {405, 400}});  // inside the mask's square
  d.Stroke({{100, 100}, {105, 100}});  // outside it
  std::vector<uint8_t> live = d.canvas().lockMaskPixels;
  d.Stroke({{120, 900}, {125, 900}});
  ASSERT_TRUE(d.Press("DoUndo"));
  EXPECT_EQ(d.Shown(400, 400), kBlue);
  EXPECT_EQ(d.Shown(100, 100), kBlue);
  EXPECT_EQ(d.Shown(120, 900), kWhite);
  // The live lock area is the one of the last press.
  EXPECT_EQ(d.canvas().lockMaskPixels, live);
}

TEST(UndoManagerTest, UndoAndRedoWaitForStepsAndAFittingBaseCopy) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  ASSERT_TRUE(d.Press("DoUndo"));
  ASSERT_TRUE(d.Press("DoRedo"));
  d.Stroke({{300, 300}, {305, 300}});
  ASSERT_TRUE(d.Press("DoReset"));
  ASSERT_TRUE(d.Press("DoUndo"));
  EXPECT_EQ(d.undo().redoStepCount(), 0);
  d.Stroke({{300, 300}, {305, 300}});
  d.canvas().undoPixels.resize(16);  // a base copy of another picture
  ASSERT_TRUE(d.Press("DoUndo"));
  EXPECT_EQ(d.undo().stepCount(), 1);
  EXPECT_EQ(d.Shown(300, 300), kBlue);
}

TEST(UndoManagerTest, TheManagerReportsWhatItCannotDo) {
  gb::testing::TestApp app;
  app.Start();
  gb::SceneObject::Create("Alone")->AddComponent<PaintUndoManager_wok>();
  EXPECT_TRUE(app.Logged("DCV: PaintUndoManger Cant find paint engine!"));

  gb::SceneObject* o = gb::SceneObject::Create("Canvas");
  auto* canvas = o->AddComponent<DaubCanvas_wok>();
  auto* undo = o->AddComponent<PaintUndoManager_wok>();
  EXPECT_EQ(undo->paintEngine.get(), canvas);
  EXPECT_EQ(canvas->undoController.get(), undo);
  undo->AddStep(nullptr);
  EXPECT_TRUE(app.Logged("DCV: ERROR IN ADDING NEW STEP!"));
  undo->stackDepth = 1;
  undo->AddStep(std::make_shared<UStep>());
  undo->redoSteps->push_back(std::make_shared<UStep>());
  undo->AddStep(std::make_shared<UStep>());
  EXPECT_TRUE(undo->stackFull);
  EXPECT_TRUE(app.Logged("DCV: StackFull"));
  EXPECT_EQ(undo->stepCount(), 1);
  EXPECT_EQ(undo->redoStepCount(), 1);
  undo->ClearSteps();
  EXPECT_FALSE(undo->stackFull);
  EXPECT_EQ(undo->redoStepCount(), 0);
}

}  // namespace
}  // namespace DaubCanvas
