#pragma once
// Fonts for interface text, through SDL2_ttf. The default font covers
// Chinese and Latin: WenQuanYi Micro Hei (Debian package fonts-wqy-microhei),
// looked up through fontconfig when first needed.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font : public Object {
public:
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The shared default font; null (logged once) when the machine has none
    // that covers Chinese.
    static std::shared_ptr<Font> GetDefault();
    // A font file; null with a log line when it cannot be opened.
    static std::shared_ptr<Font> FromFile(const std::string& path, int faceIndex = 0);

    const std::string& path() const { return path_; }
    // The face at that pixel size and style (opened once, then kept).
    TTF_Font* AtSize(int pixelSize, FontStyle style);

private:
    Font() = default;
    std::string path_;
    int faceIndex_ = 0;
    std::map<std::pair<int, FontStyle>, TTF_Font*> faces_;
};

// The file of the best installed font for a family that also has Chinese
// characters; empty when fontconfig finds none. `faceIndex` gets the face
// within a collection file.
std::string FindChineseFont(const std::string& family, int* faceIndex = nullptr);

// Registers the Font loader (".ttf", ".otf", ".ttc") with Resources.
void RegisterFontLoaders();

}  // namespace engine
