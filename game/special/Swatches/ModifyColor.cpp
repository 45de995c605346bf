/*
 * Lets the player pick a colour from a hue strip and tints a chosen set of objects with it.
 * ModifyColor paints the strip from a colour ramp and keeps the list of targets; DragColor, the
 * knob, turns its place on the strip into a texel's colour. Other code reaches the panel through
 * static callbacks that open it with targets, change their colour and close it. The callbacks are
 * empty while no panel is awake, so callers test them first.
 */
#include "game/special/Swatches/ModifyColor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiGeometry.h"

namespace salon {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// Stops of the ramp carry alpha 1 or 2. A picked colour takes just their red, green and blue, so a
// tinted target ends up fully opaque even if it was translucent before.
Color Opaque(Color c) { return {c.r, c.g, c.b, 1.0f}; }

// The hue picture's texel at a column of its bottom row, opaque.
Color HueTexel(const engine::Sprite* sprite, int column, int row) {
    if (!sprite || !sprite->texture()) return Color::white();
    const engine::Texture2D& tex = *sprite->texture();
    // Callers may pass a position one past the end: on a texture 200 wide, the far end of the
    // strip gives column 200, which becomes 199 here.
    column = std::clamp(column, 0, tex.width() - 1);
    row = std::clamp(row, 0, tex.height() - 1);
    return Opaque(tex.GetPixel(column, row));
}

}  // namespace

std::vector<Color> ModifyColor::DefaultRamp() {
    // Seven stops make six equal stretches; the first and last are both red, so the strip closes
    // the colour circle.
    return {{1, 0, 0, 1}, {1, 1, 0, 2}, {0, 1, 0, 1}, {0, 1, 1, 2}, {0, 0, 1, 1}, {1, 0, 1, 2}, {1, 0, 0, 1}};
}

void ModifyColor::Awake() {
    // The callbacks are static and can outlive the panel, so they hold a Ref and do nothing once
    // it is empty.
    engine::Ref<ModifyColor> self(this);
    current_ = self;
    // The callbacks reach whichever panel was made last.
    OnOpenSwatches = [self](Tinting t, const ObjectList& objects) {
        if (ModifyColor* p = self.get()) p->OpenSwatches(t, objects);
    };
    OnCloseSwatches = [self] {
        if (ModifyColor* p = self.get()) p->CloseSwatches();
    };
    OnChangeColor = [self](Color c) {
        if (ModifyColor* p = self.get()) p->ChangeColor(c);
    };
    if (engine::Scrollbar* bar = scrollbar.get())
        scrollListener_ = bar->onValueChanged.AddListener([self](float v) {
            if (ModifyColor* p = self.get()) p->GetColor(v);
        });
}

void ModifyColor::OnDestroy() {
    // The panel the callbacks reach takes them with it when it goes, so
    // callers that test them see none.
    if (current_.get() == this) {
        OnOpenSwatches = nullptr;
        OnCloseSwatches = nullptr;
        OnChangeColor = nullptr;
        current_.reset();
    }
    // Outside the test above, because a panel that a newer one has replaced still has its own
    // listener to remove.
    if (engine::Scrollbar* bar = scrollbar.get()) bar->onValueChanged.RemoveListener(scrollListener_);
}

void ModifyColor::Start() {
    // Has to come before DrawHueStrip, which hands the finished strip to the knob. The true also
    // finds a knob on an inactive child.
    dragColor = GetComponentInChildren<DragColor>(true);
    DrawHueStrip();
}

void ModifyColor::DrawHueStrip() {
    engine::RectTransform* strip = rect_HuePanel.get();
    if (!strip) {
        engine::Debug::LogError("ModifyColor on \"" + gameObject()->name + "\" has no hue strip to draw");
        return;
    }
    const engine::Rect r = strip->rect();
    const int w = std::max(1, static_cast<int>(r.width));
    const int h = std::max(1, static_cast<int>(r.height));
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    std::vector<engine::Color32> row(w);
    for (int j = 0; j < w; ++j) row[j] = GetHueColor(static_cast<float>(j) / r.width);
    engine::Color32* out = tex->data();
    // The colour depends on the column alone, so one row is computed and copied to all the others.
    for (int i = 0; i < h; ++i) std::copy(row.begin(), row.end(), out + static_cast<size_t>(i) * w);
    // The pixels were written straight through data(), so the changed area has to be named before
    // Apply.
    tex->MarkChanged({0, 0, w, h});
    tex->Apply();
    sprite_Hue = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0, 0});
    if (auto* image = strip->GetComponent<engine::Image>()) image->sprite = sprite_Hue;
    // Comes after the image has its sprite, because SetSprite reads the sprite from the strip's
    // image.
    if (DragColor* knob = dragColor.get()) knob->SetSprite(strip);
}

Color ModifyColor::GetHueColor(float u) const {
    if (colors.empty()) return Color::white();
    // Spreads u over the gaps between stops. With seven stops, u = 0.25 gives x = 1.5, halfway
    // from yellow to green: (0.5, 1, 0). At u = 1 both indexes are 6, so nothing past the end is
    // read.
    const float x = (static_cast<float>(colors.size()) - 1.0f) * std::clamp(u, 0.0f, 1.0f);
    const int a = static_cast<int>(std::floor(x));
    const int b = static_cast<int>(std::ceil(x));
    return colors[a] + (colors[b] - colors[a]) * (x - static_cast<float>(a));
}

