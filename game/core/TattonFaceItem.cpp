/*
 * Handles a tap on a style option: unless GameUI is ignoring picks, it restarts the cooldown,
 * clears the earlier mark, marks this option and passes on its TattonId.
 */
#include "game/core/TattonFaceItem.h"

#include "game/core/GameUI.h"

namespace salon {

void TattonFaceItem::ClickItem() {
    GameUI* ui = _gameUI.get();
    if (!ui || ui->IgnoresPicks()) return;
    ui->CoolingTime = GameUI::kCoolingTime;
    ui->ClearTattonItemClick();
    SetClcikActive();
    ui->ClickTattonFace(TattonId);
}

void TattonFaceItem::SetClcikActive() {
    if (click) click->SetActive(true);
}

void TattonFaceItem::ClearClick() {
    if (click) click->SetActive(false);
}

engine::Button* TattonFaceItem::button() const { return gameObject()->GetComponent<engine::Button>(); }

}  // namespace salon
