#pragma once
// Reads fields (see Fields.h) from JSON: the prefab, scene and data files.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class JsonFieldReader : public FieldVisitor {
public:
    // References by path are handed to `onReference` (resolved once the whole
    // tree exists); without it they are skipped. `context` names the file in logs.
    using ReferenceHandler =
        std::function<void(RefBase& ref, const nlohmann::json& spec, bool (*accepts)(Object*))>;
    JsonFieldReader(const nlohmann::json& root, std::string context, ReferenceHandler onReference = nullptr);

    bool Reading() const override { return true; }
    void Value(const char* name, bool& v) override;
    void Value(const char* name, int& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vector2& v) override;
    void Value(const char* name, Vector3& v) override;
    void Value(const char* name, Vector4& v) override;
    void Value(const char* name, Color& v) override;
    void Value(const char* name, Rect& v) override;
    void EnumValue(const char* name, int& v, const std::vector<std::pair<int, const char*>>& names) override;
    void Reference(const char* name, RefBase& ref, bool (*accepts)(Object*)) override;
    void AssetPath(const char* name, std::shared_ptr<void>& asset,
                   std::shared_ptr<void> (*load)(std::string_view)) override;
    bool BeginObject(const char* name) override;
    void EndObject() override;
    bool BeginArray(const char* name, size_t& size) override;
    void EndArray() override;

    // A key of the outermost object that is not a field (a prefab component's
    // "type", which names the component); a field of that name reads as absent.
    void IgnoreKey(std::string key) { ignoredKey_ = std::move(key); }

    // Parses a colour written as [r,g,b(,a)] in 0..1 or "#RRGGBB(AA)".
    static bool ParseColor(const nlohmann::json& j, Color& out);

private:
    // The value for `name` in the current object, or the next array element.
    const nlohmann::json* Next(const char* name);
    void Mismatch(const char* name, const char* expected);

    struct Frame {
        const nlohmann::json* node;
        size_t index = 0;
    };
    std::vector<Frame> stack_;
    std::string context_;
    ReferenceHandler onReference_;
    std::string ignoredKey_;
};

// Reads a whole record from JSON text; false (and a log line) on a parse error.
template <class T>
bool ReadRecordJson(const nlohmann::json& j, T& record, const std::string& context) {
    JsonFieldReader reader(j, context);
    record.Fields(reader);
    return true;
}

}  // namespace engine
