#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace gb {

class Component;

// Delayed calls of named methods (once or repeating), in game time.
class DelayedCalls {
 public:
  void Add(Component* target, std::string method, double due, float period, uint64_t frame);
  void Cancel(const Component* target);
  void Cancel(const Component* target, std::string_view method);
  bool IsPending(const Component* target) const;
  bool IsPending(const Component* target, std::string_view method) const;
  // Runs the calls due at this game time (at most once each per frame).
  void RunDue(double gameTime, uint64_t frame,
              const std::function<void(Component*, const std::string&)>& call);
  std::size_t count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<LifeToken> token;
    Component* target;
    std::string method;
    double due;
    float period;  // < 0: once
    uint64_t frame;
    bool cancelled;
  };
  std::vector<Entry> entries_;
  bool running_ = false;
};

}  // namespace gb
