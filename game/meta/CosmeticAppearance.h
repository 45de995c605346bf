#pragma once
// The tool skin catalogue: for each tool kind, its skins in display order
// (the first is the default), each with a card picture, how it is unlocked
// and the pictures it puts on the tool's parts. Loaded by the name
// "CosmeticAppearance".
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/Prefab.h"
#include "game/core/ToolMode.h"

namespace salon {

enum class UnlockType { none = 0, Money = 1, Video = 2 };

struct ToolsInfo {
    std::string id;  // unique within the tool
    std::shared_ptr<engine::Sprite> img;
    UnlockType unlock = UnlockType::none;
    int number = 0;  // price in coins for Money skins
    std::vector<std::shared_ptr<engine::Sprite>> split;  // one picture per part of the tool
    RECORD_FIELDS(id, img, unlock, number, split)
};

struct SkinData {
    ToolMode toolMode = ToolMode::FacialMask;
    std::vector<ToolsInfo> info;
    RECORD_FIELDS(toolMode, info)
};

class CosmeticAppearance : public engine::ScriptableObject {
public:
    static constexpr const char* kResource = "CosmeticAppearance";

    std::vector<SkinData> skinDatas;
    FIELDS(skinDatas)

    // The catalogue, loaded once and shared; none (with a log line) when the
    // content has none.
    static std::shared_ptr<CosmeticAppearance> Load();

    const SkinData* GetSkinData(ToolMode mode) const;
    // The pictures a skin puts on the tool: its split pictures, or its card
    // picture alone when it has none; empty when the tool has no such skin.
    std::vector<std::shared_ptr<engine::Sprite>> GetSprite(ToolMode mode, const std::string& id) const;
    // Data preparation: ids become "<unlock>_<position>", and skins after the
    // first that were left without a price cost 100 coins.
    void ResetDefault();
};

// The skin preferences of a tool: the owned flag of a skin, and the skin in
// use ("Skin_<mode>_<id>" under "Skin_<mode>").
struct SkinPrefs {
    static std::string UseKey(ToolMode mode);
    static std::string OwnedKey(ToolMode mode, const std::string& id);
    static std::string UseValue(ToolMode mode, const std::string& id);
    // The id of the skin in use, or empty when none is chosen. Everything
    // after "Skin_<mode>_" is the id, so ids may hold "_" themselves.
    static std::string IdInUse(ToolMode mode);
};

void RegisterSkinCatalogue();

}  // namespace salon

ENUM_NAMES(salon::UnlockType, {salon::UnlockType::none, "none"}, {salon::UnlockType::Money, "Money"},
           {salon::UnlockType::Video, "Video"})
