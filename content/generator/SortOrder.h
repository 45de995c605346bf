/*
 * Fixes the stacking of a face's layers as compile-time numbers, so that pieces placed separately
 * still cover one another in one agreed order.
 */
#pragma once
// Drawing order of a face's layers inside the sorting layer "Default",
// bottom to top. Tools are expected to draw above kMarker.
namespace salon::gen::order {

constexpr int kHairBack = 0;
constexpr int kNeck = 2, kNeckFoundation = 3;
constexpr int kClothes = 4, kNecklace = 5;
constexpr int kEar = 6, kEarDirt = 7, kEarFoundation = 8, kEarring = 9;
constexpr int kFatFace = 10, kBase = 11, kThinFace = 12, kLiquidFace = 13, kFoundation = 14, kFoundationDefault = 15;
constexpr int kFreckles = 16, kBlush = 17, kTattoo = 18, kFaceSticker = 19;
constexpr int kNose = 20, kNoseMade = 21, kNoseGloss = 22;
// The mouth reuses the nose's range: kMouth ties with kNose at 20, and kMouthMade with kNoseGloss
// at 22, so these numbers alone do not rank the two.
constexpr int kMouth = 20, kTooth = 21, kMouthMade = 22, kMouthGloss = 23;
// kBlackhead and kAcne share 25, so neither is ranked above the other.
constexpr int kDirt = 24, kBlackhead = 25, kAcne = 25, kNoseHair = 26, kShaverHair = 27, kBeardFoam = 28;
constexpr int kEyeWhite = 30, kIris = 31, kLens = 32, kLid = 33, kCover = 34, kDarkCircle = 35, kSilkworm = 36,
              kHeavyLid = 37, kCrease = 38, kShadow1 = 39, kShadow2 = 40, kShadow3 = 41, kLiner = 42, kLash = 43;
constexpr int kBrow = 44, kBrowMade = 45, kStrayBrow = 48, kStrayBrowTrace = 49;
constexpr int kMask = 50, kMaskPro = 51, kStrip = 52, kStripPro = 53, kStud = 54;
constexpr int kHairFront = 58, kGlasses = 59, kHeadwear = 60;
constexpr int kMarker = 70;

}  // namespace salon::gen::order
