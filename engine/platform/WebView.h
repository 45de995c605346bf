#pragma once
// An in-app web view. On the desktop it shows a page of the content as text
// in a scrollable box: an address "content:<path>" names a text resource;
// any other address cannot be fetched here and shows itself with a note.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace engine::platform {

class WebView : public Component {
public:
    static constexpr const char* kContentScheme = "content:";

    int fontSize = 28;
    FIELDS(fontSize)

    // Loads the page at `address`; false (with a log line) when it cannot be
    // found, and the view says so.
    bool Load(const std::string& address);
    // Fills the rectangle of `frame` (an element under the same parent).
    void SetFrame(const RectTransform* frame);
    void Show(bool animated);
    void Hide(bool animated);

    const std::string& address() const { return address_; }
    const std::string& pageText() const { return page_; }
    bool showing() const;
    // The scrolling box and the page's text, once loaded.
    RectTransform* scrollBox() const { return box_.get(); }
    Text* pageLabel() const { return label_.get(); }

private:
    void Build();
    std::string address_;
    std::string page_;
    Ref<RectTransform> box_;
    Ref<Text> label_;
};

}  // namespace engine::platform
