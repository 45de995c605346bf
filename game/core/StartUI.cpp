/*
 * Runs the start screen's store panel and its ambience card, and supplies default data for the
 * card. ShowAmbience looks up the look of an ambience, fills the card's picture and texts, adds a
 * random customer and only then makes the card visible. The default builders return new vectors
 * and leave the screen's own lists alone.
 */
#include "game/core/StartUI.h"

#include "engine/core/Debug.h"
#include "engine/io/Random.h"
#include "game/core/ScreenParts.h"
#include "game/meta/XLocalization.h"

namespace salon {

void StartUI::Start() {
    // There is no more-games page; the button stays hidden.
    if (moreBtn) moreBtn->SetActive(false);
}

void StartUI::InitStoreUI(bool isShow) {
    if (StoreUp) StoreUp->SetActive(isShow);
}

const AmbienceUIInfo* StartUI::AmbienceGetSprite(Ambience ambience) const {
    for (const AmbienceUIInfo& info : ambienceUIInfos)
        if (info.ambience == ambience) return &info;
    return nullptr;
}

// Tests the card's own active flag, so it can be true while a parent is hidden.
bool StartUI::AmbienceShowing() const { return AmbienceUI && AmbienceUI->activeSelf(); }

void StartUI::ShowAmbience(Ambience ambience) {
    const AmbienceUIInfo* info = AmbienceGetSprite(ambience);
    if (!info) {
        engine::Debug::LogWarning(std::string("The ambience card has no look for ") + engine::EnumName(ambience) +
                                  "; it shows without a picture");
    }
    // Without a look the picture and both texts are cleared, so nothing from the previous ambience
    // stays on the card.
    if (AmbienceImage) AmbienceImage->sprite = info ? info->sprite : nullptr;
    if (ImageTXT) ImageTXT->text = info ? XLocalization::Get(info->nameStr) : std::string();
    if (ImageTimeTxt) ImageTimeTxt->text = info ? "（" + info->timeStr + "）" : std::string();
    // With no customers, the avatars and the name keep what they showed before.
    if (!AmbienceUserList.empty()) {
        // One customer is drawn for the whole card, so every avatar matches the name.
        const AmbienceUser& customer = AmbienceUserList[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(AmbienceUserList.size())))];
        for (const engine::Ref<engine::Image>& avatar : AvatarImage)
            if (avatar) avatar->sprite = customer.Avatar;
        if (Name) Name->text = customer.name;
    }
    if (AmbienceUI) AmbienceUI->SetActive(true);
}

std::vector<AmbienceUIInfo> StartUI::DefaultAmbiences() {
    struct Look {
        Ambience ambience;
        const char* time;
    };
    static const Look kLooks[] = {
        {Ambience::Nightclub, "22:00"}, {Ambience::Restaurant, "19:00"}, {Ambience::Resort, "10:00"},
        {Ambience::SnowMountain, "09:00"}, {Ambience::templeFair, "15:00"}, {Ambience::Market, "08:00"},
        {Ambience::prom, "20:00"},       {Ambience::School, "07:30"},     {Ambience::None, "12:00"},
        {Ambience::CarRace, "14:00"},    {Ambience::Home, "18:00"},
    };
    std::vector<AmbienceUIInfo> infos;
    for (const Look& look : kLooks) {
        // The enum name serves twice: as the localization key that ShowAmbience looks up and as
        // the picture's name, such as "Ambience/Nightclub". A missing picture leaves the sprite
        // null but keeps the entry.
        const std::string name = engine::EnumName(look.ambience);
        infos.push_back({look.ambience, name, look.time, screens::Art("Ambience/" + name)});
    }
    return infos;
}

std::vector<AmbienceUser> StartUI::DefaultCustomers() {
    static const char* const kNames[] = {"Alex", "Sam", "Robin", "Kim", "Jordan", "Taylor", "Jamie", "Riley"};
    std::vector<AmbienceUser> users;
    int n = 1;
    // Pictures are numbered from 1 in the order of the names, "Avatar/1" to "Avatar/8", so
    // reordering the names changes who gets which face.
    for (const char* name : kNames) users.push_back({name, screens::Art("Avatar/" + std::to_string(n++))});
    return users;
}

}  // namespace salon
