// The pizza copy's undo: snapshots every tenth step in the data folder, undo from the newest
// usable one, the sauce signal, and snapshots that cannot be used.
#include "painting/paint_undo_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_folder.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"
#include "painting/daub_canvas.h"

namespace DaubCanvas {
namespace {

using gb::Color32;

// The side of the square test picture in texels: a whole picture is 32 * 32 * 4 = 4096 bytes, the
// length the snapshot cases below are measured against.
constexpr int kSize = 32;

// Lives outside the fixture because the free function CountStroke updates it; SetUp zeroes it for
// each test.
int committed = 0;
void CountStroke() {
  ++committed;
}

// Puts a canvas and its undo manager on one object, with a small white picture and a one-texel red
// brush. Tests paint through Stroke and compare the canvas with Reference, which draws the same
// strokes without the undo manager.
struct SauceUndo : ::testing::Test {
  gb::testing::TestApp app;
  DaubCanvas* canvas = nullptr;
  PaintUndoManager* undo = nullptr;
  std::vector<uint8_t> base;

  void SetUp() override {
    app.Start();
    gb::SceneObject* o = gb::SceneObject::Create("CanvasMachine");
    auto mesh = std::make_shared<gb::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    o->AddComponent<gb::MeshFilter>()->sharedMesh = mesh;
    o->AddComponent<gb::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<gb::Material>("CanvasDefault"));
    canvas = o->AddComponent<DaubCanvas>();
    undo = o->AddComponent<PaintUndoManager>();
    auto picture = std::make_shared<gb::Texture2D>(kSize, kSize);
    picture->SetPixels32(std::vector<Color32>(kSize * kSize, Color32(255, 255, 255, 255)));
    picture->Apply();
    ASSERT_TRUE(canvas->SetDrawingTexture(picture));
    canvas->drawMode = DrawMode::Default;
    canvas->SetVectorBrush(VectorBrush::Rectangular, 1, 1, gb::Color::red(), nullptr, false, true,
                           false, false);
    // Taken once the drawing texture is set and before the first stroke, so it is the picture that
    // a full replay starts from.
    base = canvas->pixels;
    committed = 0;
    PaintUndoManager::SetStrokeCommittedHook(&CountStroke);
  }
  // The hook is static and outlives the fixture, so it is cleared here or strokes in later tests
  // would still be counted.
  void TearDown() override { PaintUndoManager::SetStrokeCommittedHook(nullptr); }

