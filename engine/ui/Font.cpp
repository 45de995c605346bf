/*
 * Finds, opens and caches font faces with fontconfig and SDL2_ttf. GetDefault asks FindChineseFont
 * for a file and passes it to FromFile, which proves the file opens and stores that first face.
 * AtSize then serves faces from a map keyed by pixel size and style, opening one on a miss. The
 * Font owns its faces, so the pointers it hands out are borrowed.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";
// This single character decides whether a font counts as Chinese; no other character is checked.
constexpr FcChar32 kChineseProbe = 0x4E2D;  // 中

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Font: cannot start SDL2_ttf: ") + TTF_GetError());
        return false;
    }
    return true;
}

int TtfStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return TTF_STYLE_BOLD;
        case FontStyle::Italic: return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal: break;
    }
    return TTF_STYLE_NORMAL;
}

}  // namespace

std::string FindChineseFont(const std::string& family, int* faceIndex) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return {};
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, kChineseProbe);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // FcFontMatch expects both substitutions to have run on the pattern first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        FcCharSet* has = nullptr;
        // Fontconfig returns the nearest font even when nothing fits, so the coverage has to be
        // checked on the match itself.
        bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
                      FcCharSetHasChar(has, kChineseProbe);
        if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The string belongs to the match, so it is copied before the match is destroyed.
            path = reinterpret_cast<const char*>(file);
            int index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            if (faceIndex) *faceIndex = index;
        }
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return path;
}

Font::~Font() {
    // Null entries are failed opens. After TTF_Quit the library can no longer close faces, so they
    // are left alone.
    for (auto& [key, face] : faces_)
        if (face && TTF_WasInit()) TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::GetDefault() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
    // One lookup per run: after a failure every later call returns null without searching or
    // logging again.
    if (font || tried) return font;
    tried = true;
    int index = 0;
    std::string path = FindChineseFont(kDefaultFamily, &index);
    if (path.empty()) {
        Debug::LogError(std::string("Font: no installed font covers Chinese (install fonts-wqy-microhei for \"") +
                        kDefaultFamily + "\"); texts stay empty");
        return nullptr;
    }
    font = FromFile(path, index);
    if (font) Debug::LogDebug("Font: default font " + path);
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path, int faceIndex) {
    if (!EnsureTtf()) return nullptr;
    // Open once to prove the file is a font; faces per size come later.
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 16, faceIndex);
    if (!probe) {
        Debug::LogError("Font: cannot open " + path + ": " + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    font->faceIndex_ = faceIndex;
    const char* family = TTF_FontFaceFamilyName(probe);
    font->name = family ? family : path;
    // The probe becomes the cached face for size 16, so it is neither wasted nor leaked.
    font->faces_[{16, FontStyle::Normal}] = probe;
    return font;
}

TTF_Font* Font::AtSize(int pixelSize, FontStyle style) {
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(pixelSize, style);
    auto it = faces_.find(key);
    // May be null: a failed open is cached too, so it is not retried or logged again until the map
    // is emptied.
    if (it != faces_.end()) return it->second;
    if (!EnsureTtf()) return nullptr;
    // Best-fit texts try many sizes: keep the open faces bounded.
    if (faces_.size() >= 24) {
        // This closes faces handed out earlier, so a caller must not keep a pointer across a later
        // AtSize call.
        for (auto& [k, f] : faces_)
            if (f) TTF_CloseFont(f);
        faces_.clear();
    }
    TTF_Font* face = TTF_OpenFontIndex(path_.c_str(), pixelSize, faceIndex_);
    if (!face) {
        Debug::LogError("Font: cannot open " + path_ + " at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
    } else {
        TTF_SetFontStyle(face, TtfStyle(style));
    }
    faces_[key] = face;
    return face;
}

void RegisterFontLoaders() {
    Resources::RegisterLoader<Font>({".ttf", ".otf", ".ttc"},
                                    [](const std::string&, const std::filesystem::path& file) {
                                        return Font::FromFile(file.string());
                                    });
}

}  // namespace engine