void ModifyColor::OpenSwatches(Tinting tinting, const ObjectList& objects) {
    tag_sprites.clear();
    tag_image.clear();
    // Reset while both target lists are empty, so a colour change that this sets off reaches no
    // object and the new targets keep their colours until the player picks one.
    if (engine::Scrollbar* bar = scrollbar.get()) bar->SetValue(0.0f);
    if (tinting == Tinting::Image) {
        for (engine::GameObject* o : objects)
            if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr) tag_image.emplace_back(image);
    } else if (tinting == Tinting::Sprite) {
        for (engine::GameObject* o : objects)
            if (auto* sprite = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr) tag_sprites.emplace_back(sprite);
    } else {
        // With any other kind there is nothing to tint: the old targets are already dropped, and
        // the panel is not opened.
        return;
    }
    if (engine::GameObject* panelObject = show.get()) panelObject->SetActive(true);
}

void ModifyColor::CloseSwatches() {
    if (engine::GameObject* panelObject = show.get()) panelObject->SetActive(false);
    // The targets keep the last colour they were given; they are merely no longer followed.
    tag_sprites.clear();
    tag_image.clear();
}

void ModifyColor::ChangeColor(Color color) {
    // A target can be destroyed while the panel is open, so the Refs are tested at each change.
    for (const auto& s : tag_sprites)
        if (s) s->color = color;
    for (const auto& i : tag_image)
        if (i) i->color = color;
}

void ModifyColor::GetColor(float value) {
    engine::RectTransform* strip = rect_HuePanel.get();
    // The scrollbar can report a value before Start has drawn the strip; there is no colour to
    // read then.
    if (!strip || !sprite_Hue) return;
    const engine::Rect r = strip->rect();
    int x = 0, y = 0;
    if (panel == PanelDirection::vertical)
        x = static_cast<int>(r.width * value);
    else
        y = static_cast<int>(r.height * value);
    // The last texel stands for value 1.
    current_color = HueTexel(sprite_Hue.get(), x, y);
    ChangeColor(current_color);
}

// --- the knob ---

void DragColor::Start() { rect = GetComponent<engine::RectTransform>(); }

void DragColor::SetSprite(engine::RectTransform* tag) {
    tag_rect = tag;
    auto* image = tag ? tag->GetComponent<engine::Image>() : nullptr;
    target = image ? image->sprite : nullptr;
}

// A screen point on the strip's plane, in the strip's own space.
bool DragColor::StripPoint(Vector2 screen, const engine::Camera* camera, Vector3* out) const {
    engine::RectTransform* strip = tag_rect.get();
    if (!strip) return false;
    Vector2 local;
    // When the screen point has no place on the strip's plane, the result is false and *out stays
    // untouched, so callers must not use it.
    if (!engine::ScreenPointToLocalPoint(*strip->transform(), screen, camera, &local)) return false;
    *out = {local.x, local.y, 0.0f};
    return true;
}

void DragColor::OnBeginDrag(engine::PointerEventData& e) {
    Vector3 p;
    engine::RectTransform* strip = tag_rect.get();
    if (!strip || !StripPoint(e.position, e.pressEventCamera(), &p)) return;
    // Keeps the distance between finger and knob. Pressed at 10 with the knob at 14, the offset is
    // 4, so a drag to 30 puts the knob at 34; without it the knob would jump to the finger.
    m_offset = strip->transform()->InverseTransformPoint(transform()->position()) - p;
}

void DragColor::OnDrag(engine::PointerEventData& e) {
    if (e.pressEventCameraLost()) return;  // the camera the press was seen through is gone
    Vector3 p;
    engine::RectTransform* strip = tag_rect.get();
    if (!strip || !StripPoint(e.position, e.pressEventCamera(), &p)) return;
    p = p + m_offset;
    // Along the strip only, and never past its ends.
    const engine::Rect r = strip->rect();
    // Read for its y and z alone: the knob keeps its own height and depth while x follows the
    // finger.
    const Vector3 knob = strip->transform()->InverseTransformPoint(transform()->position());
    const float x = std::clamp(p.x, r.xMin(), r.xMax());
    transform()->SetPosition(strip->transform()->TransformPoint({x, knob.y, knob.z}));
    const int texels = target && target->texture() ? target->texture()->width() : 1;
    // Turns the place on the strip into a texel column. With xMin -100, a width of 200 and 400
    // texels, x = 50 gives 150 / 200 * 400 = 300. The picture may thus be finer or coarser than
    // the strip.
    const int column = r.width > 0 ? static_cast<int>((x - r.xMin()) / r.width * static_cast<float>(texels)) : 0;
    current_color = HueTexel(target.get(), column, 0);
    if (ModifyColor::OnChangeColor) ModifyColor::OnChangeColor(current_color);
}

void DragColor::OnEndDrag(engine::PointerEventData&) {}

// --- the test opener ---

void TestColor::OnEnable() {
    // Opens the panel for this object as a sprite target, so it is tinted if it carries a
    // SpriteRenderer. Nothing happens if it is enabled before a panel has woken.
    if (ModifyColor::OnOpenSwatches) ModifyColor::OnOpenSwatches(Tinting::Sprite, {gameObject()});
}

void TestColor::OnDisable() {
    if (ModifyColor::OnCloseSwatches) ModifyColor::OnCloseSwatches();
}

void RegisterSwatchTypes() {
    engine::TypeRegistry::Register<ModifyColor>("ModifyColor");
    engine::TypeRegistry::Register<DragColor>("DragColor");
    engine::TypeRegistry::Register<TestColor>("TestColor");
}

}  // namespace salon