  // Stroke k: one stamp at its own texel, committed as a step.
  static gb::Vector2 At(int k) {
    // Sixteen strokes to a row, two texels apart: stroke 1 lands on (2, 4), stroke 15 on (30, 4),
    // stroke 16 on (0, 6). No two strokes used here share a texel, so a lost or extra stroke shows
    // up in the picture.
    return {static_cast<float>(2 * (k % 16)), static_cast<float>(4 + 2 * (k / 16))};
  }
  // The stamp comes before AddStep, so the snapshot written with a tenth step already holds that
  // step's stroke.
  void Stroke(int k) {
    canvas->StampByDrawMode(At(k), false, false);
    auto step = std::make_shared<UStep>();
    step->SetStepPropertiesFromEngine(*canvas);
    step->type = VectorStroke;
    step->drawCoordinates = {At(k)};
    undo->AddStep(step);
  }
  void Strokes(int count) {
    for (int k = 1; k <= count; ++k) Stroke(k);
  }
  // The picture of strokes 1 to `count` drawn on the base picture.
  std::vector<uint8_t> Reference(int count) {
    // Draws on the live canvas with its current brush, then puts the pixels back, so it can be
    // called inside an expectation that also reads canvas->pixels.
    std::vector<uint8_t> now = canvas->pixels;
    canvas->pixels = base;
    for (int k = 1; k <= count; ++k) canvas->StampByDrawMode(At(k), false, false);
    std::vector<uint8_t> out = canvas->pixels;
    canvas->pixels = now;
    return out;
  }
  static bool Snapshot(int n) {
    return gb::DataFolder::FileExists(PaintUndoManager::SnapshotPath(n));
  }
  // Counts whole-line matches, so "TMP COUNT 9" is not confused with a longer line that contains
  // it.
  int Lines(const std::string& text) {
    int n = 0;
    for (const auto& line : app.engine().log().lines()) n += line.text == text ? 1 : 0;
    return n;
  }
};

TEST_F(SauceUndo, EveryTenthStrokeWritesASnapshotOfThePictureAndEveryStrokeSignalsSauce) {
  Strokes(9);
  EXPECT_FALSE(Snapshot(1));
  EXPECT_EQ(undo->totalSnaps, 0);
  Stroke(10);
  ASSERT_TRUE(Snapshot(1));
  std::vector<uint8_t> bytes;
  // Spelled out instead of using SnapshotPath, which pins the folder and file name as well as the
  // raw pixel contents.
  ASSERT_TRUE(gb::DataFolder::ReadAllBytes("DCV_cashe/1.bytes", bytes));
  EXPECT_EQ(bytes, Reference(10));
  for (int k = 11; k <= 20; ++k) Stroke(k);
  EXPECT_TRUE(Snapshot(2));
  EXPECT_FALSE(Snapshot(3));
  EXPECT_EQ(undo->totalSnaps, 2);
  EXPECT_EQ(undo->undoSnapshots, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(committed, 20);
  EXPECT_EQ(Lines("Stavljen sos"), 20);
  // Clearing the steps removes the snapshot files too, not just the list of them.
  undo->ClearSteps();
  EXPECT_FALSE(Snapshot(1));
  EXPECT_EQ(undo->totalSnaps, 0);
}

// A snapshot is usable when it holds none of the undone stroke. After 10 strokes snapshot 1
// contains stroke 10, so it is dropped and 9 steps are replayed on the base. After 11 it is
// exactly the wanted picture; after 13, strokes 11 and 12 go on top. After 20, snapshot 2 is
// dropped and strokes 11 to 19 are replayed on snapshot 1.
TEST_F(SauceUndo, UndoStartsFromTheNewestUsableSnapshot) {
  struct Case {
    int strokes;
    const char* branch;
    int replayed;
    int snapsAfter;
  };
  for (Case c : {Case{10, "asdsadsa", 9, 0}, Case{11, "sdfsdfsdfsdfdsfd", 0, 1},
                 Case{13, "sdfsdfsdfsdfdsfd", 2, 1}, Case{20, "asdsadsa", 9, 1}}) {
    SCOPED_TRACE(c.strokes);
    // Steps, picture and log all start afresh, because the line counts below are meant per case.
    undo->ClearSteps();
    canvas->pixels = base;
    app.engine().log().Clear();
    Strokes(c.strokes);
    undo->UndoLastStep();
    EXPECT_EQ(Lines(c.branch), 1);
    EXPECT_EQ(Lines("TMP COUNT " + std::to_string(c.replayed)), 1);
    EXPECT_EQ(Lines("Add to tmp stack!"), c.replayed);
    EXPECT_EQ(undo->totalSnaps, c.snapsAfter);
    EXPECT_EQ(canvas->pixels, Reference(c.strokes - 1));
    EXPECT_EQ(undo->stepCount(), c.strokes - 1);
  }
  // The log was last cleared at the start of the 20-stroke case, so this looks at that case alone.
  EXPECT_EQ(Lines("NUM OF SNAPS 9"), 1);
}

// Undoing stroke 10 deletes the snapshot that contains it; redoing it brings the step count back
// to ten, which writes the file once more.
TEST_F(SauceUndo, RedoAfterTheTenthWritesItsSnapshotAgain) {
  Strokes(10);
  undo->UndoLastStep();
  EXPECT_FALSE(Snapshot(1));
  undo->RedoLastStep();
  EXPECT_TRUE(Snapshot(1));
  EXPECT_EQ(undo->totalSnaps, 1);
  EXPECT_EQ(canvas->pixels, Reference(10));
  // And the next undo uses it.
  Stroke(11);
  // Undoing stroke 12 leaves stroke 11 as the one step to draw on top of snapshot 1.
  Stroke(12);
  undo->UndoLastStep();
  EXPECT_EQ(canvas->pixels, Reference(11));
}

TEST_F(SauceUndo, AFullStackStillSignalsSauce) {
  // With room for two steps the third stroke finds the stack full: the count stays at 2, yet the
  // stroke still signals. A null step is refused with an error line and does not signal.
  undo->stackDepth = 2;
  Strokes(3);
  EXPECT_EQ(undo->stepCount(), 2);
  EXPECT_TRUE(undo->stackFull);
  EXPECT_EQ(committed, 3);
  EXPECT_EQ(Lines("DCV: StackFull"), 1);
  undo->AddStep(nullptr);
  EXPECT_EQ(Lines("DCV: ERROR IN ADDING NEW STEP!"), 1);
  EXPECT_EQ(committed, 3);
}

// A snapshot that is not the picture's size (or is gone) is never loaded: every snapshot is
// dropped and the undo draws every remaining step on the base picture.
TEST_F(SauceUndo, AnUnusableSnapshotFallsBackToAFullReplay) {
  struct Case {
    const char* name;
    std::vector<uint8_t> contents;
    bool remove;
  };
  // The long case is 4100 bytes, one texel more than the picture, so a check for "at least enough
  // bytes" would wrongly accept it.
  const Case cases[] = {{"short", std::vector<uint8_t>(10, 7), false},
                        {"long", std::vector<uint8_t>(kSize * kSize * 4 + 4, 7), false},
                        {"missing", {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    undo->ClearSteps();
    canvas->pixels = base;
    // Thirteen strokes leave snapshot 1 in use. Its file is then changed behind the manager's
    // back, so the list still names it when the undo starts.
    Strokes(13);
    if (c.remove)
      ASSERT_TRUE(gb::DataFolder::DeleteFile("DCV_cashe/1.bytes"));
    else
      ASSERT_TRUE(gb::DataFolder::WriteAllBytes("DCV_cashe/1.bytes", c.contents));
    undo->UndoLastStep();
    EXPECT_EQ(canvas->pixels.size(), base.size());
    EXPECT_EQ(canvas->pixels, Reference(12));
    EXPECT_EQ(undo->totalSnaps, 0);
    EXPECT_TRUE(undo->undoSnapshots.empty());
    EXPECT_TRUE(app.Logged("DCV: "));
  }
}

// A snapshot that cannot be written is never listed: the written ones are dropped too, and the
// undo draws every remaining step on the base picture.
TEST_F(SauceUndo, ASnapshotThatCannotBeWrittenIsNeverListed) {
  // A folder in the way of the second snapshot's file.
  ASSERT_TRUE(gb::DataFolder::CreateDirectory("DCV_cashe/2.bytes"));
  // Nineteen strokes need just the first snapshot, so the blocked path has not been touched yet
  // and nothing is logged. Stroke 20 is the one that runs into it.
  Strokes(19);
  ASSERT_EQ(undo->undoSnapshots, (std::vector<std::string>{"1"}));
  EXPECT_FALSE(app.Logged("DCV: "));
  Stroke(20);
  EXPECT_TRUE(undo->undoSnapshots.empty());
  EXPECT_EQ(undo->totalSnaps, 0);
  EXPECT_FALSE(Snapshot(1));
  EXPECT_TRUE(app.Logged("DCV: "));
  for (int k = 21; k <= 23; ++k) Stroke(k);
  undo->UndoLastStep();
  EXPECT_EQ(canvas->pixels, Reference(22));
  EXPECT_EQ(undo->stepCount(), 22);
  // The failed write did not keep stroke 20 from signalling, and the undo with its replay added no
  // signals.
  EXPECT_EQ(committed, 23);
}

}  // namespace
}  // namespace DaubCanvas
