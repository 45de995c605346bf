/*
 * Builds detached GameObject trees from JSON and registers the loaders through which Resources
 * reads prefabs and text files. ReadJsonFile parses a file, and TreeBuilder walks the tree depth
 * first, creating objects and components and queueing their reference fields. Once the whole tree
 * stands, the queue is resolved against its root, because a reference may point to an object that
 * comes later in the file. Scene files take the same road, one builder for each listed tree.
 * RegisterLoaders has to run before a prefab or text asset is asked of Resources.
 */
#include "engine/resources/Prefab.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

using nlohmann::json;

std::optional<json> ReadJsonFile(const std::filesystem::path& file) {
    // Opened at the end so that tellg gives the file's size; binary mode keeps that size equal to
    // the bytes read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        Debug::LogError("Cannot open " + file.string());
        return std::nullopt;
    }
    // The whole file first: parsing from memory is about twice as fast as
    // from the stream, and a face template runs to hundreds of kilobytes.
    const std::streamoff size = in.tellg();
    // tellg returns -1 on failure; without this test the value would become a huge allocation when
    // cast to size_t. The failure itself is reported below.
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    in.seekg(0);
    if (size < 0 || !in.read(text.data(), size)) {
        Debug::LogError("Cannot read " + file.string());
        return std::nullopt;
    }
    try {
        // The first true makes parse throw on bad input, which the catch below relies on to log
        // the position. An empty file also ends up there.
        return json::parse(text, nullptr, true, true);  // comments allowed
    } catch (const std::exception& e) {
        Debug::LogError("Cannot parse " + file.string() + ": " + e.what());
        return std::nullopt;
    }
}

namespace {

// Deeper than any real object tree; a file nested deeper is damaged or
// hostile, and building it would run the stack out.
constexpr int kMaxNesting = 64;

// A reference field waiting for the tree to be finished. ref points straight into a component, so
// that field must stay at the same address until Resolve has run; the strings are copies and do
// not depend on the JSON.
struct PendingRef {
    RefBase* ref;
    std::string path;
    std::string component;
    bool (*accepts)(Object*);
    std::string context;
};

// Serves for one tree: the queue, the counts of unknown types and the depth flag gather over a
// build and are never cleared, so a second Build on the same builder would mix in the first one's
// entries.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string context) : context_(std::move(context)) {}

    std::unique_ptr<GameObject> Build(const json& node) {
        auto root = BuildNode(node, context_, 1);
        if (root) Resolve(root.get());
        // One warning per tree instead of one per component; the map keeps the types sorted, for
        // example "Glow (2), Spark (1)".
        if (!unknownTypes_.empty()) {
            std::string list;
            for (const auto& [type, count] : unknownTypes_)
                list += (list.empty() ? "" : ", ") + type + " (" + std::to_string(count) + ")";
            Debug::LogWarning(context_ + ": skipped components of unknown types: " + list);
        }
        return root;
    }

private:
    // Builds one object with its components and, by recursion, its children. Null means this node
    // was left out, and the caller carries on with the siblings. where is the trail of names used
    // in log lines.
    std::unique_ptr<GameObject> BuildNode(const json& node, const std::string& where, int depth) {
        // The root is depth 1, so 64 levels are built and nodes on the 65th are dropped. tooDeep_
        // keeps a wide tree from logging the same error many times.
        if (depth > kMaxNesting) {
            if (!tooDeep_) {
                tooDeep_ = true;
                Debug::LogError(context_ + ": objects are nested more than " + std::to_string(kMaxNesting) +
                                " levels deep; the deeper ones are left out");
            }
            return nullptr;
        }
        if (!node.is_object()) {
            Debug::LogError(where + ": an object must be a JSON object");
            return nullptr;
        }
        std::string name = node.value("name", std::string("GameObject"));
        auto go = GameObject::Access::NewDetached(name);
        std::string here = where + "/" + name;
        if (auto it = node.find("active"); it != node.end() && it->is_boolean())
            GameObject::Access::SetActiveSelfQuiet(go.get(), it->get<bool>());
        if (auto it = node.find("layer"); it != node.end()) {
            if (it->is_number_integer()) {
                // Layer numbers are kept to 0..31, so 40 becomes 31 and -2 becomes 0.
                go->layer = std::clamp(it->get<int>(), 0, 31);
            } else if (it->is_string()) {
                int layer = LayerMask::NameToLayer(it->get<std::string>());
                if (layer < 0)
                    Debug::LogWarning(here + ": unknown layer \"" + it->get<std::string>() + "\"; using Default");
                // An unknown name comes back negative and is raised to 0 here.
                go->layer = std::max(layer, 0);
            }
        }
        if (auto it = node.find("tag"); it != node.end() && it->is_string()) go->tag = it->get<std::string>();

        // Position and the other transform fields sit directly in the object's node, beside "name"
        // and "components", so the reader starts at the node itself. It has no reference handler.
        JsonFieldReader transformReader(node, here);
        go->transform()->Fields(transformReader);

        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            for (const auto& cj : *comps) {
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                    Debug::LogWarning(here + ": a component without a \"type\" is skipped");
                    continue;
                }
                std::string type = cj["type"].get<std::string>();
                auto c = TypeRegistry::Create(type);
                if (!c) {
                    // Just counted here; Build reports the totals. The rest of the object is still
                    // built.
                    ++unknownTypes_[type];
                    continue;
                }
                if (auto e = cj.find("enabled"); e != cj.end() && e->is_boolean()) c->SetEnabled(e->get<bool>());
                std::string ctx = here + ":" + type;
                // The fields sit next to "type", which names the component; a
                // component with a field of that name (an Image's own type)
                // writes its fields in a nested "fields" object instead.
                auto nested = cj.find("fields");
                const bool hasNested = nested != cj.end() && nested->is_object();
                // The handler runs inside c->Fields below, when other parts of the tree may not
                // exist yet, so it only records the link. A missing "component" is stored as an
                // empty string, which Resolve takes as "any that fits".
                JsonFieldReader reader(hasNested ? *nested : cj, ctx,
                                       [this, ctx](RefBase& ref, const json& link, bool (*accepts)(Object*)) {
                                           PendingRef p{&ref, link.value("ref", std::string()),
                                                        link.value("component", std::string()), accepts, ctx};
                                           pending_.push_back(std::move(p));
                                       });
                // In the flat form "type" is the component's own name and must not reach a field
                // called that. In a nested "fields" object it is an ordinary field, so it is not
                // hidden there.
                if (!hasNested) reader.IgnoreKey("type");
                // The fields are read before the component is added to its object, so a
                // component's Fields must not count on its owner. Moving c afterwards hands over
                // the pointer and leaves the component, and the addresses queued in pending_, in
                // place.
                c->Fields(reader);
                go->AddComponent(std::move(c));
            }
        }
        if (auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const auto& ch : *children) {
                auto child = BuildNode(ch, here, depth + 1);
                if (child) GameObject::Access::AttachChild(go.get(), std::move(child));
            }
        }
        return go;
    }

    // Points each queued field at its target. Paths start at the root of the tree, not at the
    // object that holds the reference. A link that cannot be met is logged and its field left as
    // it was.
    void Resolve(GameObject* root) {
        for (auto& p : pending_) {
            Transform* t = p.path.empty() ? root->transform() : root->transform()->Find(p.path);
            if (!t) {
                Debug::LogWarning(p.context + ": reference to missing object \"" + p.path + "\"");
                continue;
            }
            GameObject* go = t->gameObject();
            Object* target = nullptr;
            if (!p.component.empty()) {
                // With a component name, the first component of exactly that type that the field
                // also accepts is taken.
                for (const auto& c : go->components())
                    if (c->TypeName() == p.component && p.accepts(c.get())) {
                        target = c.get();
                        break;
                    }
            } else if (p.accepts(go)) {
                target = go;
            } else {
                for (const auto& c : go->components())
                    if (p.accepts(c.get())) {
                        target = c.get();
                        break;
                    }
            }
            if (!target) {
                Debug::LogWarning(p.context + ": \"" + p.path + "\" has no " +
                                  (p.component.empty() ? std::string("component of the field's type") : p.component));
                continue;
            }
            // Object is the common base, so the concrete kind has to be found before its control
            // can be handed to the reference.
            if (auto* g = dynamic_cast<GameObject*>(target))
                p.ref->SetControl(g->control());
            else if (auto* c = dynamic_cast<Component*>(target))
                p.ref->SetControl(c->control());
        }
    }

    std::string context_;
    std::vector<PendingRef> pending_;
    std::map<std::string, int> unknownTypes_;
    bool tooDeep_ = false;
};

}  // namespace

