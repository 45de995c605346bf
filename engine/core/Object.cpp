#include "engine/core/Object.h"

namespace engine {
namespace {
int64_t NextInstanceId() {
    static int64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()) {}

// A copy is a new object: same name, its own id.
Object::Object(const Object& other) : name(other.name), instanceId_(NextInstanceId()) {}

Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}

}  // namespace engine
