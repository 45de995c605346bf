#pragma once
// The faces' contact sheet: every face type's template drawn fresh (as it
// comes, needing a make-over) and finished (see ViewerLooks.h), side by side
// with its name, in one picture DIR/contact-sheet.png; each drawing is also
// written on its own as DIR/<FaceType>-fresh.png and DIR/<FaceType>-finished.png.
#include <filesystem>

namespace salon::app {

// Each face is drawn at width x height. Exit code 0 when all thirteen faces
// were drawn and every file written; 1 otherwise (a face without a template
// gets an empty labelled cell and a log line).
int WriteContactSheet(const std::filesystem::path& dir, int width, int height);

}  // namespace salon::app
