/*
 * Asks the player for consent at start and starts the ad library once it is given. Build lays out
 * the link, the layer and the buttons and wires them to the component; Awake connects the clicks,
 * and Start goes either straight to initSDK or to showWeb. The buttons then lead to agreed or
 * closeWeb. The answer outlives the session in PlayerPrefs, while hasShow and stopReStart only
 * describe the current one.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/PrivacyPolicy.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKConfigReader.h"
#include "game/core/ScreenParts.h"
#include "game/meta/NumberManager.h"
#include "game/meta/SystemLanguage.h"

namespace salon {

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// The same language file name picks the panel's words and fills "{lang}" in the page address.
std::string Language() { return NumberManager::LanguageFileFor(SystemLanguage::Name()); }

// The panel's own words, from "Privacy/PrivacyTexts" by language (English
// when the language or the word is missing).
std::string Word(const char* key, const char* fallback) {
    static nlohmann::json texts;
    static bool read = false;
    if (!read) {
        // Set before the attempt, so a missing or broken file is tried and warned about once, not
        // for every word.
        read = true;
        if (auto asset = engine::Resources::TryLoad<engine::TextAsset>("Privacy/PrivacyTexts")) {
            try {
                texts = nlohmann::json::parse(asset->text);
            } catch (const std::exception& e) {
                Debug::LogWarning(std::string("Privacy/PrivacyTexts cannot be read: ") + e.what());
            }
        } else {
            Debug::LogWarning("Privacy/PrivacyTexts is missing; the policy panel speaks English");
        }
    }
    // Tries the player's language, then English. A word that is absent or not a string moves on to
    // the next language, and the caller's fallback comes last. Texts that never loaded are not an
    // object, so both rounds are skipped.
    for (const std::string& lang : {Language(), std::string("English")}) {
        auto l = texts.is_object() ? texts.find(lang) : texts.end();
        if (l == texts.end() || !l->is_object()) continue;
        auto w = l->find(key);
        if (w != l->end() && w->is_string()) return w->get<std::string>();
    }
    return fallback;
}

}  // namespace

// A key that was never stored reads as 0, which means not agreed.
bool PrivacyPolicy::Agreed() { return PlayerPrefs::GetInt(kPolicyKey, 0) != 0; }

bool PrivacyPolicy::Waiting() {
    PrivacyPolicy* p = instance.get();
    // A panel reopened from the link after consent does not count as waiting, because Agreed is
    // already true then.
    return p && p->hasShow && !Agreed();
}

std::string PrivacyPolicy::PageAddress(const std::string& language) {
    std::string address = kDefaultAddress;
    SDKConfigData config = SDKConfigReader::ReadConfigData();
    for (const SDKUnitState& s : config.allState) {
        auto it = s.sdkInfo.settings.find(kAddressSetting);
        // Every package is looked at without stopping, so if several hold a non-empty address the
        // last one wins. With none, the default stays.
        if (it != s.sdkInfo.settings.end() && !it->second.empty()) address = it->second;
    }
    // With the default address and "English" the result is
    // "content:Privacy/PrivacyPolicy_English". An address without the mark passes through
    // unchanged.
    const std::string mark = "{lang}";
    for (size_t at = address.find(mark); at != std::string::npos; at = address.find(mark, at))
        address.replace(at, mark.size(), language);
    return address;
}

void PrivacyPolicy::Awake() {
    instance = this;
    if (webLayer) webLayer->SetActive(false);
    // The click handlers hold this Ref and not a bare pointer, so a click that arrives after the
    // component is gone finds null and does nothing.
    engine::Ref<PrivacyPolicy> self(this);
    auto wire = [&self](const engine::Ref<engine::Button>& button, void (PrivacyPolicy::*what)()) {
        if (!button) return;
        button->onClick.AddListener([self, what] {
            if (PrivacyPolicy* p = self.get()) (p->*what)();
        });
    };
    wire(agreeBtn, &PrivacyPolicy::agreed);
    wire(closeBtn, &PrivacyPolicy::closeWeb);
    wire(openBtn, &PrivacyPolicy::clickShow);
}

void PrivacyPolicy::Start() {
    hasShow = false;
    stopReStart = false;
    // The services come up now, so the back key and the ad adapters work
    // from the first screen; analytics waits for the consent.
    SDKBinding::Get();
    if (Agreed())
        initSDK();
    else
        showWeb();
}

void PrivacyPolicy::OnDestroy() {
    // Clears the shared reference only if it still points here; a newer panel that has taken it
    // over in its Awake stays registered.
    if (instance.get() == this) instance = {};
}

void PrivacyPolicy::showWeb() {
    // A second call while the panel is open must not reload the page under the reader.
    if (hasShow) return;
    hasShow = true;
    if (!webLayer) {
        Debug::LogError("The privacy policy has no layer to show in");
        return;
    }
    webLayer->SetActive(true);
    // The view is created from the template on first showing and reused afterwards. Loading
    // happens below on every showing, so a changed language takes effect when the panel is
    // reopened.
    if (!webView_) {
        engine::GameObject* view =
            webviewObject ? engine::Instantiate(webviewObject.get(), webLayer->transform()) : nullptr;
        if (view) {
            view->name = "WebView";
            // The template is inactive, so the copy has to be switched on here.
            view->SetActive(true);
            webView_ = view->GetComponent<engine::platform::WebView>();
        }
        if (!webView_) {
            Debug::LogError("The privacy policy's web view template has no web view");
            return;
        }
        // The buttons stay over the page.
        if (agreeBtn) agreeBtn->transform()->SetAsLastSibling();
        if (closeBtn) closeBtn->transform()->SetAsLastSibling();
    }
    // The page is fitted to the frame Build laid out, which leaves the title and the buttons clear
    // of it.
    webView_->SetFrame(bgtransform.get());
    webView_->Load(PageAddress(Language()));
    webView_->Show(false);
}

void PrivacyPolicy::clickShow() {
    showWeb();
    // Reached from the link, after the start sequence has dealt with the ad library; the flag
    // keeps agreed from scheduling initSDK again.
    stopReStart = true;
}

void PrivacyPolicy::agreed() {
    hasShow = false;
    if (webView_) webView_->Hide(false);
    if (webLayer) webLayer->SetActive(false);
    // Stored before the services are told, so code they run that asks Agreed already gets true.
    PlayerPrefs::SetInt(kPolicyKey, 1);
    Debug::Log("The player agreed to the privacy policy");
    if (SDKBinding* services = SDKBinding::Get()) services->OnPrivacyAgreed();
    // The text must match the name added in RegisterMethods; renaming the method means changing
    // both.
    if (!stopReStart) Invoke("initSDK", kStartDelay);
}

// Stores no answer, so a player who has not agreed yet is asked again at the next start.
void PrivacyPolicy::closeWeb() {
    hasShow = false;
    if (webLayer) webLayer->SetActive(false);
    if (webView_) webView_->Hide(false);
    Debug::Log("The player refused the privacy policy; the game quits");
    engine::Application::Quit();
}

// Called directly by Start when consent is already stored, or through Invoke after a first
// agreement. A Java exception is logged and goes no further, so the game carries on without ads.
void PrivacyPolicy::initSDK() {
    try {
        engine::platform::AndroidJavaClass(kAppClass).CallStatic("InitAdSdk");
    } catch (const engine::platform::AndroidJavaException& e) {
        Debug::LogError(std::string("The ad library cannot be started: ") + e.what());
    }
}

void PrivacyPolicy::RegisterMethods(engine::MethodTable& t) {
    t.Add("initSDK", &PrivacyPolicy::initSDK);
    t.Add("showWeb", &PrivacyPolicy::showWeb);
    t.Add("clickShow", &PrivacyPolicy::clickShow);
    t.Add("agreed", &PrivacyPolicy::agreed);
    t.Add("closeWeb", &PrivacyPolicy::closeWeb);
}

// Creates the layer after the link, so the full-screen layer lies over it. The component is made
// last, because it needs references to all the other parts.
PrivacyPolicy* PrivacyPolicy::Build(engine::Transform* canvas) {
    using namespace screens;
    // The link that brings the policy up again.
    engine::Button* open = MakeButton("PrivacyOpen", canvas, "Button/PillGrey", {0.5f, 0.0f}, {0, 40}, {300, 56}, {});
    MakeLabel("Label", open->transform(), Word("open", "Privacy policy"), 24, {0.5f, 0.5f}, {0, 0}, {290, 50},
              kWhite);

    engine::GameObject* layer = FullScreen("PrivacyLayer", canvas);
    AddImage(layer, "", engine::Color{0, 0, 0, 0.6f}, true);  // holds back touches meant for the screen below
    engine::GameObject* card = Element("PrivacyCard", layer->transform(), {0.5f, 0.5f}, {0, 0}, {660, 1120});
    AddImage(card, "Panel/Popup", kWhite, true);
    MakeLabel("Title", card->transform(), Word("title", "Privacy policy"), 44, {0.5f, 1.0f}, {0, -70}, {560, 70});
    // An empty element that only marks out the page area. Taking positions as centres, it spans
    // -400 to 440 vertically and the buttons -535 to -445, so page and buttons do not overlap.
    engine::GameObject* frame = Element("PageFrame", layer->transform(), {0.5f, 0.5f}, {0, 20}, {580, 840});

    engine::GameObject* templ = engine::GameObject::Create("WebViewTemplate", layer->transform());
    templ->AddComponent<engine::RectTransform>();
    templ->AddComponent<engine::platform::WebView>()->fontSize = 26;
    // Kept inactive because it is only the pattern showWeb copies; its font size carries over to
    // the copy.
    templ->SetActive(false);

    engine::Button* agree = MakeButton("PrivacyAgree", layer->transform(), "Button/PillGreen", {0.5f, 0.5f},
                                       {140, -490}, {260, 90}, {});
    MakeLabel("Label", agree->transform(), Word("agree", "Agree"), 32, {0.5f, 0.5f}, {0, 0}, {250, 80}, kWhite);
    engine::Button* refuse = MakeButton("PrivacyRefuse", layer->transform(), "Button/PillGrey", {0.5f, 0.5f},
                                        {-140, -490}, {260, 90}, {});
    MakeLabel("Label", refuse->transform(), Word("refuse", "Refuse and quit"), 28, {0.5f, 0.5f}, {0, 0}, {250, 80},
              kWhite);

    // The component lives beside the layer it hides; wired first, then woken.
    engine::GameObject* owner = engine::GameObject::Create("PrivacyPolicy", canvas);
    // On an active object Awake could run as soon as the component is added, while webLayer and
    // the buttons are still null; the layer would not be hidden and no click would be connected.
    owner->SetActive(false);
    auto* p = owner->AddComponent<PrivacyPolicy>();
    p->webviewObject = templ;
    p->webLayer = layer;
    p->bgtransform = frame->GetComponent<engine::RectTransform>();
    p->agreeBtn = agree;
    p->closeBtn = refuse;
    p->openBtn = open;
    owner->SetActive(true);
    return p;
}

}  // namespace salon
