/*
 * Fills one clip through chained calls. The constructor creates it and each method changes that
 * same clip and returns the builder. Position, Scale and ColorKeys split their keys into one curve
 * per component through Vector; the other curve methods set a single curve. A curve for a path and
 * property that already has one replaces it.
 */
#include "engine/animation/animation_clip_builder.h"

namespace gb {

AnimationClipBuilder::AnimationClipBuilder(std::string name, float length)
    : clip_(AnimationClip::Create(std::move(name), length)) {}

AnimationClipBuilder& AnimationClipBuilder::Loop(bool loop) {
  // Writes the same field as Wrap, so the last call wins: Loop(false) after Wrap(ClampForever)
  // leaves the clip at Once.
  clip_->wrapMode = loop ? WrapMode::Loop : WrapMode::Once;
  return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Wrap(WrapMode mode) {
  clip_->wrapMode = mode;
  return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Event(float time, std::string functionName,
                                                  MethodArg arg) {
  clip_->AddEvent({time, std::move(functionName), std::move(arg)});
  return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Curve(AnimatedProperty property,
                                                  std::vector<Keyframe> keys, std::string path) {
  clip_->SetCurve(std::move(path), property, AnimationCurve(std::move(keys)));
  return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Curve(AnimatedProperty property,
                                                  std::vector<Keyframe> keys,
                                                  Interpolation interpolation, std::string path) {
  // Overwrites the interpolation of each key, including any that the caller had set on single
  // keys.
  for (auto& k : keys) k.interpolation = interpolation;
  return Curve(property, std::move(keys), std::move(path));
}

// Turns keys that each hold several values into `count` separate curves. The properties are found
// by adding to the first enum value, so the X, Y, Z and the R, G, B, A entries of AnimatedProperty
// have to stay next to each other and in that order. From LocalScaleX, i = 2 gives LocalScaleZ.
AnimationClipBuilder& AnimationClipBuilder::Vector(
    AnimatedProperty first, int count,
    const std::vector<std::pair<float, std::vector<float>>>& keys, const std::string& path,
    Interpolation interpolation) {
  for (int i = 0; i < count; ++i) {
    std::vector<Keyframe> k;
    // Each key must carry at least `count` values; the index is not checked.
    for (const auto& [t, v] : keys) k.push_back({t, v[i], interpolation});
    clip_->SetCurve(path, static_cast<AnimatedProperty>(static_cast<int>(first) + i),
                    AnimationCurve(std::move(k)));
  }
  return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Position(std::vector<std::pair<float, Vector3>> keys,
                                                     std::string path,
                                                     Interpolation interpolation) {
  std::vector<std::pair<float, std::vector<float>>> k;
  // A key at 0.5 with (1, 2, 3) ends up as value 1 on the X curve, 2 on Y and 3 on Z, all at time
  // 0.5.
  for (const auto& [t, v] : keys) k.push_back({t, {v.x, v.y, v.z}});
  return Vector(AnimatedProperty::LocalPositionX, 3, k, path, interpolation);
}

AnimationClipBuilder& AnimationClipBuilder::Scale(std::vector<std::pair<float, Vector3>> keys,
                                                  std::string path, Interpolation interpolation) {
  std::vector<std::pair<float, std::vector<float>>> k;
  for (const auto& [t, v] : keys) k.push_back({t, {v.x, v.y, v.z}});
  return Vector(AnimatedProperty::LocalScaleX, 3, k, path, interpolation);
}

AnimationClipBuilder& AnimationClipBuilder::ColorKeys(std::vector<std::pair<float, Color>> keys,
                                                      std::string path,
                                                      Interpolation interpolation) {
  std::vector<std::pair<float, std::vector<float>>> k;
  for (const auto& [t, c] : keys) k.push_back({t, {c.r, c.g, c.b, c.a}});
  // Four curves here, so alpha is always set too and replaces an earlier Alpha curve on the same
  // path.
  return Vector(AnimatedProperty::ColorR, 4, k, path, interpolation);
}

AnimationClipBuilder& AnimationClipBuilder::RotationZ(std::vector<Keyframe> keys,
                                                      std::string path) {
  return Curve(AnimatedProperty::LocalEulerAnglesZ, std::move(keys), std::move(path));
}

AnimationClipBuilder& AnimationClipBuilder::Alpha(std::vector<Keyframe> keys, std::string path) {
  return Curve(AnimatedProperty::ColorA, std::move(keys), std::move(path));
}

AnimationClipBuilder& AnimationClipBuilder::Active(std::vector<std::pair<float, bool>> keys,
                                                   std::string path) {
  std::vector<Keyframe> k;
  // Stepped keys make the switch happen at the key itself. With linear keys, off at 0 and on at 1,
  // the value would reach the 0.5 threshold halfway and switch the object on too early.
  for (const auto& [t, on] : keys) k.push_back({t, on ? 1.0f : 0.0f, Interpolation::Step});
  return Curve(AnimatedProperty::Active, std::move(k), std::move(path));
}

AnimationClipBuilder& AnimationClipBuilder::Float(std::string propertyName,
                                                  std::vector<Keyframe> keys, std::string path) {
  // Goes to SetCurve directly because Curve has no way to pass the property name, which is what
  // lets several floats on one path have their own curves.
  clip_->SetCurve(std::move(path), AnimatedProperty::Float, AnimationCurve(std::move(keys)),
                  std::move(propertyName));
  return *this;
}

}  // namespace gb
