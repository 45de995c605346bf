// Sounds of the classification mini-game beyond those it shares with the
// bookcase: an article that flies back to where it lay.
#include <cmath>

#include "content/soundgen/Clips.h"
#include "content/soundgen/Voices.h"

namespace soundgen {

Samples ClassificationBackSound() {
    // A soft falling "whoop": the article was not for that box.
    const double length = 0.3;
    Samples s = Chirp(length, [](double t) { return 620 * std::pow(0.5, t / 0.3); });
    Shape(s, [&](double t) { return Window(t, length, 0.01, 0.18); });
    Finish(s, -16);
    return s;
}

}  // namespace soundgen
