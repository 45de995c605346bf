#include "game/core/GameUI.h"

namespace salon {

void GameUI::HideTattonList() {
    if (TattonFaceList) TattonFaceList->SetActive(false);
    if (TattonColorList) TattonColorList->SetActive(false);
}

}  // namespace salon
