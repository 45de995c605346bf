/*
 * Keeps one process-wide table of component types that can be searched by C++ type or by name.
 * Entries arrive through Add, from the templates in the header or from Of on first sight of a
 * type, and are then used to create components and look up their methods.
 */
#include "engine/core/TypeRegistry.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

struct RegistryState {
    // Owns the entries; byName only points into them, so an entry must not be dropped here while a
    // name still leads to it.
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*, std::less<>> byName;
};

RegistryState& R() {
    // Built on first use, so registration works even during static initialisation.
    static RegistryState r;
    return r;
}

}  // namespace

template <>
int MethodTable::ArgAs<int>(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a.value)) return *i;
    // Fractions are cut towards zero, so 2.9 becomes 2.
    if (auto* f = std::get_if<float>(&a.value)) return static_cast<int>(*f);
    return 0;
}
template <>
float MethodTable::ArgAs<float>(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a.value)) return *f;
    if (auto* i = std::get_if<int>(&a.value)) return static_cast<float>(*i);
    return 0.0f;
}
template <>
std::string MethodTable::ArgAs<std::string>(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a.value)) return *s;
    return {};
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto& r = R();
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = owned.get();
    // If two types share a name, the later one is found by it; both stay reachable by type.
    r.byName[raw->name] = raw;
    r.byType[raw->type] = std::move(owned);
    return *raw;
}

void TypeRegistry::Rename(TypeInfo& info, std::string name) {
    auto& r = R();
    if (info.name == name) return;
    auto it = r.byName.find(info.name);
    // The old name may since have passed to another type, whose entry must stay.
    if (it != r.byName.end() && it->second == &info) r.byName.erase(it);
    info.name = std::move(name);
    r.byName[info.name] = &info;
}

TypeInfo* TypeRegistry::FindByName(std::string_view name) {
    auto& r = R();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

TypeInfo* TypeRegistry::FindByType(std::type_index type) {
    auto& r = R();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::Of(const Component& c) {
    // The lookup uses the object's actual class, not the static type of the reference.
    if (TypeInfo* t = FindByType(typeid(c))) return *t;
    // A type that was never registered nor added through AddComponent<T>:
    // it can live in the scene but cannot be copied or called by name.
    TypeInfo info;
    info.name = typeid(c).name();
    info.type = typeid(c);
    return Add(std::move(info));
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) {
    TypeInfo* t = FindByName(name);
    // The factory is empty for abstract types and those without a default constructor.
    if (!t || !t->create) return nullptr;  // callers say what they skipped
    return t->create();
}

const MethodEntry* TypeRegistry::FindMethod(const Component& c, std::string_view method) {
    return Of(c).methods.Find(method);
}

}  // namespace engine
