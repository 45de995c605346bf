// salon_soundgen <content folder>: synthesises the game's sounds and music
// into <content folder>/Sound. Run by the build; the same bytes every time.
#include <iostream>
#include <string>

#include "content/soundgen/SoundCatalogue.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: salon_soundgen <content folder>\n";
        return 2;
    }
    std::string error;
    if (!soundgen::WriteAllSounds(argv[1], &error)) {
        std::cerr << "salon_soundgen: " << error << "\n";
        return 1;
    }
    return 0;
}
