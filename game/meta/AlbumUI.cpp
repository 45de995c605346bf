/*
 * Keeps the player's photos in a JSON list and shows them as a grid of thumbnails and a strip of
 * large pictures. Photos arrive through the static OnAddData event: AddData puts each one at the
 * end of the list and saves the file at once. Show rebuilds the grid from that list and then the
 * strip from the grid's items, so the two share their textures. A press on a thumbnail starts
 * OpenDetails, which records the photo's id in showTran; the arrows change that id, and
 * PositionStrip moves the strip to match. Build must wire the fields before Awake runs, because
 * Awake attaches the button handlers.
 */
#include "game/meta/AlbumUI.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/TipsUI.h"

namespace salon {

using engine::Debug;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using json = nlohmann::json;
namespace fs = std::filesystem;

// --- the list and its file ---

std::string ScreenshotDirectory::FilePath() const { return engine::Paths::DataDir() + "/" + name + ".json"; }

namespace {

// The result of one parse, in two parts: Read hands the first to mydata to be shown and the second
// to keptEntries_, which Save writes back.
struct ParsedAlbum {
    Data data;
    std::vector<std::string> unread;  // entries that are not the album's, as JSON text
};

// The album's JSON, or nothing when the text is not it.
std::optional<ParsedAlbum> ParseAlbum(const std::string& text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line turns into "not the album".
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    ParsedAlbum album;
    // An object without "dataInfos" counts as an empty album, but one where it is something other
    // than an array is refused as a whole. value() returns a copy, and the const reference keeps
    // that copy alive to the end of the function.
    const json& list = doc.value("dataInfos", json::array());
    if (!list.is_array()) return std::nullopt;
    for (const json& entry : list) {
        // is_object() has to come first: value() throws on anything that is not an object.
        bool ok = entry.is_object() && entry.value("dataID", json()).is_string() &&
                  entry.value("fileName", json()).is_string();
        DataInfo info;
        if (ok) {
            info.dataID = entry["dataID"].get<std::string>();
            info.fileName = entry["fileName"].get<std::string>();
            // An entry without "bytes" is still accepted, with an empty list; LoadPhoto then has
            // nothing to compare the file with and shows the file.
            const json& bytes = entry.value("bytes", json::array());
            ok = bytes.is_array();
            // Stops at the first element that is not a whole number from 0 to 255. For [12, 300]
            // the 12 is stored, 300 clears ok, and the half-filled info is dropped while the
            // entire entry goes to unread.
            for (size_t i = 0; ok && i < bytes.size(); ++i) {
                const json& b = bytes[i];
                ok = b.is_number_integer() && b.get<std::int64_t>() >= 0 && b.get<std::int64_t>() <= 255;
                if (ok) info.bytes.push_back(static_cast<std::uint8_t>(b.get<std::int64_t>()));
            }
        }
        if (ok)
            album.data.dataInfos.push_back(std::move(info));
        else
            album.unread.push_back(entry.dump());
    }
    return album;
}

// Empty text is blank too: the search finds no other character and returns npos.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// Both slashes are refused by hand because a backslash is an ordinary character to fs::path on
// some platforms. The last comparison catches what the platform itself splits off, such as the
// drive in "C:a.png" on Windows.
bool ScreenshotDirectory::IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\") != std::string::npos) return false;
    return fs::path(name).filename().string() == name;
}

// Builds the path from the data folder and fileName, and uses dataID only as a check that the
// entry means that same file. Callers get the built path, not the entry's own spelling, so paths
// from two entries can be compared as strings, as AddData does.
std::optional<std::string> ScreenshotDirectory::PhotoFile(const DataInfo& info) {
    if (!IsPlainFileName(info.fileName)) return std::nullopt;
    const fs::path id(info.dataID);
    // Has to run before the paths are normalised: "/data/x/../a.png" would be folded into
    // "/data/a.png" and the ".." would no longer be seen.
    for (const fs::path& part : id)
        if (part == "..") return std::nullopt;
    const std::string file = engine::Paths::DataDir() + "/" + info.fileName;
    // The same file however the folder was written ("a//b", "./a", relative).
    std::error_code e1, e2;
    // Neither step needs the photo to exist or follows links; a relative path is taken from the
    // current folder.
    const fs::path want = fs::absolute(fs::path(file), e1).lexically_normal();
    const fs::path have = fs::absolute(id, e2).lexically_normal();
    if (e1 || e2 || want != have) return std::nullopt;
    return file;
}

namespace {

// Entries that do not name a photo of the data folder stay in the list (the
// player's bytes are in them) but are never opened or shown.
void ReportStrangers(const Data& data, const std::string& file) {
    // Only logs; the entries stay in mydata. BuildGrid and SaveOnPhone each ask PhotoFile again
    // before they use an entry.
    for (const DataInfo& info : data.dataInfos)
        if (!ScreenshotDirectory::PhotoFile(info))
            Debug::LogError("Album list " + file + ": entry \"" + info.dataID + "\" (" + info.fileName +
                            ") is not a photo of the data folder; it is not shown");
}

}  // namespace

// Clears everything an earlier call left before it looks at the file, since Save depends on all
// three members: an old unreadable_ would block it, and old entries would be written into a new
// file.
bool ScreenshotDirectory::Read() {
    const std::string file = FilePath();
    unreadable_ = false;
    keptEntries_.clear();
    mydata = {};
    std::error_code statError;
    const fs::file_status status = fs::status(file, statError);
    // The type is tested rather than the error code, because a missing file and one that cannot be
    // examined may both set an error. Only the first may be created anew; the second goes on to
    // the unreadable case.
    if (status.type() == fs::file_type::not_found) {
        Save();
        return false;
    }
    // A folder or other special file under this name gives no text either, so it ends in the same
    // unreadable case as a failed read.
    auto text = status.type() == fs::file_type::regular ? engine::File::ReadAllText(file) : std::nullopt;
    if (!text) {
        // Its entries may all be there: nothing is written over it.
        unreadable_ = true;
        Debug::LogError("Album list " + file + " cannot be read" +
                        (statError ? " (" + statError.message() + ")" : std::string()) +
                        "; the album shows empty and the file is left untouched");
        return false;
    }
    // Has to come before the parse: blank text is not valid JSON and would otherwise be moved
    // aside as a broken album.
    if (IsBlank(*text)) {
        // A first start that ended before anything was saved leaves this.
        return true;
    }
    if (auto parsed = ParseAlbum(*text)) {
        mydata = std::move(parsed->data);
        keptEntries_ = std::move(parsed->unread);
        if (!keptEntries_.empty())
            Debug::LogWarning("Album list " + file + ": " + std::to_string(keptEntries_.size()) +
                              " entries cannot be read; they are not shown and are kept in the file as they are");
        // These entries were parsed well and stay in mydata, unlike the kept ones, so Save writes
        // them from their fields.
        ReportStrangers(mydata, file);
        return true;
    }
    // Kept aside, never overwritten: the player's photos may still be in it.
    std::string why;
    const auto aside = engine::File::MoveAside(file, &why);
    Debug::LogWarning("Album list " + file + " is not readable; " +
                      (aside ? "kept as " + aside->string() : "left as it is (" + why + ")") + "; starting an empty album");
    mydata = {};
    return true;
}

// Writes the complete list each time. The kept entries go first and the album's own follow in
// their order, so a file holding A, an unread entry and B becomes the unread entry, A, B. The
// newest photo thus stays last, where SaveOnPhone looks for it.
bool ScreenshotDirectory::Save() const {
    if (unreadable_) {
        Debug::LogError("Album list " + FilePath() + " could not be read; it is not written over");
        return false;
    }
    json list = json::array();
    // The text came from dump() in ParseAlbum, so it parses again; it is turned back into JSON so
    // that it is stored as an entry and not as a quoted string.
    for (const std::string& kept : keptEntries_) list.push_back(json::parse(kept, nullptr, false));
    for (const DataInfo& info : mydata.dataInfos)
        list.push_back({{"dataID", info.dataID}, {"fileName", info.fileName}, {"bytes", info.bytes}});
    json doc = {{"dataInfos", list}};
    if (!engine::File::WriteAllText(FilePath(), doc.dump(2))) {
        Debug::LogError("Album list could not be written to " + FilePath());
        return false;
    }
    return true;
}

// --- one picture ---

void AlbumItem::Oninit(std::string id, std::shared_ptr<engine::Texture2D> picture) {
    path = std::move(id);
    picture_ = std::move(picture);
    if (engine::Image* shown = image.get(); shown && picture_)
        shown->sprite = engine::Sprite::Create(
            picture_, engine::Rect(0, 0, static_cast<float>(picture_->width()), static_cast<float>(picture_->height())),
            {0.5f, 0.5f});
    gameObject()->SetActive(true);
}

// Holds at most one action per item, with 0 meaning none yet. The former listener has to go first:
// a recycled item would otherwise open its earlier photo as well as the new one.
void AlbumItem::AddListener(std::function<void()> action) {
    engine::Button* b = button.get();
    if (!b) return;
    if (listener_) b->onClick.RemoveListener(listener_);
    listener_ = b->onClick.AddListener(std::move(action));
}

// --- the screen ---

AlbumUI::AlbumUI(const AlbumUI& other)
    : engine::Component(other),
      parents(other.parents),
      album(other.album),
      album_item(other.album_item),
      album_parent(other.album_parent),
      none(other.none),
      details(other.details),
      details_item(other.details_item),
      details_parent(other.details_parent),
      back(other.back),
      right(other.right),
      left(other.left) {}

// Attaches the handlers, reads the list and hides the screen. The copy constructor carries over
// only the wired references, so a copied AlbumUI gets its own list and listener here. The handlers
// hold a Ref and test it, so that a call after the component has gone does nothing.
void AlbumUI::Awake() {
    engine::Ref<AlbumUI> self(this);
    if (back) back->onClick.AddListener([self] {
        if (self) self->OnBack();
    });
    if (right) right->onClick.AddListener([self] {
        if (self) self->OnClickRight();
    });
    if (left) left->onClick.AddListener([self] {
        if (self) self->OnClickLeft();
    });
    screenshotDirectory = std::make_unique<ScreenshotDirectory>();
    screenshotDirectory->Read();
    // OnAddData is static and outlives this component, so the handle is kept for OnDestroy to
    // remove.
    addListener_ = OnAddData.Add([self](const std::vector<std::uint8_t>& bytes, const std::string& obj) {
        if (self) self->AddData(bytes, obj);
    });
    // Only the screen is hidden. In the tree made by Build this component sits on the screen's
    // parent, which stays active.
    if (parents) parents->SetActive(false);
}

// Stopping the coroutines matters because OpenDetails may be waiting for the end of the frame and
// would go on to use this object's members.
void AlbumUI::OnDestroy() {
    if (screenshotDirectory) screenshotDirectory->Save();
    OnAddData.Remove(addListener_);
    StopAllCoroutines();
}

// Lists a photo and saves, but does not touch the grid or strip; those change at the next Show.
// With Screenshot7 and Screenshot8 listed, a new picture in Screenshot7 removes the first entry
// and is added at the end, giving Screenshot8, Screenshot7.
void AlbumUI::AddData(const std::vector<std::uint8_t>& bytes, const std::string& obj) {
    if (!screenshotDirectory) return;
    if (!ScreenshotDirectory::IsPlainFileName(obj)) {
        Debug::LogError("Album photo name \"" + obj + "\" is not a plain file name; not listed");
        return;
    }
    const std::string id = engine::Paths::DataDir() + "/" + obj;
    auto& list = screenshotDirectory->mydata.dataInfos;
    for (auto it = list.begin(); it != list.end(); ++it) {
        const auto file = ScreenshotDirectory::PhotoFile(*it);
        // The second test finds entries whose id spells the same file differently, such as
        // "/data//a.png" for "/data/a.png".
        if (it->dataID != id && !(file && *file == id)) continue;
        // Only the entry of the same file is compared; equal bytes under another file name are
        // listed as a photo of their own.
        if (it->bytes == bytes) {
            Debug::LogError("Have data : " + id);
            return;
        }
        // The file went round to a new photo: the older one in it leaves the album.
        Debug::Log("Album photo " + obj + " is a new photo; it replaces the older one of that file");
        // erase() makes the iterator invalid, so the loop must end here.
        list.erase(it);
        break;
    }
    list.push_back({id, obj, bytes});
    screenshotDirectory->Save();
}

namespace {

// The photo in its file, or a 2 x 2 stand-in when the file is gone. A file
// that has since gone round to a photo the album does not list shows the
// album's own copy of its photo.
std::shared_ptr<engine::Texture2D> LoadPhoto(const std::string& file, const std::vector<std::uint8_t>& listed) {
    // Callers always get a texture, never null, so Oninit has a picture to put into a recycled
    // item in place of its old one.
    auto picture = std::make_shared<engine::Texture2D>(2, 2);
    if (!engine::File::Exists(file)) return picture;
    auto bytes = engine::File::ReadAllBytes(file);
    const std::vector<std::uint8_t>* png = bytes ? &*bytes : nullptr;
    // An empty list means the entry came without bytes; the file's content is then the only copy
    // and is shown as it is.
    if (png && !listed.empty() && *png != listed) png = &listed;
    if (!png || !picture->LoadImage(*png)) {
        Debug::LogWarning("Album photo " + file + " could not be read");
        // A fresh texture, so that nothing from a failed decode can show.
        picture = std::make_shared<engine::Texture2D>(2, 2);
    }
    return picture;
}

}  // namespace

// Takes spares from the front, in the order they were put aside, and drops those whose object has
// gone. Only when none is left does it copy the template. The item may still be inactive and hold
// its old content until Oninit; null tells the caller to stop building.
AlbumItem* AlbumUI::TakeItem(std::vector<engine::Ref<AlbumItem>>& spare, AlbumItem* templ,
                             RectTransform* container) {
    while (!spare.empty()) {
        engine::Ref<AlbumItem> item = spare.front();
        spare.erase(spare.begin());
        if (item) return item.get();
    }
    if (!templ || !container) return nullptr;
    GameObject* copy = engine::Instantiate(templ->gameObject(), container->transform());
    return copy ? copy->GetComponent<AlbumItem>() : nullptr;
}

// The grid has to be built before the strip, which takes its ids and textures from the grid's
// items.
void AlbumUI::Show() {
    if (parents) parents->SetActive(true);
    BuildGrid();
    BuildStrip();
    if (album) album->gameObject()->SetActive(true);
    if (details) details->SetActive(false);
}

// Puts the current items among the spares and fills the grid again from the list, oldest photo
// first.
void AlbumUI::BuildGrid() {
    for (const auto& item : items)
        if (item) {
            item->gameObject()->SetActive(false);
            delete_.push_back(item);
        }
    items.clear();
    // The two branches make this expression a new vector, so the loop runs over a copy of the
    // list, photo bytes included, which the reference keeps alive.
    const auto& list = screenshotDirectory ? screenshotDirectory->mydata.dataInfos : std::vector<DataInfo>{};
    engine::Ref<AlbumUI> self(this);
    for (const DataInfo& info : list) {
        // Tested before an item is taken, so an entry that is not shown uses up no spare.
        const auto file = ScreenshotDirectory::PhotoFile(info);
        if (!file) continue;  // reported when the list was read
        AlbumItem* item = TakeItem(delete_, album_item.get(), album_parent.get());
        if (!item) break;
        items.emplace_back(item);
        item->Oninit(info.dataID, LoadPhoto(*file, info.bytes));
        // The handler outlives this loop, so it needs its own copy of the id.
        const std::string path = info.dataID;
        item->AddListener([self, path] {
            if (self) self->StartCoroutine(self->OpenDetails(path));
        });
    }
    // Counts items and not list entries, so the notice also appears when no entry could be shown.
    if (none) none->SetActive(items.empty());
}

// Goes through the grid's items rather than the list, so it shows the same photos in the same
// order without loading a file twice. Strip items get no press action.
void AlbumUI::BuildStrip() {
    for (const auto& item : detItem)
        if (item) {
            item->gameObject()->SetActive(false);
            delete2.push_back(item);
        }
    detItem.clear();
    for (const auto& gridItem : items) {
        if (!gridItem) continue;
        AlbumItem* item = TakeItem(delete2, details_item.get(), details_parent.get());
        if (!item) break;
        detItem.emplace_back(item);
        item->Oninit(gridItem->GetID(), gridItem->GetImage());
    }
}

// The path is taken by value because it must live in the coroutine across the wait; a reference
// could point to a string that has gone by then.
engine::IEnumerator AlbumUI::OpenDetails(std::string path) {
    if (album) album->gameObject()->SetActive(false);
    if (details) details->SetActive(true);
    co_await engine::WaitForEndOfFrame();
    showTran = path;
    PositionStrip();
}

// Finds the photo by id, as items are recycled and an index could belong to another photo after a
// rebuild. Gives -1 when showTran matches nothing, for example before a first photo is opened.
int AlbumUI::ShownIndex() const {
    for (size_t i = 0; i < detItem.size(); ++i)
        if (detItem[i] && detItem[i]->GetID() == showTran) return static_cast<int>(i);
    return -1;
}

// Moves the whole strip so that the shown item lands on kStripFocusX. With the item at 900 in the
// strip, the strip goes to 350 - 900 = -550, and -550 + 900 is 350 again. If no photo matches, the
// strip itself starts at 350.
void AlbumUI::PositionStrip() {
    RectTransform* strip = details_parent.get();
    if (!strip) return;
    // The photos may have come since the strip was last laid out.
    if (auto* fitter = strip->GetComponent<engine::ContentSizeFitter>()) fitter->Fit();
    if (auto* row = strip->GetComponent<engine::LayoutGroup>()) row->ArrangeChildren();
    const int shown = ShownIndex();
    const float x = shown >= 0 ? detItem[shown]->transform()->localPosition().x : 0.0f;
    engine::Vector3 p = strip->transform()->localPosition();
    p.x = kStripFocusX - x;
    strip->transform()->SetLocalPosition(p);
}

// Stops at the last photo: with three items and index 2, min(3, 2) stays at 2. An unknown photo
// counts as the first, so the step then leads to the second, if there is one.
void AlbumUI::OnClickRight() {
    if (detItem.empty()) return;
    const int j = std::max(ShownIndex(), 0);
    const int next = std::min(j + 1, static_cast<int>(detItem.size()) - 1);
    if (detItem[next]) showTran = detItem[next]->GetID();
    PositionStrip();
}

void AlbumUI::OnClickLeft() {
    if (detItem.empty()) return;
    const int j = std::max(ShownIndex(), 0);
    // Stops at the first photo: from index 0, max(-1, 0) gives 0 again.
    const int previous = std::max(j - 1, 0);
    if (detItem[previous]) showTran = detItem[previous]->GetID();
    PositionStrip();
}

// Goes back one level: from the large pictures to the grid, and from the grid out of the screen.
// If neither view is on, it closes the screen and leaves the grid switched on beneath it.
void AlbumUI::OnBack() {
    const bool inGrid = album && album->gameObject()->activeSelf() && !(details && details->activeSelf());
    const bool inDetails = details && details->activeSelf();
    if (inGrid) {
        if (parents) parents->SetActive(false);
    } else if (inDetails) {
        details->SetActive(false);
        if (album) album->gameObject()->SetActive(true);
    } else {
        if (album) album->gameObject()->SetActive(true);
        if (parents) parents->SetActive(false);
        if (details) details->SetActive(false);
    }
}

namespace {

// What the player is told after pressing the save button, in the tips pop-up.
enum class SaveResult { Saved, Failed, Empty };

// The language is asked for at each call, so the message follows the setting at the time of the
// press.
void TellSaveResult(SaveResult result) {
    if (!TipsUI::OnTipsText) return;  // no tips screen in this scene
    const bool chinese = TipsUI::IsChinese();
    switch (result) {
        case SaveResult::Saved:
            TipsUI::OnTipsText(chinese ? "保存成功" : "Saved!",
                               chinese ? "照片已保存到相册" : "The photo is in your pictures");
            break;
        case SaveResult::Failed:
            TipsUI::OnTipsText(chinese ? "提示" : "Tips",
                               chinese ? "照片保存失败" : "The photo could not be saved");
            break;
        case SaveResult::Empty:
            TipsUI::OnTipsText(chinese ? "提示" : "Tips",
                               chinese ? "相册里还没有照片" : "There is no photo to save yet");
            break;
    }
}

}  // namespace

// Copies the last entry of the list, the newest photo, whichever picture the strip is showing. The
// bytes come from the list and not from the photo's file, and each way out reports its result to
// the player.
void AlbumUI::SaveOnPhone() {
    if (!screenshotDirectory || screenshotDirectory->mydata.dataInfos.empty()) {
        Debug::Log("The album is empty; nothing to save to the pictures folder");
        TellSaveResult(SaveResult::Empty);
        return;
    }
    const DataInfo& newest = screenshotDirectory->mydata.dataInfos.back();
    Debug::Log(newest.dataID);
    // Only a plain file name from the list goes into the pictures folder.
    const std::string fileName = fs::path(newest.fileName).filename().string();
    // PhotoFile below makes this check too; making it here first gives a bad name its own log
    // message.
    if (!ScreenshotDirectory::IsPlainFileName(newest.fileName)) {
        Debug::LogError("Album photo name \"" + newest.fileName + "\" is not a plain file name; not copied");
        TellSaveResult(SaveResult::Failed);
        return;
    }
    if (!ScreenshotDirectory::PhotoFile(newest)) {
        Debug::LogError("Album entry \"" + newest.dataID + "\" is not a photo of the data folder; not copied");
        TellSaveResult(SaveResult::Failed);
        return;
    }
    const std::string target = engine::Paths::PicturesDir() + "/" + fileName;
    if (!engine::File::WriteAllBytes(target, newest.bytes)) {
        Debug::LogError("Album photo could not be copied to " + target);
        TellSaveResult(SaveResult::Failed);
        return;
    }
    Debug::Log("Album photo copied to " + target);
    TellSaveResult(SaveResult::Saved);
}

// --- the screen's layout ---

namespace {

using namespace metaui;

// The photo window of the frame picture: a square 460 pixels wide whose
// top-left corner is 50 pixels in and 46 down, in a 560 x 660 frame.
constexpr float kFrameWidth = 560.0f, kFrameHeight = 660.0f;
// For the 290 x 380 grid item the frame is drawn at min(290/560, 380/660), about 0.518, so the
// window is about 238 units wide. Its centre lies at 50 + 230 - 280 = 0 across and 330 - 46 - 230
// = 54 up, or about 28 units once scaled.
constexpr float kWindowLeft = 50.0f, kWindowTop = 46.0f, kWindowSize = 460.0f;

// A photo in a frame, with a button over it. The frame keeps its shape in
// the item; the photo fills the frame's window as far as its own shape lets
// it, centred in it.
AlbumItem* ItemTemplate(const char* name, engine::Transform* parent, Vector2 size) {
    RectTransform* frame = Element(name, parent, size);
    engine::Image* framePicture = Picture(frame, "Texture/UI/Panel/PhotoFrame", true);
    float frameW = kFrameWidth, frameH = kFrameHeight;
    if (framePicture->sprite) {
        frameW = framePicture->sprite->rect().width;
        frameH = framePicture->sprite->rect().height;
    }
    // The frame as drawn (its shape kept, centred), then its window in it.
    const float drawnScale = std::min(size.x / frameW, size.y / frameH);
    // Turns units of the 560 x 660 frame into drawn units whatever the picture's real size: one of
    // 1120 x 1320 halves drawnScale but doubles the second factor.
    const float sx = drawnScale * frameW / kFrameWidth, sy = drawnScale * frameH / kFrameHeight;
    const Vector2 window{kWindowSize * sx, kWindowSize * sy};
    const Vector2 windowCentre{(kWindowLeft + kWindowSize * 0.5f - kFrameWidth * 0.5f) * sx,
                               (kFrameHeight * 0.5f - kWindowTop - kWindowSize * 0.5f) * sy};
    RectTransform* photo = Element("Photo", frame->transform(), window, {0.5f, 0.5f}, windowCentre);
    auto* photoImage = photo->gameObject()->AddComponent<engine::Image>();
    photoImage->preserveAspect = true;
    // Lets presses through to the button on the frame.
    photoImage->raycastTarget = false;
    auto* item = frame->gameObject()->AddComponent<AlbumItem>();
    item->image = photoImage;
    item->button = frame->gameObject()->AddComponent<engine::Button>();
    // The template is only a pattern and stays hidden; Oninit switches on the items made from it.
    frame->gameObject()->SetActive(false);
    return item;
}

}  // namespace

// Creates the tree from the outside in and adds the component last, when everything it refers to
// exists.
AlbumUI* AlbumUI::Build(engine::Transform* canvas) {
    RectTransform* holder = FullScreen("Album", canvas);
    GameObject* holderObject = holder->gameObject();
    holderObject->SetActive(false);  // wired first, then woken

    RectTransform* screen = FullScreen("AlbumScreen", holder->transform());
    Picture(screen, "Texture/UI/Panel/Popup", true)->preserveAspect = false;
    Localized(Label(Element("Title", screen->transform(), {600, 100}, {0.5f, 1.0f}, {0, -90}), 56), "Album");
    engine::Button* backButton = ButtonAt("Back", screen->transform(), "Texture/UI/Button/Back", {110, 110},
                                          {0.0f, 1.0f}, {80, -90});

    // The grid of thumbnails.
    RectTransform* grid = Element("Grid", screen->transform(), {640, 1000}, {0.5f, 0.5f}, {0, -60});
    grid->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = grid->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* gridContent = Element("Content", grid->transform(), {640, 1000}, {0.5f, 1.0f});
    // With the pivot at the top, the content grows downwards as the fitter makes it taller. Five
    // photos make three rows, 3 x 380 + 2 x 30 = 1200 units, which scroll in the 1000-unit window.
    gridContent->SetPivot({0.5f, 1.0f});
    auto* layout = gridContent->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Two cells and the gap take 290 + 30 + 290 = 610 of the 640 units.
    layout->cellSize = {290, 380};
    layout->spacing = {30, 30};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    auto* fitter = gridContent->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = gridContent;
    // Its parent is the grid and not the content, so the layout does not give the template a cell.
    AlbumItem* gridTemplate = ItemTemplate("GridItem", grid->transform(), {290, 380});

    RectTransform* empty = Element("None", screen->transform(), {600, 200});
    Localized(Label(empty, 36), "AlbumEmpty");

    // The strip of large pictures.
    RectTransform* detailView = FullScreen("Details", screen->transform());
    // The strip moves so that the shown photo's centre is 350 units from
    // the holder's origin; the holder puts that in the middle of the screen.
    RectTransform* holderOfStrip =
        Element("StripHolder", detailView->transform(), {0, 0}, {0.5f, 0.5f}, {-AlbumUI::kStripFocusX, 0});
    RectTransform* strip = Element("Strip", holderOfStrip->transform(), {0, 800}, {0.0f, 0.5f});
    // With the pivot at the left edge, the strip widens to the right and item positions are
    // measured from its start, as PositionStrip needs.
    strip->SetPivot({0.0f, 0.5f});
    auto* row = strip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 60;
    // The row only places the items; they keep the template's 560 x 760 size.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* rowFitter = strip->gameObject()->AddComponent<engine::ContentSizeFitter>();
    rowFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    AlbumItem* stripTemplate = ItemTemplate("StripItem", detailView->transform(), {560, 760});
    engine::Button* leftButton = ButtonAt("Left", detailView->transform(), "Texture/UI/Button/Previous", {110, 110},
                                          {0.0f, 0.5f}, {70, 0});
    engine::Button* rightButton = ButtonAt("Right", detailView->transform(), "Texture/UI/Button/Next", {110, 110},
                                           {1.0f, 0.5f}, {-70, 0});
    engine::Button* save = ButtonAt("SaveOnPhone", detailView->transform(), "Texture/UI/Button/SavePhoto", {300, 110},
                                    {0.5f, 0.0f}, {0, 120});
    detailView->gameObject()->SetActive(false);

    auto* ui = holderObject->AddComponent<AlbumUI>();
    ui->parents = screen->gameObject();
    ui->album = scroll;
    ui->album_item = gridTemplate;
    ui->album_parent = gridContent;
    ui->none = empty->gameObject();
    ui->details = detailView->gameObject();
    ui->details_item = stripTemplate;
    ui->details_parent = strip;
    ui->back = backButton;
    ui->right = rightButton;
    ui->left = leftButton;
    engine::Ref<AlbumUI> self(ui);
    // Wired here and not in Awake because AlbumUI has no field for this button.
    save->onClick.AddListener([self] {
        if (self) self->SaveOnPhone();
    });
    // Awake runs from here, with all its fields set, and hides the screen again.
    holderObject->SetActive(true);
    return ui;
}

// The names are plain strings, separate from the class names: renaming a class does not change the
// name it is registered under.
void RegisterAlbumTypes() {
    engine::TypeRegistry::Register<AlbumUI>("AlbumUI");
    engine::TypeRegistry::Register<AlbumItem>("AlbumItem");
}

}  // namespace salon
