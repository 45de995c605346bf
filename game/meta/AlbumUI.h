#pragma once
// The photo album. Every finished face leaves a photo (the game manager
// takes it and hands its PNG bytes and file name to OnAddData); the album
// keeps the list in ScreenshotDirectory.json in the data folder, shows the
// photos as a grid of thumbnails and as a strip of large pictures, and
// copies the newest one to the player's pictures.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/util/Multicast.h"

namespace salon {

struct DataInfo {
    std::string dataID;    // full path of the photo's PNG file
    std::string fileName;  // the file name alone, e.g. Screenshot7.png
    std::vector<std::uint8_t> bytes;
};

struct Data {
    std::vector<DataInfo> dataInfos;  // oldest first
};

// The album's list and its file, <data folder>/ScreenshotDirectory.json.
class ScreenshotDirectory {
public:
    static constexpr const char* kName = "ScreenshotDirectory";

    std::string name = kName;
    Data mydata;

    std::string FilePath() const;
    // Reads the file into mydata: true when it was there. A missing file is
    // created empty; one that is empty counts as an empty album, and one that
    // is not the album's JSON as well (it is kept aside first). A file that is
    // there but cannot be opened or read (no permission, a read error) is
    // left untouched: the album shows empty and Save writes nothing over it.
    // Entries that cannot be read are not shown but written back as they were.
    bool Read();
    // Writes mydata (and the entries kept as they were) to the file,
    // replacing it; errors are logged. Refused after a Read that could not
    // read the file.
    bool Save() const;
    // Whether the last Read could not read a file that is there.
    bool Unreadable() const { return unreadable_; }

    // The file an entry's photo is read from: its file name in the data
    // folder. None when the name is not a plain file name or the entry's
    // id points anywhere else (another folder, "..", a path outside).
    static std::optional<std::string> PhotoFile(const DataInfo& info);
    // Whether a name is a file name alone, with no folder in it.
    static bool IsPlainFileName(const std::string& name);

private:
    bool unreadable_ = false;
    // Entries of the file that are not the album's (JSON text as read).
    std::vector<std::string> keptEntries_;
};

// One picture of the grid or of the strip.
class AlbumItem : public engine::Component {
public:
    std::string path;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> shareButton;
    engine::Ref<engine::Button> button;
    FIELDS(image, shareButton, button)

    void Oninit(std::string id, std::shared_ptr<engine::Texture2D> picture);
    void AddListener(std::function<void()> action);
    const std::string& GetID() const { return path; }
    std::shared_ptr<engine::Texture2D> GetImage() const { return picture_; }

private:
    std::shared_ptr<engine::Texture2D> picture_;
    int listener_ = 0;
};

class AlbumUI : public engine::Component {
public:
    // Where the shown photo of the strip sits, in the screen's design units.
    static constexpr float kStripFocusX = 350.0f;

    static inline Multicast<const std::vector<std::uint8_t>&, const std::string&> OnAddData;

    engine::Ref<engine::GameObject> parents;
    engine::Ref<engine::ScrollRect> album;
    engine::Ref<AlbumItem> album_item;  // grid template
    engine::Ref<engine::RectTransform> album_parent;
    engine::Ref<engine::GameObject> none;
    engine::Ref<engine::GameObject> details;
    engine::Ref<AlbumItem> details_item;  // strip template
    engine::Ref<engine::RectTransform> details_parent;
    engine::Ref<engine::Button> back;
    engine::Ref<engine::Button> right;
    engine::Ref<engine::Button> left;
    std::vector<engine::Ref<AlbumItem>> items;
    std::vector<engine::Ref<AlbumItem>> detItem;
    std::vector<engine::Ref<AlbumItem>> delete_;  // spare grid items
    std::vector<engine::Ref<AlbumItem>> delete2;  // spare strip items
    std::unique_ptr<ScreenshotDirectory> screenshotDirectory;
    std::string showTran;

    FIELDS(parents, album, album_item, album_parent, none, details, details_item, details_parent, back, right, left)

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("SaveOnPhone", &AlbumUI::SaveOnPhone);
        t.Add("OnBack", &AlbumUI::OnBack);
        t.Add("OnClickRight", &AlbumUI::OnClickRight);
        t.Add("OnClickLeft", &AlbumUI::OnClickLeft);
        t.Add("Show", &AlbumUI::Show);
    }

    AlbumUI() = default;
    AlbumUI(const AlbumUI& other);

    void Awake() override;
    void OnDestroy() override;

    // A new photo. The photo files go round (Screenshot1 to 20): one taken
    // into a file that is listed already replaces that entry and becomes
    // the newest; the same photo handed twice is refused.
    void AddData(const std::vector<std::uint8_t>& bytes, const std::string& obj);
    // Shows the album screen: the grid, with the strip built behind it.
    void Show();
    void SaveOnPhone();
    void OnBack();
    void OnClickRight();
    void OnClickLeft();

    // Builds the album screen under an interface canvas, wired and hidden.
    static AlbumUI* Build(engine::Transform* canvas);

private:
    void BuildGrid();
    void BuildStrip();
    engine::IEnumerator OpenDetails(std::string path);
    void PositionStrip();
    int ShownIndex() const;
    AlbumItem* TakeItem(std::vector<engine::Ref<AlbumItem>>& spare, AlbumItem* templ, engine::RectTransform* container);
    Multicast<const std::vector<std::uint8_t>&, const std::string&>::Handle addListener_ = 0;
};

// Registers the album's components with the type registry.
void RegisterAlbumTypes();

}  // namespace salon
