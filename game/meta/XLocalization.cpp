/*
 * Loads a language's "key = text" file into a table and answers texts by key. Load checks the
 * whole file first, then LoadText splits it into entries; a damaged file is replaced by the
 * English one. Get with an object also remembers that object, so that SetLanguage can send it
 * LoadKey once the new texts are in. A key without a text is answered by the key itself, so a
 * failed load shows keys instead of stopping the game.
 */
#include "game/meta/XLocalization.h"

#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace salon {

using engine::Debug;

// The answer points into entries_, so use it before the table changes again.
const std::string* LocalizationTable::Find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void LocalizationTable::Add(std::string key, std::string text) {
    // The size before the append is the new entry's position: 0 for the first. This line must also
    // come before the key is moved away. Add does not look for duplicates; a repeated key would
    // point to the new entry and leave the old one behind, so callers check first.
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

// A text has only one line in the file, so a backslash followed by n stands for a line break. A
// backslash before another character, or at the very end, stays as it is.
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

// Why a language file's text cannot be the game's texts, or nothing when it
// can: it must be UTF-8 without control characters (tabs and line ends
// aside) and hold at least one "key = text" line.
std::string WhyDamaged(std::string_view text) {
    // Byte positions in the messages below count from after this mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return "control character at byte " + std::to_string(i);
            if (c == 0x7F) return "control character at byte " + std::to_string(i);
            ++i;
            continue;
        }
        // The length of the sequence and the smallest value it may encode.
        size_t length = 0;
        std::uint32_t value = 0, smallest = 0;
        if ((c & 0xE0) == 0xC0) length = 2, value = c & 0x1F, smallest = 0x80;
        else if ((c & 0xF0) == 0xE0) length = 3, value = c & 0x0F, smallest = 0x800;
        else if ((c & 0xF8) == 0xF0) length = 4, value = c & 0x07, smallest = 0x10000;
        else return "invalid UTF-8 at byte " + std::to_string(i);
        // Checked before the loop, which would otherwise read past the end when the file breaks
        // off inside a character.
        if (i + length > text.size()) return "invalid UTF-8 at byte " + std::to_string(i);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return "invalid UTF-8 at byte " + std::to_string(i);
            // Each following byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 gives
            // 0xE9.
            value = (value << 6) | (next & 0x3F);
        }
        // Refuses values written in more bytes than they need (C0 80 gives 0, below the smallest
        // 0x80), values beyond Unicode's range and the surrogate halves.
        if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return "invalid UTF-8 at byte " + std::to_string(i);
        i += length;
    }
    if (text.find(kSeparator) == std::string_view::npos) return "no \"key = text\" line";
    return {};
}

}  // namespace

void XLocalization::LoadText(std::string_view text, std::string_view source) {
    (void)source;
    // A file saved with a byte-order mark would otherwise glue it to the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    size_t start = 0;
    // The last line moves start to size + 1, which ends the loop. After a closing line break start
    // equals size, and the one empty line left is skipped for want of a separator.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Files written on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The spaces belong to the separator, so "a=b" is skipped like a blank line.
        size_t cut = line.find(kSeparator);
        if (cut == std::string_view::npos) continue;
        std::string key(line.substr(0, cut));
        // Everything after the first separator, later separators included.
        std::string value = ExpandLineBreaks(line.substr(cut + kSeparator.size()));
        // The first text for a key wins; later ones are logged and dropped.
        if (dictionary.Contains(key)) {
            Debug::LogError("[Localization] Identical keys (" + key + ") found while loading localization");
            continue;
        }
        dictionary.Add(std::move(key), std::move(value));
    }
}

void XLocalization::Load() {
    // Emptied before anything can fail, so no texts of the previous language remain after a failed
    // load.
    dictionary.Clear();
    const std::string path = filePath + currentLanguage;
    auto asset = engine::Resources::TryLoad<engine::TextAsset>(path);
    if (!asset) {
        Debug::LogError("[Localization] Localization not found: " + path);
        return;
    }
    // Judged as a whole before any line is added, so a damaged file leaves no half-filled table.
    const std::string why = WhyDamaged(asset->text);
    if (why.empty()) {
        LoadText(asset->text, path);
        localizationLoaded = true;
        return;
    }
    // The language stays chosen (a mended file is read on the next start);
    // its texts come from English meanwhile.
    const std::string english = filePath + kFallbackLanguage;
    // English itself is the damaged file, so there is nothing left to fall back on.
    if (path == english) {
        Debug::LogError("[Localization] Language file " + path + " is damaged (" + why + "); texts show their keys");
        return;
    }
    Debug::LogError("[Localization] Language file " + path + " is damaged (" + why + "); showing English");
    auto fallback = engine::Resources::TryLoad<engine::TextAsset>(english);
    if (!fallback) {
        Debug::LogError("[Localization] Localization not found: " + english);
        return;
    }
    if (const std::string whyEnglish = WhyDamaged(fallback->text); !whyEnglish.empty()) {
        Debug::LogError("[Localization] Language file " + english + " is damaged (" + whyEnglish +
                        "); texts show their keys");
        return;
    }
    LoadText(fallback->text, english);
    localizationLoaded = true;
}

void XLocalization::SetLanguage(std::string name) {
    currentLanguage = std::move(name);
    localizationLoaded = false;
    Load();
    // Re-applying may register objects again: walk a copy.
    auto objects = localizedObjects;
    // Prunes the kept list only. The copy may still hold dead references, and a LoadKey may
    // destroy further objects, so the loop tests each one again.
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
        // Pruning on each registration keeps destroyed objects from piling up between language
        // changes.
        std::erase_if(localizedObjects, [](const auto& ref) { return !ref.get(); });
        bool known = false;
        for (const auto& ref : localizedObjects)
            if (ref.get() == object) known = true;
        // An object that asks for several texts is listed once and so gets one LoadKey per
        // language change.
        if (!known) localizedObjects.emplace_back(object);
    }
    return Get(key);
}

void XLocalization::Set(const std::string& key, std::string value) {
    // Load empties the table, so it has to run before the new text goes in, not after.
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
