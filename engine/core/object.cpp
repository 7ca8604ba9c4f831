/*
 * Gives each object an id and a life token, through which handles notice its death.
 */
#include "engine/core/object.h"

#include "engine/core/clone_context.h"

namespace gb {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<LifeToken>()), id_(nextInstanceId++) {
  life_->target = this;
}

Object::Object(const Object& other) : id_(nextInstanceId++) {
  // While cloning, the token prepared for the original is taken over, so handles already
  // redirected to it reach this copy.
  if (auto* ctx = CloneContext::current()) life_ = ctx->Lookup(other.life_.get());
  if (!life_) life_ = std::make_shared<LifeToken>();
  life_->target = this;
}

Object::~Object() { Kill(); }

void Object::Kill() {
  // The check makes a second call harmless, as when the destructor follows an earlier Kill.
  if (life_ && life_->target == this) life_->target = nullptr;
}

}  // namespace gb
