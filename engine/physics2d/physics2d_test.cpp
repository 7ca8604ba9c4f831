/*
 * Checks the layer table and the 2D queries against small scenes whose answers can be worked out
 * by hand. The fixture starts a new app for each test, and its helpers create objects with one
 * collider at a given position and layer. Queries run straight after the objects are set up, with
 * no frame stepped in between, so they must read transforms as they stand. Results are compared as
 * lists of object names, which checks their order as well as their content.
 */
#include "engine/physics2d/physics2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// The registry is declared before the app because the app is given its address; members are
// destroyed in reverse order, so the registry outlives the app.
struct Physics2DQueries : ::testing::Test {
  SceneRegistry scenes;
  testing::TestApp app{&scenes};
  void SetUp() override {
    scenes.Register("Empty", 0, [] {});
    app.dt = 0.02f;
    app.Start();
  }
  // The z of the position matters even in these 2D tests, since it decides the order of query
  // results.
  static SceneObject* Make(const std::string& name, Vector3 at, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(at);
    o->SetLayer(layer);
    return o;
  }
  static BoxCollider2D* Box(const std::string& name, Vector3 at, Vector2 size, int layer = 0) {
    auto* b = Make(name, at, layer)->AddComponent<BoxCollider2D>();
    b->size = size;
    return b;
  }
  static CircleCollider2D* Circle(const std::string& name, Vector3 at, float r, int layer = 0) {
    auto* c = Make(name, at, layer)->AddComponent<CircleCollider2D>();
    c->radius = r;
    return c;
  }
  // Keeps the order of the input, so comparing the names also tests sorting.
  static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject()->name());
    return out;
  }
};

using V = std::vector<std::string>;

TEST_F(Physics2DQueries, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nothing here"), -1);
  LayerMask::SetLayerName(8, "Decoration");
  LayerMask::SetLayerName(9, "DecorationTransform");
  EXPECT_EQ(LayerMask::LayerToName(9), "DecorationTransform");
  EXPECT_EQ(LayerMask::GetMask("Decoration"), 1 << 8);
  // The unknown name adds no bit and does not spoil the rest of the mask.
  EXPECT_EQ(LayerMask::GetMask("Decoration", "DecorationTransform", "Unknown"),
            (1 << 8) | (1 << 9));
  // Index 40 is past the 32 entries and must give an empty string rather than read outside the
  // table.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(Physics2DQueries, OverlapCircleFiltersByLayer) {
  // Named again here so that this test does not depend on another one having run first.
  LayerMask::SetLayerName(8, "Decoration");
  LayerMask::SetLayerName(9, "DecorationTransform");
  // Sticker spans x -0.5 to 0.5 and Far spans 2.5 to 3.5. Handle, centred at 0.55, overlaps
  // Sticker's right edge, so only the mask can tell the two apart. A query circle at 1.5 with
  // radius 1 reaches exactly 0.5 and 2.5, touching both boxes; with radius 0.1 it falls in the
  // gap. All objects share z 0, so creation order decides the lists.
  Box("Sticker", {0, 0, 0}, {1, 1}, 8);
  Circle("Handle", {0.55f, 0, 0}, 0.1f, 9);
  Box("Far", {3, 0, 0}, {1, 1}, 8);
  struct Case {
    Vector2 at;
    float radius;
    int mask;
    V expected;
  };
  const int deco = LayerMask::GetMask("Decoration");
  const int handles = LayerMask::GetMask("DecorationTransform");
  const Case cases[] = {
      {{0.55f, 0}, 0.1f, handles, {"Handle"}},
      {{0.55f, 0}, 0.1f, deco, {"Sticker"}},
      {{0.55f, 0}, 0.1f, Physics2D::AllLayers, {"Sticker", "Handle"}},
      {{1.5f, 0}, 0.1f, deco, {}},
      {{1.5f, 0}, 1, deco, {"Sticker", "Far"}},  // touching an edge counts
      {{2, 2}, 0.5f, Physics2D::AllLayers, {}},
      {{0.6f, 0}, 0.1f, 1 << 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.expected));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.at, c.radius, c.mask)), c.expected);
    // The single query must agree with the first entry of the list, or be null when the list is
    // empty.
    Collider2D* first = Physics2D::OverlapCircle(c.at, c.radius, c.mask);
    EXPECT_EQ(first ? first->gameObject()->name() : "", c.expected.empty() ? "" : c.expected[0]);
  }
}

