#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/object.h"

namespace gb {

// Active while a subtree is being cloned: maps the tokens of the originals to the tokens of
// their copies, so that handles copied inside the subtree point at the copies.
class CloneContext {
 public:
  static CloneContext* current() { return current_; }

  explicit CloneContext() : previous_(current_) { current_ = this; }
  ~CloneContext() { current_ = previous_; }
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  std::shared_ptr<LifeToken> Prepare(const LifeToken* original) {
    auto token = std::make_shared<LifeToken>();
    map_[original] = token;
    return token;
  }
  std::shared_ptr<LifeToken> Lookup(const LifeToken* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  static inline thread_local CloneContext* current_ = nullptr;
  CloneContext* previous_;
  std::unordered_map<const LifeToken*, std::shared_ptr<LifeToken>> map_;
};

}  // namespace gb
