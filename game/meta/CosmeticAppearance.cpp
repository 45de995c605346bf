/*
 * Finds tool skins in the shared catalogue asset and names the preference entries that record
 * which skins a tool owns and wears. Lookups go by tool kind first and by skin id second, and give
 * null or an empty result when nothing matches. SkinPrefs builds the key strings that the skin
 * screens read and write, so a changed format would orphan choices already stored.
 */
#include "game/meta/CosmeticAppearance.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"

namespace salon {

std::shared_ptr<CosmeticAppearance> CosmeticAppearance::Load() {
    auto catalogue = engine::Resources::TryLoad<CosmeticAppearance>(kResource);
    if (!catalogue) engine::Debug::LogWarning("The tool skin catalogue \"CosmeticAppearance\" is missing; no skins");
    return catalogue;
}

// The pointer aims into skinDatas, so it holds only while the catalogue lives and that vector is
// not changed.
const SkinData* CosmeticAppearance::GetSkinData(ToolMode mode) const {
    for (const SkinData& d : skinDatas)
        if (d.toolMode == mode) return &d;
    return nullptr;
}

std::vector<std::shared_ptr<engine::Sprite>> CosmeticAppearance::GetSprite(ToolMode mode, const std::string& id) const {
    for (const SkinData& d : skinDatas) {
        if (d.toolMode != mode) continue;
        for (const ToolsInfo& skin : d.info)
            if (skin.id == id) {
                if (!skin.split.empty()) return skin.split;
                return {skin.img};
            }
    }
    return {};
}

void CosmeticAppearance::ResetDefault() {
    for (SkinData& d : skinDatas)
        for (size_t k = 0; k < d.info.size(); ++k) {
            ToolsInfo& skin = d.info[k];
            // A Money skin at position 2 becomes "Money_2". The id takes the unlock kind held
            // before the price step below.
            skin.id = std::string(engine::EnumName(skin.unlock)) + "_" + std::to_string(k);
            if (k > 0 && skin.number == 0) {
                skin.unlock = UnlockType::Money;
                skin.number = 100;
            }
        }
}

std::string SkinPrefs::UseKey(ToolMode mode) { return "Skin_" + std::string(engine::EnumName(mode)); }

// No "_" comes before the id here, unlike in UseValue: id "Money_1" gives "Skin_<mode>Money_1" as
// the key.
std::string SkinPrefs::OwnedKey(ToolMode mode, const std::string& id) { return UseKey(mode) + id; }

std::string SkinPrefs::UseValue(ToolMode mode, const std::string& id) { return UseKey(mode) + "_" + id; }

std::string SkinPrefs::IdInUse(ToolMode mode) {
    const std::string value = engine::PlayerPrefs::GetString(UseKey(mode), "");
    const std::string prefix = UseKey(mode) + "_";
    // A value that is only the prefix, or that belongs to another format, counts as no choice.
    // "Skin_<mode>_Money_2" gives "Money_2".
    if (value.size() <= prefix.size() || value.compare(0, prefix.size(), prefix) != 0) return {};
    return value.substr(prefix.size());
}

void RegisterSkinCatalogue() { engine::RegisterDataAsset<CosmeticAppearance>(); }

}  // namespace salon
