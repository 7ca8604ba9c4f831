#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

class Camera;
class RectTransform;
class SceneObject;

// While a scope is open, rectangle hit tests take world poses and camera rays from here, each
// computed once from its parent's: a raycast over many graphics would otherwise multiply every
// parent's matrix again for each graphic. Only engine code runs inside a scope, and the only
// moves it makes are layout placements, which drop what was kept.
class HitTestPoses {
 public:
  class Scope {
   public:
    explicit Scope(HitTestPoses& poses);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    HitTestPoses* previous_;
  };
  // The open scope's poses, or null.
  static HitTestPoses* current();

  // As the object's transform gives them (localToWorldMatrix, rotation, lossyScale, position).
  Matrix4x4 LocalToWorld(const SceneObject& o) { return Of(o).world; }
  Quaternion Rotation(const SceneObject& o) { return Of(o).rotation; }
  Vector3 LossyScale(const SceneObject& o) { return Of(o).scale; }
  Vector3 Position(const SceneObject& o);
  // RectTransform::ForceUpdateRectTransforms, placing only the rectangles not yet placed in
  // this scope (placing one again changes nothing while nothing else runs); gives its rect().
  Rect Place(const RectTransform& rect);
  // As UICamera::ScreenPointToRay gives it.
  bool ScreenPointToRay(Camera* camera, Vector2 screen, Vector3& origin, Vector3& direction);

 private:
  struct Pose {
    Matrix4x4 world;
    Quaternion rotation;
    Vector3 scale;
  };
  struct CameraRay {
    Camera* camera = nullptr;
    Vector2 screen;
    Vector3 origin, direction;
  };
  // Values by object address, emptied in constant time; a new entry may move the others.
  template <class K, class V>
  class Table {
   public:
    void Clear();
    V* Find(const K* key);
    V& Add(const K* key, const V& value);

   private:
    struct Slot {
      const K* key;
      std::uint32_t stamp;  // the slot is in use when it holds the table's stamp
      V value;
    };
    std::size_t SlotOf(const K* key) const;
    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 1;
    std::size_t size_ = 0;
  };

  Pose Of(const SceneObject& o);
  void DropIfMoved();

  Table<SceneObject, Pose> poses_;
  Table<RectTransform, Rect> placed_;  // rect() of each placed rectangle
  std::vector<const RectTransform*> chain_;
  CameraRay ray_;
  std::uint64_t moves_ = 0;
};

}  // namespace gb
