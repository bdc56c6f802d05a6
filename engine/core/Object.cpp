/*
 * Points each object's shared life record at it and clears that on destruction, so Refs read null.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
