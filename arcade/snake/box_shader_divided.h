#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace arcade {

// Splits a box mesh into its six faces, each with its own material slot; slot 2 shows
// `ItemTexture`.
class BoxShaderDivided : public gb::Component {
  GB_CLASS(BoxShaderDivided, gb::Component)
 public:
  std::shared_ptr<gb::Texture> ItemTexture;

  void Start() override;

  void RandomTexture();
  // Elements `StartIndex` to `EndIndex`, both included.
  static std::vector<int> GetRangeArray(const std::vector<int>& SourceArray, int StartIndex,
                                        int EndIndex);
};

}  // namespace arcade
