#pragma once
// Base of everything the game can name: scene objects, components and assets.
#include <cstdint>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object& other);
    Object& operator=(const Object& other);

    std::string name;
    int64_t GetInstanceID() const { return instanceId_; }

private:
    int64_t instanceId_;
};

}  // namespace engine
