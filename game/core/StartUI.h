#pragma once
// The start screen: level counter, progress strip, store and start buttons,
// and the ambience card that an ambience level shows before play: a
// customer asks for a look for a setting (night club, school, ...).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelEnums.h"

namespace salon {

// How the card shows one ambience.
struct AmbienceUIInfo {
    Ambience ambience = Ambience::Nightclub;
    std::string nameStr;  // localization key of the setting's name
    std::string timeStr;  // time of day
    std::shared_ptr<engine::Sprite> sprite;
    RECORD_FIELDS(ambience, nameStr, timeStr, sprite)
};

// A customer who asks for the look.
struct AmbienceUser {
    std::string name;
    std::shared_ptr<engine::Sprite> Avatar;
    RECORD_FIELDS(name, Avatar)
};

class StartUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> moreBtn;
    engine::Ref<engine::GameObject> StoreUp;  // the store's "something to buy" marker
    // The ambience card.
    engine::Ref<engine::GameObject> AmbienceUI;
    std::vector<engine::Ref<engine::Image>> AvatarImage;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> AmbienceImage;
    engine::Ref<engine::Text> ImageTXT;
    engine::Ref<engine::Text> ImageTimeTxt;
    std::vector<AmbienceUIInfo> ambienceUIInfos;
    std::vector<AmbienceUser> AmbienceUserList;
    FIELDS(moreBtn, StoreUp, AmbienceUI, AvatarImage, Name, AmbienceImage, ImageTXT, ImageTimeTxt, ambienceUIInfos,
           AmbienceUserList)

    void Start() override;

    void InitStoreUI(bool isShow);
    // Fills the card for `ambience` with a customer drawn at random and shows it.
    void ShowAmbience(Ambience ambience);
    // The card's look of `ambience`, or none.
    const AmbienceUIInfo* AmbienceGetSprite(Ambience ambience) const;
    bool AmbienceShowing() const;

    // The game's settings and customers, with their pictures.
    static std::vector<AmbienceUIInfo> DefaultAmbiences();
    static std::vector<AmbienceUser> DefaultCustomers();
};

}  // namespace salon
