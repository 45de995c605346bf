/*
 * Turns a class name into a live component on an object of its own, and destroys that object again
 * if the component lacks the wanted interface.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKDefine.h"

namespace salon {

// A package "Foo" gives "FooSDKManager".
std::string SDKFactory::GetSDKClassName(std::string_view name) {
    return std::string(name) + SDKDefine::SDK_SCRIPT_SUFFIX;
}

engine::Component* SDKFactory::CreateComponent(const std::string& className, bool dontDestroyOnLoad) {
    engine::TypeInfo* info = engine::TypeRegistry::FindByName(className);
    // Looked up before any object exists, so an unknown name leaves no empty object in the scene.
    if (!info || !info->create) return nullptr;
    engine::GameObject* go = engine::GameObject::Create(className);
    engine::Component* c = go->AddComponent(info->create());
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(go);
    engine::Debug::Log("SDKFactory created an instance of " + className);
    return c;
}

void SDKFactory::RejectComponent(engine::Component* c, const std::string& className) {
    engine::Debug::LogError("SDKFactory: " + className +
                            " is not an adapter of the kind asked for; check the class name");
    // Destroys the whole object, which was made for this component alone.
    engine::Destroy(c->gameObject());
}

}  // namespace salon
