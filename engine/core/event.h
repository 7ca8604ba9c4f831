/*
 * Keeps subscribers in the order they were added and calls them from a copy of that list. Both Add
 * forms go through AddEntry, which hands out a rising id; a method subscription also stores its
 * owner and the method's bytes, so it can be removed without the id.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace gb {

// Class-wide multicast event: ordered subscribers; invoking runs a snapshot, so a subscriber
// may unsubscribe itself (or others) during the call. A subscriber that is a destroyed scene
// object or component is skipped.
template <class... Args>
class Event {
 public:
  using Id = uint64_t;

  Id Add(std::function<void(Args...)> fn) { return AddEntry(nullptr, {}, std::move(fn), nullptr); }

  template <class T>
  Id Add(T* owner, void (T::*method)(Args...)) {
    std::shared_ptr<LifeToken> life;
    // Only Object types carry a life token. Any other owner is held by raw pointer and must
    // unsubscribe before it is destroyed.
    if constexpr (std::is_base_of_v<Object, T>) life = owner->lifeToken();
    return AddEntry(owner, KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); },
                    std::move(life));
  }

  void Remove(Id id) {
    for (auto it = subs_.begin(); it != subs_.end(); ++it)
      if (it->id == id) {
        subs_.erase(it);
        return;
      }
  }
  // Removes the most recent matching subscription, like unsubscribing a method group.
  template <class T>
  void Remove(T* owner, void (T::*method)(Args...)) {
    auto key = KeyOf(method);
    for (auto it = subs_.rbegin(); it != subs_.rend(); ++it)
      if (it->owner == owner && it->key == key) {
        // A reverse iterator's base is one past its element, so the next one's base is the element
        // to erase.
        subs_.erase(std::next(it).base());
        return;
      }
  }
  void RemoveAll() { subs_.clear(); }
  bool empty() const { return subs_.empty(); }
  std::size_t count() const { return subs_.size(); }

  void Invoke(Args... args) const {
    // Subscribers added during the call are not in the copy and first run at the next Invoke.
    auto snapshot = subs_;
    for (auto& s : snapshot) {
      if (s.tied && (!s.life || !s.life->target)) continue;
      // Asks the live list, so a subscriber removed earlier in this same call no longer runs.
      if (!StillSubscribed(s.id)) continue;
      s.fn(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Sub {
    Id id;
    const void* owner;
    Key key;
    std::function<void(Args...)> fn;
    std::shared_ptr<LifeToken> life;
    bool tied;
  };
  template <class M>
  static Key KeyOf(M method) {
    // Zeroed first so that bytes beyond a smaller method pointer compare equal.
    Key k{};
    static_assert(sizeof(M) <= sizeof(Key));
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }
  Id AddEntry(const void* owner, Key key, std::function<void(Args...)> fn,
              std::shared_ptr<LifeToken> life) {
    Id id = ++nextId_;
    // Must be read before life is moved into the entry below.
    bool tied = static_cast<bool>(life);
    subs_.push_back(Sub{id, owner, key, std::move(fn), std::move(life), tied});
    return id;
  }
  bool StillSubscribed(Id id) const {
    for (auto& s : subs_)
      if (s.id == id) return true;
    return false;
  }

  std::vector<Sub> subs_;
  Id nextId_ = 0;
};

}  // namespace gb
