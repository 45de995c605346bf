#include "game/meta/XLocalization.h"

#include "engine/core/Debug.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace salon {

using engine::Debug;

const std::string* LocalizationTable::Find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void LocalizationTable::Add(std::string key, std::string text) {
    index_[key] = entries_.size();
    entries_.emplace_back(std::move(key), std::move(text));
}

void LocalizationTable::Set(const std::string& key, std::string text) {
    auto it = index_.find(key);
    if (it != index_.end())
        entries_[it->second].second = std::move(text);
    else
        Add(key, std::move(text));
}

void LocalizationTable::Clear() {
    entries_.clear();
    index_.clear();
}

namespace {

constexpr std::string_view kSeparator = " = ";

std::string ExpandLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void XLocalization::LoadText(std::string_view text, std::string_view source) {
    (void)source;
    // A file saved with a byte-order mark would otherwise glue it to the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Files written on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t cut = line.find(kSeparator);
        if (cut == std::string_view::npos) continue;
        std::string key(line.substr(0, cut));
        // Everything after the first separator, later separators included.
        std::string value = ExpandLineBreaks(line.substr(cut + kSeparator.size()));
        if (dictionary.Contains(key)) {
            Debug::LogError("[Localization] Identical keys (" + key + ") found while loading localization");
            continue;
        }
        dictionary.Add(std::move(key), std::move(value));
    }
}

void XLocalization::Load() {
    dictionary.Clear();
    const std::string path = filePath + currentLanguage;
    auto asset = engine::Resources::TryLoad<engine::TextAsset>(path);
    if (!asset) {
        Debug::LogError("[Localization] Localization not found: " + path);
        return;
    }
    LoadText(asset->text, path);
    localizationLoaded = true;
}

void XLocalization::SetLanguage(std::string name) {
    currentLanguage = std::move(name);
    localizationLoaded = false;
    Load();
    // Re-applying may register objects again: walk a copy.
    auto objects = localizedObjects;
    std::erase_if(localizedObjects, [](const auto& ref) { return !ref.get(); });
    for (const auto& ref : objects)
        if (engine::GameObject* go = ref.get()) go->SendMessage("LoadKey");
}

std::string XLocalization::Get(std::string_view key) {
    if (!localizationLoaded) Debug::LogError("[Localization] Localization hasn't been loaded yet.");
    if (const std::string* text = dictionary.Find(key)) return *text;
    return std::string(key);
}

std::string XLocalization::Get(engine::GameObject* object, std::string_view key) {
    if (object) {
        std::erase_if(localizedObjects, [](const auto& ref) { return !ref.get(); });
        bool known = false;
        for (const auto& ref : localizedObjects)
            if (ref.get() == object) known = true;
        if (!known) localizedObjects.emplace_back(object);
    }
    return Get(key);
}

void XLocalization::Set(const std::string& key, std::string value) {
    if (!localizationLoaded) Load();
    dictionary.Set(key, std::move(value));
}

void XLocalization::Reset() {
    currentLanguage = "Example";
    localizationLoaded = false;
    dictionary.Clear();
    localizedObjects.clear();
}

}  // namespace salon
