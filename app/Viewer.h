#pragma once
// The content viewer: draws one template or picture of the content headless
// and writes it as a PNG ("salon --view Prefab/Face/KoreaGirlFace
// --screenshot out.png"), and the faces' contact sheet ("--contact-sheet DIR").
#include <filesystem>
#include <string>

#include "app/Options.h"

namespace salon::app {

// Default size of what the viewer draws (the game's portrait screen).
constexpr int kViewWidth = 720;
constexpr int kViewHeight = 1280;

// Draws the resource at `resourcePath`: a template (".prefab") made active as
// it comes and framed to fill the picture with a margin, or a picture shown
// as a sprite on a checker. Writes `pngFile` of width x height. Exit code:
// 0 when written; 1 for a missing or unreadable resource or a failed write
// (with a log line).
int ViewResource(const std::string& resourcePath, const std::filesystem::path& pngFile, int width = kViewWidth,
                 int height = kViewHeight);

// Runs what --view and --contact-sheet ask for (the screen, content roots and
// types are set up by the start-up). Exit code: 0 done, 1 something missing
// or failed, 2 the options do not go together.
int RunContentReview(const Options& options);

}  // namespace salon::app
