#pragma once
// The level-progress strip of the start screen: one mark per level of the
// face in play, lit up to the current level, and the portrait of the face
// that comes after it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/LevelEnums.h"
#include "game/core/LevelRecords.h"

namespace salon {

// A face's portraits: in colour and as a dark silhouette.
struct FaceImage {
    int FaceId = 0;  // the face's place in the order the faces are played
    FaceType faceType = FaceType::KoreaGirlFace;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Sprite> blackSprite;
    RECORD_FIELDS(FaceId, faceType, sprite, blackSprite)
};

class LevelInfoUI : public engine::Component {
public:
    // One mark per level of a face; each sits in a frame (its parent).
    std::vector<engine::Ref<engine::GameObject>> levelPass;
    engine::Ref<engine::Image> CurrentThemeImage;
    engine::Ref<engine::Image> NextThemeImage;
    std::vector<FaceImage> ThemeSprite;
    int _level = 0;      // the current level's place within its face, from 1
    int _count = 0;      // levels of the faces played before this one
    int LevelCount = 0;  // catalogue levels of the current face
    int LevelId = 0;
    FIELDS(levelPass, CurrentThemeImage, NextThemeImage, ThemeSprite, _level, _count, LevelCount, LevelId)

    // Reads the stored level and the current face and shows the strip.
    void SetInfo();
    // The entry after `_faceid` (the first again after the last); the first
    // entry when no entry has that id.
    FaceImage GetNextFaceImage(int _faceid) const;

    // The portraits of every face of `catalogue`, in the order it plays them.
    static std::vector<FaceImage> ThemesOf(const std::vector<_levelData>& catalogue);

    static void RegisterMethods(engine::MethodTable& t) { t.Add("SetInfo", &LevelInfoUI::SetInfo); }
};

}  // namespace salon
