/*
 * Works out how far the player is within the current face from one running level number and the
 * level catalogue, then shows it as marks and a partly filled silhouette. SetInfo recomputes its
 * counters on each call and asks GetNextFaceImage for the face to preview. ThemesOf builds a
 * portrait list whose ids are numbered the way that lookup expects.
 */
#include "game/core/LevelInfoUI.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenParts.h"

namespace salon {

namespace {

// The faces whose levels are counted one after the other on the strip, in
// the order they are played. Faces outside it show no progress.
constexpr std::array<FaceType, 7> kCountedFaces{FaceType::KoreaGirlFace,  FaceType::SoGayFace,
                                                FaceType::AsianWomenFace, FaceType::AfricaManFace,
                                                FaceType::EuropeGrilFace, FaceType::AsianGrilFace,
                                                FaceType::ThailandFace};

}  // namespace

// Besides drawing, this hands the following face to GameData::SaveFaceType, so calling it is not a
// pure refresh.
void LevelInfoUI::SetInfo() {
    LevelId = engine::PlayerPrefs::GetInt(PrefKeys::LevelId, 1);
    LevelCount = 0;
    _level = 0;
    _count = 0;
    GameManager* gm = GameManager::instance.get();
    const LevelManager* levels = gm ? gm->levelManager.get() : nullptr;
    const FaceType face = gm ? gm->faceType : FaceType::KoreaGirlFace;
    static const std::vector<_levelData> kNone;
    const std::vector<_levelData>& catalogue = levels ? levels->_LevelInfo : kNone;

    const auto place = std::find(kCountedFaces.begin(), kCountedFaces.end(), face);
    if (place != kCountedFaces.end()) {
        // Level numbers run on across faces, so the levels of earlier faces are subtracted. With 5
        // and 4 levels before this face, LevelId 11 gives _count 9 and _level 2.
        for (const _levelData& record : catalogue)
            if (record.levelId > 0 && std::find(kCountedFaces.begin(), place, record.faceType) != place) ++_count;
        _level = LevelId - _count;
    }
    for (const _levelData& record : catalogue)
        if (record.levelId > 0 && record.faceType == face) ++LevelCount;

    for (size_t i = 0; i < levelPass.size(); ++i) {
        engine::GameObject* mark = levelPass[i].get();
        if (!mark) continue;
        // The frame shows that a level exists, the mark that it is reached: 4 levels at _level 2
        // give four frames, two lit.
        if (engine::Transform* frame = mark->transform()->parent())
            frame->gameObject()->SetActive(static_cast<int>(i) < LevelCount);
        mark->SetActive(static_cast<int>(i) < _level);
    }

    for (const FaceImage& entry : std::vector<FaceImage>(ThemeSprite)) {
        if (entry.faceType != face) continue;
        const FaceImage next = GetNextFaceImage(entry.FaceId);
        GameData::SaveFaceType(next.faceType);
        if (NextThemeImage) NextThemeImage->sprite = next.sprite;
        if (CurrentThemeImage) {
            CurrentThemeImage->sprite = next.blackSprite;
            // The silhouette of the next face gives way as this face's levels are done.
            const float done = LevelCount > 0 ? static_cast<float>(_level) / static_cast<float>(LevelCount) : 0.0f;
            // Level 2 of 4 leaves half the silhouette, level 4 of 4 none. The clamp covers a
            // _level below 0 or past LevelCount.
            CurrentThemeImage->fillAmount = 1.0f - std::clamp(done, 0.0f, 1.0f);
        }
    }
}

FaceImage LevelInfoUI::GetNextFaceImage(int _faceid) const {
    if (ThemeSprite.empty()) return {};
    int id = _faceid + 1;
    // Wrapping by list size relies on ids running from 0 without gaps: with 7 entries, id 6 leads
    // to 7 and so back to 0.
    if (id >= static_cast<int>(ThemeSprite.size())) id = 0;
    for (const FaceImage& entry : ThemeSprite)
        if (entry.FaceId == id) return entry;
    return ThemeSprite.front();
}

std::vector<FaceImage> LevelInfoUI::ThemesOf(const std::vector<_levelData>& catalogue) {
    std::vector<FaceImage> themes;
    for (const _levelData& record : catalogue) {
        const bool known = std::any_of(themes.begin(), themes.end(),
                                       [&](const FaceImage& f) { return f.faceType == record.faceType; });
        if (known) continue;
        const std::string name = engine::EnumName(record.faceType);
        FaceImage entry;
        // Taken before the push, the size is the next free id, so faces are numbered 0, 1, 2 by
        // first appearance.
        entry.FaceId = static_cast<int>(themes.size());
        entry.faceType = record.faceType;
        entry.sprite = screens::Art("Theme/" + name);
        entry.blackSprite = screens::Art("Theme/" + name + "_Black");
        themes.push_back(entry);
    }
    return themes;
}

}  // namespace salon