TEST_F(Physics2DQueries, OverlapPointSeesOnlyCollidersThatTakePartNearestFirst) {
  Box("Back", {0, 0, 5}, {2, 2});
  Box("Front", {0, 0, -1}, {2, 2});
  Circle("Middle", {0.5f, 0, 0}, 1);
  // The three colliders that must be left out lie at z -2, -3 and -4, in front of Front, so if one
  // slipped through it would head the list.
  auto* off = Box("Off", {0, 0, -2}, {2, 2});
  off->SetEnabled(false);
  Box("Hidden", {0, 0, -3}, {2, 2})->gameObject()->SetActive(false);
  auto* sleeper = Box("Unsimulated", {0, 0, -4}, {2, 2});
  // Only the simulated flag of the attached body takes this collider out; the collider and its
  // object stay enabled.
  sleeper->gameObject()->AddComponent<Rigidbody2D>()->simulated = false;
  Box("Ignored", {0, 0, -5}, {2, 2}, 2);  // the "Ignore Raycast" layer
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (V{"Front", "Middle", "Back"}));
  // AllLayers brings back the layer 2 box, which comes first because its z of -5 is the lowest.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers)),
            (V{"Ignored", "Front", "Middle", "Back"}));
  // Middle is centred at (0.5, 0) with radius 1, and (1, 1) is about 1.118 away, so only the boxes
  // hold that corner.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 1})), (V{"Front", "Back"}));  // corners count
  // This is 0.9 from Middle's centre but beyond the boxes, which end at x 1.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.4f, 0})), (V{"Middle"}));
  EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
  // The collider's own point test also answers false while it is disabled.
  EXPECT_FALSE(off->OverlapPoint({0, 0}));
}

TEST_F(Physics2DQueries, TriggersAreFoundUnlessQueriesSkipThem) {
  Box("Zone", {0, 0, 0}, {2, 2})->isTrigger = true;
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (V{"Zone"}));
  // No restore is needed at the end, as these settings return to their defaults when the next app
  // starts.
  Physics2D::queriesHitTriggers = false;
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), V{});
  // The ray would meet the zone at x -1, so the trigger setting must apply to ray casts too.
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
}

TEST_F(Physics2DQueries, ShapesFollowRotationScaleAndOffset) {
  auto* box = Box("Turned", {0, 0, 0}, {4, 1});
  box->transform().SetEulerAngles(Vector3(0, 0, 90));  // now 1 wide, 4 tall
  EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
  EXPECT_FALSE(box->OverlapPoint({1.9f, 0}));
  Rect b = box->bounds();
  EXPECT_NEAR(b.xMin(), -0.5f, 1e-5f);
  EXPECT_NEAR(b.yMax(), 2, 1e-5f);

  auto* ring = Circle("Scaled", {10, 0, 0}, 0.5f);
  // The radius becomes 0.5 * max(3, 2) = 1.5 and the centre 10 + 1 * 3 = 13, so the circle spans x
  // 11.5 to 14.5. The points at 14.4 and 11.4 lie just inside and just outside, and the negative y
  // scale must not shrink or flip the radius.
  ring->transform().localScale = Vector3(3, -2, 1);  // radius times max(|sx|, |sy|)
  ring->offset = {1, 0};                             // scaled with the object: centre at x 13
  EXPECT_TRUE(ring->OverlapPoint({14.4f, 0}));
  EXPECT_FALSE(ring->OverlapPoint({11.4f, 0}));
  EXPECT_NEAR(ring->bounds().center().x, 13, 1e-5f);
  EXPECT_NEAR(ring->bounds().width, 3, 1e-5f);

  // A child collider under a scaled, turned parent.
  SceneObject* parent = Make("Parent", {0, 10, 0});
  parent->transform().localScale = Vector3(2, 2, 1);
  parent->transform().SetEulerAngles(Vector3(0, 0, 45));
  SceneObject* child = SceneObject::Create("Child", parent);
  // The parent doubles the local offset to 2 and turns it by 45 degrees, giving (1.414, 1.414)
  // from the parent.
  child->transform().localPosition = Vector3(1, 0, 0);
  auto* cb = child->AddComponent<BoxCollider2D>();
  cb->size = {0.5f, 0.5f};
  Vector2 centre{std::sqrt(2.0f), 10 + std::sqrt(2.0f)};
  EXPECT_TRUE(cb->OverlapPoint(centre));
  EXPECT_TRUE(cb->OverlapPoint(centre + Vector2(0, 0.7f)));  // the diamond's top corner at +0.707
  // The box has sides of 1 after scaling. This point is 0.707 from the centre, straight through a
  // side that is only 0.5 away, so it is outside although the top corner is equally far.
  EXPECT_FALSE(cb->OverlapPoint(centre + Vector2(0.5f, 0.5f)));
}

