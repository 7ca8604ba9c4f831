#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace arcade {

// Paints a block when it starts: one of the face sets, drawn at random, on its left, top and
// front faces. Every copy of the first block carries it.
class StageTexture : public gb::Component {
  GB_CLASS(StageTexture, gb::Component)
 public:
  // Indexed together: set i is Left[i], Up[i] and Front[i].
  std::vector<std::shared_ptr<gb::Texture>> Up;
  std::vector<std::shared_ptr<gb::Texture>> Front;
  std::vector<std::shared_ptr<gb::Texture>> Left;

  // The face slots: the cube's index runs of six are -x, +y, +x, -y, -z, +z.
  static constexpr int kLeftSlot = 0;
  static constexpr int kUpSlot = 1;
  static constexpr int kFrontSlot = 4;

  void Start() override;
  void RandomTexture();
  // The elements StartIndex to EndIndex, both included, as a new array.
  static std::vector<int> GetRangeArray(const std::vector<int>& SourceArray, int StartIndex,
                                        int EndIndex);
};

}  // namespace arcade
