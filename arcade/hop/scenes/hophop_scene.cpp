// "HopHop": the block-hopping play scene. The figure stands on the first block "Stage" over a
// wide tinted "Ground"; the camera looks down the two directions the blocks are spawned in
// (+x to the right, +z to the left of the screen).
#include <array>
#include <memory>
#include <vector>

#include "arcade/hop/player.h"
#include "arcade/hop/stage_texture.h"
#include "arcade/scenes/arcade_scenes.h"
#include "engine/kit/scene_kit.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"

namespace arcade {

using namespace gb;

namespace {

// Also sets the hue step between neighbouring sets: 1 / 20 = 0.05 of the colour wheel.
constexpr int kFaceSets = 20;

// The three lists share one index: entry i of each belongs to the same hue, so a texture added to
// one list needs its partners in the other two.
struct FaceSets {
  std::vector<std::shared_ptr<Texture>> up, front, left;
};

// A 16 x 16 placeholder face: a colour with a lighter centre square on the top face and two
// darker stripes on the sides, so that blocks read as painted.
std::shared_ptr<Texture2D> Face(Color base, bool top) {
  constexpr int n = 16;
  auto t = std::make_shared<Texture2D>(n, n);
  std::vector<Color32> pixels(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      Color c = base;
      const bool border = x == 0 || y == 0 || x == n - 1 || y == n - 1;
      // Pixels 5 to 10 inclusive make a 6 x 6 square with five pixels left on each side of the 16.
      if (top && x >= 5 && x <= 10 && y >= 5 && y <= 10)
        c = Color::Lerp(base, Color::white(), 0.5f);
      if (!top && (y == 4 || y == 11)) c = Color::Lerp(base, Color::black(), 0.25f);
      // Tested last, so the border wins where a stripe meets the rim: at y = 4 the pixels x = 1 to
      // 14 keep the 0.25 stripe, while x = 0 and x = 15 get the 0.15 border shade. Each shade is
      // blended from `base`, so they do not add up.
      if (border) c = Color::Lerp(base, Color::black(), 0.15f);
      pixels[static_cast<std::size_t>(y * n + x)] = c;
    }
  t->SetPixels32(pixels);
  // Point sampling keeps the pixel edges sharp when 16 pixels are stretched over a whole block
  // face.
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

// A fully saturated hue (0..1) washed towards white by `wash`.
Color Hue(float hue, float wash) {
  const float h = hue * 6;
  // The wheel has six sectors, and f is the position inside one. Hue 0.25 gives h = 1.5, sector 1
  // and f = 0.5, so (0.5, 1, 0); a wash of 0.5 then makes it (0.75, 1, 0.5). The modulo brings hue
  // 1 back to sector 0, red, instead of reading past the table.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - static_cast<float>(static_cast<int>(h));
  const float rgb[6][3] = {{1, f, 0},     {1 - f, 1, 0}, {0, 1, f},
                           {0, 1 - f, 1}, {f, 0, 1},     {1, 0, 1 - f}};
  return Color::Lerp(Color(rgb[sector][0], rgb[sector][1], rgb[sector][2], 1), Color::white(),
                     wash);
}

// Twenty face sets of different hues, made once.
const FaceSets& BlockFaces() {
  // Built on the first call and kept for the life of the program, so entering the scene again
  // reuses the same textures instead of painting sixty new ones.
  static const FaceSets sets = [] {
    FaceSets s;
    for (int i = 0; i < kFaceSets; ++i) {
      // Dividing by the full count ends the series at 0.95; reaching 1 would repeat the red of set
      // 0.
      const float hue = static_cast<float>(i) / kFaceSets;
      const Color base = Hue(hue, 0.5f);
      s.up.push_back(Face(base, true));
      s.front.push_back(Face(Color::Lerp(base, Color::black(), 0.1f), false));
      s.left.push_back(Face(Color::Lerp(base, Color::black(), 0.2f), false));
    }
    return s;
  }();
  return sets;
}

// The ground's top as a grid of tiles over the quarter the blocks are spawned in (+x, +z), so
// that every tile the camera sees lies wholly in front of it.
std::shared_ptr<Mesh> GroundTiles() {
  constexpr int kTiles = 60;
  // The grid runs from -20 to -20 + 60 * 4 = 220 on x and z. The ground's collider in BuildHopHop
  // covers the same span and has to change with these numbers.
  constexpr float kTile = 4, kFrom = -20;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int z = 0; z <= kTiles; ++z)
    for (int x = 0; x <= kTiles; ++x) vertices.push_back({kFrom + x * kTile, 0, kFrom + z * kTile});
  for (int z = 0; z < kTiles; ++z)
    for (int x = 0; x < kTiles; ++x) {
      // A row holds kTiles + 1 = 61 vertices, so b is the vertex one row further along z. The
      // first tile has a = 0 and b = 61 and gives 0, 61, 62 and 0, 62, 1. This winding makes the
      // recalculated normals point up; reversed, the ground would face away from the camera.
      const int a = z * (kTiles + 1) + x, b = a + kTiles + 1;
      triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Material> Coloured(const char* shader, Color c) {
  auto m = std::make_shared<Material>(shader);
  m->color = c;
  return m;
}

SceneObject* Shape(const char* name, SceneObject* parent, std::shared_ptr<Mesh> mesh,
                   Vector3 localPosition, Vector3 localScale, std::shared_ptr<Material> material) {
  SceneObject* o = SceneObject::Create(name);
  // A null parent leaves the object at the scene's root. Position and scale are set after
  // parenting because they are meant relative to the parent.
  if (parent) o->transform().SetParent(&parent->transform(), false);
  o->transform().localPosition = localPosition;
  o->transform().localScale = localScale;
  o->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return o;
}

Text* HopLabel(const char* name, SceneObject* parent, Vector2 pos, Vector2 size, const char* text,
               int fontSize, Color color) {
  Text* t = gb::kit::Label(name, parent, pos, size, text, fontSize);
  t->color = color;
  t->alignment = TextAnchor::MiddleCenter;
  return t;
}

SceneObject* HopPanel(const char* name, SceneObject* canvas) {
  SceneObject* o =
      gb::kit::Picture(name, canvas, {0, 0}, {860, 1100}, Color(1, 1, 1, 0.92f))->gameObject();
  // Panels start hidden, and their children are added while they are inactive; Player shows a
  // panel when the run fails.
  o->SetActive(false);
  return o;
}

std::shared_ptr<Sprite> Plain(Color c) {
  auto t = std::make_shared<Texture2D>(1, 1);
  t->SetPixels32({static_cast<Color32>(c)});
  t->Apply();
  return Sprite::Create(t, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f), 1);
}

}  // namespace

// Creates the objects and hands them to Player as it goes, so an object Player needs must be both
// made and assigned here. The service comes before the figure because Player is given a pointer to
// it.
void BuildHopHop() {
  const Color ink(0.2f, 0.2f, 0.25f, 1);

  SceneObject* cameraObject = gb::kit::MainCamera();
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 60;
  camera->backgroundColor = Color(0.85f, 0.88f, 0.92f, 1);
  // Pitched and turned by 45 degrees, the view's centre drops 8.5 to the block tops at y = 0 while
  // moving 8.5 * 0.707 = 6.01 along both x and z, so it meets them almost exactly at the origin,
  // on the first block.
  cameraObject->transform().SetPosition(Vector3(-6, 8.5f, -6));
  cameraObject->transform().SetEulerAngles(Vector3(45, 45, 0));
  auto* chargeSound = cameraObject->AddComponent<AudioSource>();
  chargeSound->playOnAwake = false;
  auto* service = cameraObject->AddComponent<launcher::Service_hop>();

  // The ground's top is at y = -0.5, half a block below the blocks' tops.
  SceneObject* ground = Shape("Ground", nullptr, GroundTiles(), Vector3(0, -0.5f, 0),
                              Vector3(1, 1, 1), Coloured("Standard", Color(0.45f, 0.7f, 0.8f, 1)));
  // The box spans -20 to 220 on x and z, like the tiles. Its centre lies half its height below the
  // object, which puts the top face level with the drawn ground.
  auto* groundCollider = ground->AddComponent<BoxCollider>();
  groundCollider->center = Vector3(100, -0.5f, 100);
  groundCollider->size = Vector3(240, 1, 240);

  // Centred at -0.25 with a height of 0.5, the block stands on the ground at -0.5 and has its top
  // at y = 0.
  SceneObject* stage = Shape("Stage", nullptr, Mesh::Cube(), Vector3(0, -0.25f, 0),
                             Vector3(1, 0.5f, 1), Coloured("Standard", Color::white()));
  stage->AddComponent<BoxCollider>();
  auto* faces = stage->AddComponent<StageTexture>();
  // The lists must be filled before StageTexture starts: it paints nothing if one of them is
  // empty.
  faces->Up = BlockFaces().up;
  faces->Front = BlockFaces().front;
  faces->Left = BlockFaces().left;

  // The figure: a ball collider on its pivot, a body and a head above.
  SceneObject* figure = SceneObject::Create("Player");
  // The pivot sits one ball radius above the block's top, so the figure starts resting on it.
  // Shape adds no colliders, so body and head do not take part in collisions.
  figure->transform().SetPosition(Vector3(0, 0.2f, 0));
  figure->AddComponent<SphereCollider>()->radius = 0.2f;
  figure->AddComponent<Rigidbody>();
  auto* player = figure->AddComponent<Player>();
  // Jump speed gained per second of hold: with the body's mass of 1, a hold of 4 s leaves at 4 *
  // 2.5 = 10 units a second along the jump direction.
  player->Factor = 2.5f;
  player->Stage = stage;
  player->service = service;
  player->Body =
      &Shape("Body", figure, Mesh::Capsule(), Vector3(0, 0, 0), Vector3(0.2f, 0.2f, 0.2f),
             Coloured("Standard", Color(0.25f, 0.25f, 0.35f, 1)))
           ->transform();
  player->Head = &Shape("Head", figure, Mesh::Sphere(), Vector3(0, 0.55f, 0),
                        Vector3(0.3f, 0.3f, 0.3f), Coloured("Standard", Color(0.3f, 0.3f, 0.4f, 1)))
                      ->transform();
  SceneObject* particle =
      Shape("Particle", figure, Mesh::Sphere(), Vector3(0, -0.15f, 0), Vector3(0.7f, 0.04f, 0.7f),
            Coloured("Unlit/Texture", Color(1, 0.9f, 0.4f, 0.7f)));
  particle->SetActive(false);
  player->Particle = particle;
  // An inactive template at the scene's root: centre landings show a clone of it, which stays at
  // the landing point instead of moving with the figure.
  SceneObject* effect =
      Shape("PerfectEffect", nullptr, Mesh::Sphere(), Vector3(0, 0, 0), Vector3(0.8f, 0.02f, 0.8f),
            Coloured("Unlit/Texture", Color(1, 1, 1, 0.8f)));
  effect->SetActive(false);
  player->PerfectEffect = effect;

  // The screen.
  SceneObject* canvas = gb::kit::ScreenCanvas();
  player->TotalScoreText = HopLabel("TotalScoreText", canvas, {0, 700}, {600, 160}, "0", 110, ink);
  player->SingleScoreText = HopLabel("SingleScoreText", canvas, {0, 0}, {300, 100}, "", 64, ink);
  player->ExitButton = gb::kit::MakeButton("ExitButton", canvas, {-430, 850}, {140, 140},
                                           Color(0.4f, 0.4f, 0.8f, 1), nullptr, "");

  player->RelifePanel = HopPanel("RelifePanel", canvas);
  SceneObject* relive = player->RelifePanel.get();
  HopLabel("Title", relive, {0, 430}, {700, 100}, "复活", 72, ink);
  player->timeOutText = HopLabel("timeOutText", relive, {0, 250}, {300, 160}, "5", 120, ink);
  Image* fill =
      gb::kit::Picture("adTimerImage", relive, {0, 110}, {600, 40}, Color(0.95f, 0.45f, 0.2f, 1));
  // The countdown empties the bar through fillAmount, which only crops an image of the Filled
  // type.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  player->adTimerImage = fill;
  player->gameReliveCoin = HopLabel("gameReliveCoin", relive, {0, -30}, {500, 90}, "0", 56, ink);
  // Order matters: Player shows entry 1 when videos are offered. The button itself is white so
  // that it does not tint the sprite.
  player->relifeBtnSprite = {Plain(Color(0.95f, 0.75f, 0.2f, 1)), Plain(Color(0.3f, 0.6f, 1, 1))};
  player->RelifeButton = gb::kit::MakeButton("RelifeButton", relive, {0, -250}, {420, 160},
                                             Color::white(), nullptr, "");

  player->RankPanel = HopPanel("RankPanel", canvas);
  SceneObject* rank = player->RankPanel.get();
  // RankScore and TotalRankScore hold the scene object, whose Text is fetched when needed, while
  // AwardText and RankText hold the Text directly.
  player->RankScore =
      HopLabel("RankScore", rank, {0, 400}, {600, 160}, "0", 120, ink)->gameObject();
  player->TotalRankScore =
      HopLabel("TotalRankScore", rank, {0, 250}, {760, 90}, "", 52, ink)->gameObject();
  player->AwardText = HopLabel("AwardText", rank, {0, 150}, {760, 90}, "", 52, ink);
  player->RankText = HopLabel("RankText", rank, {0, 50}, {760, 90}, "", 44, ink);
  player->RestartButton = gb::kit::MakeButton("RestartButton", rank, {0, -150}, {420, 150},
                                              Color(0.3f, 0.8f, 0.4f, 1), nullptr, "");
  player->BackStartButton = gb::kit::MakeButton("BackStartButton", rank, {0, -330}, {420, 130},
                                                Color(0.4f, 0.4f, 0.8f, 1), nullptr, "");
  // Player shows or hides this button and CommentBtn at each scene start, following the host's
  // offers.
  player->VideoBtn = gb::kit::MakeButton("VideoBtn", rank, {-250, -470}, {150, 150},
                                         Color(0.3f, 0.6f, 1, 1), nullptr, "");
  player->CommentBtn = gb::kit::MakeButton("CommentBtn", rank, {250, -470}, {150, 150},
                                           Color(1, 0.8f, 0.1f, 1), nullptr, "");
}

}  // namespace arcade
