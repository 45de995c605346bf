#pragma once
// One function per sound of the game; each returns the finished clip.
#include "content/soundgen/Dsp.h"

namespace soundgen {

// Skin care (SkinCareSounds.cpp).
Samples FacialMaskSound();     // "FacialMask": a soft wet pat of mask cream
Samples TumomianbuSound();     // "Tumomianbu": cream smoothed over the face
Samples SikaimianmoSound();    // "Sikaimianmo": a mask sachet torn open
Samples TearOffTheMaskSound(); // "TearOffTheMask": a sheet mask peeled off
Samples TalcumPowderSound();   // "talcumPowder": a puff of powder
Samples JigaoSound();          // "jigao": paste squeezed from a tube
Samples AcneSquirtingSound();  // "AcneSquirting": the squeeze's pop
Samples ShaverSound();         // "Shaver": one second of electric buzz

// Make-up (MakeupSounds.cpp).
Samples BrushSound();          // "brush": a soft swish
Samples EyebrowPencilSound();  // "eyebrowPencil": two short pencil strokes
Samples MeibiSound();          // "Meibi": one longer pencil stroke
Samples LipstickSound();       // "Lipstick": a smooth waxy glide
Samples EyelashSound();        // "Eyelash": a lash clipped on, with a twinkle

// Screens (UiSounds.cpp).
Samples WinnerSound();         // "Winner": the result fanfare
Samples ShockSound();          // "Shock": a cartoon surprise
Samples ClickSound();          // "Click": a soft button click
Samples CoinSound();           // "Coin": a coin chime
Samples EraseRubSound();       // "EraseRub": a cloth rubbing a cover clean (EraseSounds.cpp)
Samples EraseWinSound();       // "EraseWin": bells as the erased article shows
Samples PickOnFoundSound();    // "PickOnFound": a twinkle, a hidden item found
Samples PickOnWrongSound();    // "PickOnWrong": a soft bonk, a tap beside the items
Samples PickOnArriveSound();   // "PickOnArrive": a pop, the item lands on its icon
Samples LineConnectSound();   // "LineConnect": a line snaps onto a picture
Samples LineWrongSound();     // "LineWrong": the board has wrong lines
Samples LineRightSound();     // "LineRight": every line is right
Samples BoxUpPickSound();  // "BoxUpPick": a piece picked up (BoxUpSounds.cpp)
Samples BoxUpPackSound();  // "BoxUpPack": a piece packed
Samples BoxUpWinSound();   // "BoxUpWin": the box closes
Samples JustDrawStepSound();   // "JustDrawStep": a rising sparkle, a line traced (JustDrawSounds.cpp)
Samples JustDrawMissSound();   // "JustDrawMiss": a soft squeak, a stroke wiped
Samples BookCasePickSound();   // "BookCasePick": a book slid out of its slot (BookCaseSounds.cpp)
Samples BookCaseDropSound();   // "BookCaseDrop": a book set down in a slot
Samples BookCaseWinSound();    // "BookCaseWin": every shelf sorted
Samples ClassificationBackSound(); // "ClassificationBack": an article sent back (ClassificationSounds.cpp)
// mini-game sound declarations: one line each, above this one

// Music (Music.cpp), seamless loops.
Samples GameBgmMusic();        // "GameBgm": calm salon tune
Samples HappyBgmMusic();       // "HappyBgm": bright, bouncy tune

}  // namespace soundgen