std::unique_ptr<GameObject> Prefab::FromJson(const json& node, const std::string& context) {
    TreeBuilder b(context);
    return b.Build(node);
}

// Returns the trees in file order and hands them to the caller. The result does not go through the
// Resources cache, so a repeated call reads the file and builds again. A missing or unreadable
// file gives an empty list after a log line.
std::vector<std::unique_ptr<GameObject>> Prefab::LoadSceneFile(const std::string& resourcePath) {
    std::vector<std::unique_ptr<GameObject>> out;
    auto file = Resources::FindFile(resourcePath, {".scene"});
    if (file.empty()) {
        Debug::LogError("Scene file \"" + resourcePath + "\" is missing");
        return out;
    }
    auto j = ReadJsonFile(file);
    if (!j) return out;
    auto objects = j->find("objects");
    if (objects == j->end() || !objects->is_array()) {
        Debug::LogError("Scene file \"" + resourcePath + "\" has no \"objects\" list");
        return out;
    }
    // Each entry gets its own builder, so a reference can reach objects within its own tree but
    // not those of another entry. Entries that fail to build are left out.
    for (const auto& node : *objects)
        if (auto go = FromJson(node, resourcePath)) out.push_back(std::move(go));
    return out;
}

void Prefab::RegisterLoaders() {
    Resources::RegisterLoader<GameObject>({".prefab"}, [](const std::string& path, const std::filesystem::path& file) {
        auto j = ReadJsonFile(file);
        if (!j) return std::shared_ptr<GameObject>();
        // An unnamed prefab takes the last part of its path: "Prefab/Face/X" gives "X". Without a
        // '/', find_last_of returns npos, npos + 1 wraps to 0 and the whole path is the name.
        if (j->is_object() && !j->contains("name")) (*j)["name"] = path.substr(path.find_last_of('/') + 1);
        return std::shared_ptr<GameObject>(FromJson(*j, path).release());
    });
    // The order of the extensions counts: within one root, a .txt file is found before a .json
    // file of the same name.
    Resources::RegisterLoader<TextAsset>({".txt", ".json", ".bytes", ".csv", ".xml"},
                                         [](const std::string& path, const std::filesystem::path& file) {
                                             std::ifstream in(file, std::ios::binary);
                                             if (!in) return std::shared_ptr<TextAsset>();
                                             std::ostringstream ss;
                                             ss << in.rdbuf();
                                             auto t = std::make_shared<TextAsset>();
                                             t->name = path.substr(path.find_last_of('/') + 1);
                                             t->text = ss.str();
                                             return t;
                                         });
}

}  // namespace engine