TEST_F(Physics2DQueries, RaycastHits) {
  Box("Wall", {5, 0, 0}, {2, 4});  // faces at x 4 and 6, y -2..2
  Circle("Ball", {0, 5, 0}, 1);
  Box("Mask", {-5, 0, 0}, {2, 2}, 9);
  struct Case {
    const char* name;
    Vector2 origin, direction;
    float distance;
    int mask;
    const char* hit;  // "" for none
    Vector2 point, normal;
    float dist, fraction;
  };
  const float inf = Physics2D::kInfinity;
  const int all = Physics2D::AllLayers;
  // Expected distances follow from the faces: from x 0 to the wall at x 4 is 4, so a range of 3.9
  // misses and a range of 8 gives fraction 0.5. The ball's lowest point is y 4, which over a range
  // of 10 gives 0.4. Unlimited casts expect fraction 0, and the point tests expect a zero normal.
  const Case cases[] = {
      {"box face", {0, 1}, {1, 0}, inf, all, "Wall", {4, 1}, {-1, 0}, 4, 0},
      {"box face within range", {0, 1}, {2, 0}, 8, all, "Wall", {4, 1}, {-1, 0}, 4, 0.5f},
      {"box out of range", {0, 1}, {1, 0}, 3.9f, all, "", {}, {}, 0, 0},
      {"box from above", {5, 10}, {0, -1}, inf, all, "Wall", {5, 2}, {0, 1}, 8, 0},
      {"circle", {0, 0}, {0, 1}, 10, all, "Ball", {0, 4}, {0, -1}, 4, 0.4f},
      {"circle from the side", {-3, 5}, {1, 0}, inf, all, "Ball", {-1, 5}, {-1, 0}, 2, 0},
      {"miss", {0, 0}, {-1, 1}, inf, 1 << 0, "", {}, {}, 0, 0},
      {"layer filter", {-10, 0}, {1, 0}, inf, 1 << 9, "Mask", {-6, 0}, {-1, 0}, 4, 0},
      {"layer filtered out", {-10, 0}, {1, 0}, 9, 1 << 0, "", {}, {}, 0, 0},
      {"zero length at a point", {5, 1}, {1, 0}, 0, all, "Wall", {5, 1}, {0, 0}, 0, 0},
      {"zero direction at a point", {0, 5.5f}, {0, 0}, inf, all, "Ball", {0, 5.5f}, {0, 0}, 0, 0},
      {"zero length off any shape", {2, 2}, {0, 0}, 0, all, "", {}, {}, 0, 0},
      {"starting inside", {5, 0}, {1, 0}, inf, all, "Wall", {5, 0}, {-1, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    // An empty expected name means a miss, so there are no further fields to compare.
    if (!*c.hit) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), c.hit);
    // None of these objects has a body, so the hit falls back to the collider's own transform.
    EXPECT_EQ(hit.transform.get(), &hit.collider->transform());
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-5f);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-5f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f);
    EXPECT_NEAR(hit.distance, c.dist, 1e-5f);
    EXPECT_NEAR(hit.fraction, c.fraction, 1e-6f);
  }
  // The ray starts inside the wall, which is now skipped, and nothing else lies further along it.
  Physics2D::queriesStartInColliders = false;
  RaycastHit2D out = Physics2D::Raycast({5, 0}, {1, 0});
  EXPECT_FALSE(out);
}

TEST_F(Physics2DQueries, RaycastAllListsHitsNearestFirstAndLinecastStopsAtTheEnd) {
  // Created out of order on purpose of the check: the nearest faces are at x 8.5, 2.5 and 5.5, so
  // creation order would give the wrong list.
  Box("Far", {9, 0, 0}, {1, 1});
  Box("Near", {3, 0, 0}, {1, 1});
  Circle("Mid", {6, 0, 0}, 0.5f);
  auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject()->name(), "Near");
  EXPECT_EQ(hits[1].collider->gameObject()->name(), "Mid");
  EXPECT_EQ(hits[2].collider->gameObject()->name(), "Far");
  EXPECT_NEAR(hits[1].distance, 5.5f, 1e-5f);
  EXPECT_EQ(Physics2D::Linecast({0, 0}, {5, 0}).collider->gameObject()->name(), "Near");
  // The segment ends at x 2, short of Near's face at 2.5, while the one to x 5 passes it.
  EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2, 0}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1, Physics2D::AllLayers));
  // The hit of a collider on a child reports the body's transform.
  SceneObject* body = Make("Body", {0, -5, 0});
  body->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  SceneObject* part = SceneObject::Create("Part", body);
  // The collider sits on the child and the body on its parent, so the two transforms differ and
  // the hit must pick the body's.
  part->AddComponent<CircleCollider2D>();
  RaycastHit2D hit = Physics2D::Raycast({0, -10}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.rigidbody.get(), body->GetComponent<Rigidbody2D>());
  EXPECT_EQ(hit.transform.get(), &body->transform());
}

TEST_F(Physics2DQueries, OverlapBoxTurnsWithItsAngle) {
  // The dot lies on the diagonal, about 1.7 from the origin. The upright square's corner at (1, 1)
  // is 0.28 away from its centre, more than the radius of 0.1. The thin bar reaches 2 along its
  // length, so it covers the dot at 45 degrees and lies across the diagonal at -45.
  Circle("Dot", {1.2f, 1.2f, 0}, 0.1f);
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {2, 2}, 0), nullptr);
  EXPECT_NE(Physics2D::OverlapBox({0, 0}, {4, 0.2f}, 45), nullptr);
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {4, 0.2f}, -45), nullptr);
}

}  // namespace
}  // namespace gb
