#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace gb {

// Keeps every class-wide value of the game code, so that starting a fresh app can put them
// all back to their app-start values (a restart then behaves like a new process).
class StaticRegistry {
 public:
  using Id = std::size_t;
  static Id Add(std::function<void()> reset) {
    Id id = ++nextId();
    resets().emplace_back(id, std::move(reset));
    return id;
  }
  static void Remove(Id id) {
    auto& list = resets();
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->first == id) {
        list.erase(it);
        return;
      }
  }
  static void ResetAll() {
    auto& list = resets();
    for (std::size_t i = 0; i < list.size(); ++i) list[i].second();
  }
  static std::size_t Count() { return resets().size(); }

 private:
  static std::vector<std::pair<Id, std::function<void()>>>& resets() {
    static std::vector<std::pair<Id, std::function<void()>>> list;
    return list;
  }
  static Id& nextId() {
    static Id next = 0;
    return next;
  }
};

// A class-wide value with an app-start value. Declare as `static inline Static<int> x{99};`.
template <class T>
class Static {
 public:
  Static() : initial_(), value_() { Register(); }
  template <class... A>
  explicit Static(A&&... args) : initial_(args...), value_(std::forward<A>(args)...) {
    Register();
  }
  ~Static() { StaticRegistry::Remove(id_); }
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;

  T& get() { return value_; }
  const T& get() const { return value_; }
  operator T&() { return value_; }              // NOLINT
  operator const T&() const { return value_; }  // NOLINT
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  template <class U>
  Static& operator=(U&& v) {
    value_ = std::forward<U>(v);
    return *this;
  }
  template <class I>
  decltype(auto) operator[](I i) {
    return value_[i];
  }
  template <class I>
  decltype(auto) operator[](I i) const {
    return value_[i];
  }
  template <class U>
  Static& operator+=(const U& v) {
    value_ += v;
    return *this;
  }
  template <class U>
  Static& operator-=(const U& v) {
    value_ -= v;
    return *this;
  }
  T operator++(int) { return value_++; }
  T operator--(int) { return value_--; }
  Static& operator++() {
    ++value_;
    return *this;
  }
  Static& operator--() {
    --value_;
    return *this;
  }

  void Reset() { value_ = initial_; }

 private:
  void Register() {
    id_ = StaticRegistry::Add([this] { Reset(); });
  }
  T initial_;
  T value_;
  StaticRegistry::Id id_ = 0;
};

}  // namespace gb
