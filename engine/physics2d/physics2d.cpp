/*
 * Answers overlap and ray queries by a linear scan of the physics module's active colliders, and
 * keeps the matrix of layer pairs that ignore each other. Candidates filters by layer and trigger
 * setting and fixes the z order; each query then tests the collider's world shape, built at the
 * time of the call. The single-result queries take the front of the matching list query, so they
 * cost as much as the full list and return null or an empty hit when it is empty.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/internal/engine.h"
#include "engine/physics2d/internal/physics2d_module.h"

namespace gb {

namespace {

// Bit j of entry i: layers i and j do not touch.
Static<std::array<uint32_t, 32>> ignoredLayerPairs;

// The z is stored beside the collider so that sorting need not work out world positions again for
// each comparison.
struct Candidate {
  Collider2D* collider;
  float z;
};

// Colliders a query may return, sorted by world z (then creation order).
std::vector<Candidate> Candidates(int layerMask) {
  std::vector<Candidate> out;
  Engine* e = Engine::current();
  auto* m = e ? e->GetModule<Physics2DModule>() : nullptr;
  // Without a current engine or its physics module, queries find nothing instead of failing.
  if (!m) return out;
  bool triggers = Physics2D::queriesHitTriggers;
  for (Collider2D* c : m->ActiveColliders()) {
    int layer = c->gameObject()->layer();
    // The unsigned cast keeps the shift well defined for masks with the top bit set, such as
    // AllLayers (-1), which lets layers 0 to 31 through.
    if (layer < 0 || layer >= 32 || !((static_cast<uint32_t>(layerMask) >> layer) & 1u)) continue;
    if (c->isTrigger && !triggers) continue;
    out.push_back({c, c->transform().position().z});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Candidate& a, const Candidate& b) { return a.z < b.z; });
  return out;
}

std::vector<Collider2D*> OverlapAll(const Shape2D& shape, int layerMask) {
  std::vector<Collider2D*> out;
  for (auto& cand : Candidates(layerMask))
    if (Shape2D::Overlaps(shape, cand.collider->WorldShape())) out.push_back(cand.collider);
  return out;
}

// Builds the box from two half-extent vectors. Size (4, 0.2) at 45 degrees gives a long half axis
// of 2 * (0.707, 0.707) = (1.414, 1.414) and a short one of length 0.1. Negative sizes count by
// their magnitude.
Shape2D QueryBox(Vector2 point, Vector2 size, float angle) {
  float rad = angle * Mathf::Deg2Rad;
  Vector2 ax{std::cos(rad), std::sin(rad)};
  Vector2 ay = Vector2::Perpendicular(ax);
  return Shape2D::Box(point, ax * (std::fabs(size.x) * 0.5f), ay * (std::fabs(size.y) * 0.5f));
}

RaycastHit2D MakeHit(Collider2D* c, const Shape2D::RayHit& h, float castDistance) {
  RaycastHit2D hit;
  hit.collider = c;
  Rigidbody2D* body = c->attachedRigidbody();
  hit.rigidbody = body;
  hit.transform = body ? &body->transform() : &c->transform();
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  // An infinite cast has no meaningful fraction and a point test passes 0, so both report 0. A hit
  // at 4 on a cast of 8 gives 0.5.
  hit.fraction = std::isfinite(castDistance) && castDistance > 0 ? h.distance / castDistance : 0;
  return hit;
}

}  // namespace

// Both mirrored bits change together, so the matrix stays symmetric and GetIgnoreLayerCollision
// can read either row.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
  auto& pairs = ignoredLayerPairs.get();
  if (ignore) {
    pairs[layer1] |= 1u << layer2;
    pairs[layer2] |= 1u << layer1;
  } else {
    pairs[layer1] &= ~(1u << layer2);
    pairs[layer2] &= ~(1u << layer1);
  }
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
  return (ignoredLayerPairs.get()[layer1] >> layer2) & 1u;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  for (auto& cand : Candidates(layerMask))
    if (cand.collider->WorldShape().Contains(point)) out.push_back(cand.collider);
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
  auto all = OverlapCircleAll(point, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
  return OverlapAll(Shape2D::Circle(point, radius), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
  auto all = OverlapBoxAll(point, size, angle, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask) {
  return OverlapAll(QueryBox(point, size, angle), layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
  std::vector<RaycastHit2D> out;
  Vector2 dir = direction.normalized();
  // Written as !(distance > 0) so that negative and NaN distances also fall back to the point
  // test.
  bool pointTest = dir.sqrMagnitude() == 0 || !(distance > 0);
  bool startInside = queriesStartInColliders;
  for (auto& cand : Candidates(layerMask)) {
    Shape2D shape = cand.collider->WorldShape();
    Shape2D::RayHit h;
    if (pointTest) {
      if (!shape.Contains(origin)) continue;
      // The hit is filled in by hand: distance and normal keep their defaults, and
      // queriesStartInColliders is not consulted on this path.
      h.hit = true;
      h.startedInside = true;
      h.point = origin;
    } else {
      // The direction is unit length, so distances are world units: direction (2, 0) with distance
      // 8 reaches 8 units, not 16.
      h = shape.Raycast(origin, dir, distance);
      if (!h.hit || (h.startedInside && !startInside)) continue;
    }
    out.push_back(MakeHit(cand.collider, h, pointTest ? 0 : distance));
  }
  // Candidates come in z order, so equal distances keep it.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance < b.distance;
  });
  return out;
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
  Vector2 d = end - start;
  // Raycast normalizes d, so its length has to be passed separately as the limit. Equal end points
  // give a zero direction and thus a point test.
  return Raycast(start, d, d.magnitude(), layerMask);
}

}  // namespace gb
