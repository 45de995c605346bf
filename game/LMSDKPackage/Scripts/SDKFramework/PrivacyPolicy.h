#pragma once
// The privacy consent of the first start. Until the player agrees, the ad
// library is not started and no analytics is recorded; the policy page
// shows in a web view over the loading screen with an agree and a refuse
// button. Refusing quits the game. Once agreed ("_PRIVACY_POLICY_" = 1) the
// ad library starts a second later, and at once on every later start.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace salon {

class PrivacyPolicy : public engine::Component {
public:
    static constexpr const char* kPolicyKey = "_PRIVACY_POLICY_";
    static constexpr const char* kAppClass = "com.vivo.mobilead.App";
    // The setting of the VivoAds package that holds the page's address;
    // "{lang}" in it stands for the language file name ("English", ...).
    static constexpr const char* kAddressSetting = "PRIVACY_POLICY_URL";
    static constexpr const char* kDefaultAddress = "content:Privacy/PrivacyPolicy_{lang}";
    static constexpr float kStartDelay = 1.0f;

    engine::Ref<engine::GameObject> webviewObject;  // the web view template
    engine::Ref<engine::GameObject> webLayer;
    engine::Ref<engine::RectTransform> bgtransform;
    engine::Ref<engine::Button> agreeBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> openBtn;
    bool hasShow = false;
    bool stopReStart = false;
    FIELDS(webviewObject, webLayer, bgtransform, agreeBtn, closeBtn, openBtn)

    static inline engine::Ref<PrivacyPolicy> instance;

    static bool Agreed();
    // Whether the policy is up and waits for the player's answer.
    static bool Waiting();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void showWeb();
    void clickShow();
    void agreed();
    void closeWeb();
    void initSDK();
    static void RegisterMethods(engine::MethodTable& t);

    // The page's address for the language file `language`, from the settings.
    static std::string PageAddress(const std::string& language);
    engine::platform::WebView* webView() const { return webView_.get(); }

    // The consent layer and its re-open link on `canvas`.
    static PrivacyPolicy* Build(engine::Transform* canvas);

private:
    engine::Ref<engine::platform::WebView> webView_;
};

}  // namespace salon
