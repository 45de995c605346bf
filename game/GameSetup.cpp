/*
 * Tells the engine which of the game's classes exist and then which scenes. RegisterGame is the
 * one entry point; it runs the type list in RegisterTypes first and RegisterScenes second. Classes
 * are either registered here one by one under a string name, or by a Register...Types function
 * that a feature supplies for its own group. The fuzz setup calls RegisterGame after the engine's
 * own types, motion systems and media loaders are registered.
 */
#include "game/GameSetup.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Prefab.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKRateUs.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKSetup.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/UmengSDKManager.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"
#include "game/core/UIManager.h"
#include "game/core/Loading.h"
#include "game/meta/AlbumUI.h"
#include "game/meta/MusicBase.h"
#include "game/meta/NumberManager.h"
#include "game/meta/SettingPanel.h"
#include "game/meta/SkinUI.h"
#include "game/meta/StoreFront.h"
#include "game/meta/SourceBase.h"
#include "game/meta/TipsUI.h"
#include "game/meta/VibrationController.h"
#include "game/meta/XLocalize.h"
#include "game/special/CameraControl.h"
#include "game/special/DrawingCanvas/DrawingCanvas.h"
#include "game/special/GameCamera.h"
#include "game/special/SpecialLevelManager.h"
#include "game/special/Swatches/ModifyColor.h"
#include "game/tools/Correct.h"
#include "game/tools/DoubleFingersListener.h"
#include "game/tools/Eyelash.h"
#include "game/tools/Eyes.h"
#include "game/tools/FaceLift.h"
#include "game/tools/InputListener.h"
#include "game/tools/LiquidFoundation.h"
#include "game/tools/MovingAlongPath.h"
#include "game/tools/OneTouchReceiver.h"
#include "game/tools/Shaver.h"
#include "game/tools/FacialMask.h"
#include "game/tools/SqueezeNeedle.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolManager.h"
#include "game/tools/ToolProps.h"
#include "game/tools/ToolSkin.h"
#include "game/tools/Tweezers.h"
#include "game/tools/UniversalScript.h"
#include "game/util/EventManager.h"
#include "game/util/XGradient.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/DragClick/DragClickTypes.h"
#include "game/special/LineConnection/LineMar.h"
#include "game/special/BookCase/BookCaseManager.h"
#include "game/special/PickOn/PickOnWrongTip.h"
#include "game/special/BoxUp/BoxUpManager.h"
#include "game/special/Erase/EraseManager.h"
#include "game/special/Classification/ClassificationManager.h"
#include "game/special/JustDraw/JustDrawManager.h"
// mini-game includes: one line each, above this one

namespace salon {

namespace {

// Keeps no flag against being run twice; the fuzz setup reaches it once, behind its own static
// flag. A class given as a template argument has to be declared by one of the headers above, so a
// new entry usually needs an include as well as a line here.
void RegisterTypes() {
    using engine::TypeRegistry;
    // Game core.
    TypeRegistry::Register<GameData>("GameData");
    TypeRegistry::Register<LevelManager>("LevelManager");
    TypeRegistry::Register<LevelItem>("LevelItem");
    TypeRegistry::Register<GameManager>("GameManager");
    // Adds a whole group in one call; its list is kept with the feature, so a new class of that
    // group belongs there and not in this function.
    RegisterMainScreenTypes();
    TypeRegistry::Register<Loading>("Loading");
    TypeRegistry::Register<ClearSceneData>("ClearSceneData");
    TypeRegistry::Register<FaceSpritePath>("FaceSpritePath");
    // Data assets are registered by type alone, without a name string. The level catalogue fuzz
    // target loads this type through Resources::Load, and does so after its setup has run this
    // registration.
    engine::RegisterDataAsset<LevelConfigurationFile>();
    engine::RegisterDataAsset<OrnamentsList>();
    // Shared utilities.
    TypeRegistry::Register<EventManager>("EventManager");
    TypeRegistry::Register<XGradient>("XGradient");
    // Make-over tools.
    TypeRegistry::Register<Eyes>("Eyes");
    TypeRegistry::Register<EyeBase>("EyeBase");
    TypeRegistry::Register<EyeBall>("EyeBall");
    TypeRegistry::Register<ToolManager>("ToolManager");
    TypeRegistry::Register<ToolImageScript>("ToolImageScript");
    TypeRegistry::Register<UniversalScript>("UniversalScript");
    TypeRegistry::Register<VirtualBox>("VirtualBox");
    // The string repeats the class name letter for letter, unusual spelling included. Code or data
    // that looks the type up by name must use the same spelling, so rename both together or
    // neither.
    TypeRegistry::Register<ParticaleAnimator>("ParticaleAnimator");
    TypeRegistry::Register<SetAniUpdate>("SetAniUpdate");
    TypeRegistry::Register<InputListener>("InputListener");
    TypeRegistry::Register<DoubleFingersListener>("DoubleFingersListener");
    TypeRegistry::Register<OneTouchReceiver>("OneTouchReceiver");
    RegisterPathMotionTypes();
    RegisterShaverTypes();
    RegisterFacialMaskTypes();
    RegisterTweezersTypes();
    RegisterSqueezeNeedleTypes();
    RegisterEyelashTypes();
    RegisterCorrectTypes();
    RegisterFaceLiftTypes();
    RegisterLiquidFoundationTypes();
    // Special levels.
    TypeRegistry::Register<CameraControl>("CameraControl");
    TypeRegistry::Register<GameCamera>("GameCamera");
    RegisterDrawingCanvasTypes();
    RegisterSwatchTypes();
    TypeRegistry::Register<SpecialLevelManager>("SpecialLevelManager");
    RegisterSpecialLevelData();
    RegisterSpecialLevelBaseTypes();
    // From here to RegisterJustDrawTypes the calls follow the order of the mini-game includes at
    // the top, DragClick first and JustDraw last. Keeping both lists in step makes it easy to see
    // that a mini-game has its include and its call.
    RegisterDragClickTypes();
    RegisterLineConnectionTypes();
    RegisterBookCaseTypes();
    RegisterPickOnTypes();
    RegisterBoxUpTypes();
    RegisterEraseTypes();
    RegisterClassificationTypes();
    RegisterJustDrawTypes();
    // mini-game registrations: one line each, above this one
    // Meta features.
    TypeRegistry::Register<MusicBase>("MusicBase");
    TypeRegistry::Register<SourceBase>("SourceBase");
    TypeRegistry::Register<VibrationController>("VibrationController");
    TypeRegistry::Register<SettingPanel>("SettingPanel");
    TypeRegistry::Register<NumberManager>("NumberManager");
    TypeRegistry::Register<XLocalize>("XLocalize");
    TypeRegistry::Register<TipsUI>("TipsUI");
    TypeRegistry::Register<TipBase>("TipBase");
    RegisterAlbumTypes();
    RegisterStoreTypes();
    RegisterSkinTypes();
    RegisterToolSkinTypes();
    // Services: the facade, and the adapters it may create by class name.
    RegisterSDKTypes();
}

}  // namespace

// Types go in before scenes, so that whatever RegisterScenes sets up can already count on the type
// names being known. Keep that order when adding a step.
void RegisterGame() {
    RegisterTypes();
    RegisterScenes();
}

}  // namespace salon
