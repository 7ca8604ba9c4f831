#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace gb {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed,
// so handles read as empty instead of dangling.
struct LifeToken {
  Object* target = nullptr;
};

// Raised when game code goes through an empty handle; the engine logs it at the callback
// boundary and carries on with the frame.
class NullReference : public std::runtime_error {
 public:
  explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

// Base of everything that lives in a scene: scene objects and components.
class Object {
 public:
  Object();
  // Copies are made only while cloning; the copy gets the token the clone pass prepared.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
  // False once destroyed (also between destroy-immediate and the memory being freed).
  bool alive() const { return life_ && life_->target == this; }
  uint64_t GetInstanceID() const { return id_; }

 protected:
  friend class Engine;
  void Kill();

 private:
  std::shared_ptr<LifeToken> life_;
  uint64_t id_;
};

}  // namespace gb
