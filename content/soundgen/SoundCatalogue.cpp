/*
 * Pairs each clip name with the function that synthesises it and renders the whole table to WAV
 * files. WriteAllSounds makes the folder, then takes the clips one at a time through make,
 * EncodeWav and WriteFile. The first failure ends the run, and files finished before it stay on
 * disk. Errors come back as a bool plus a message, which is dropped when the caller passes no
 * string.
 */
#include "content/soundgen/SoundCatalogue.h"

#include <fstream>
#include <system_error>

#include "content/soundgen/Clips.h"
#include "content/soundgen/Wav.h"

namespace soundgen {

const std::vector<SoundClip>& SoundClips() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each name becomes a file name, so two entries with the same name would write to one
    // file and the later one would win.
    static const std::vector<SoundClip> clips{
        // Effects the tools and screens play by name.
        {"Winner", false, WinnerSound},
        {"Shock", false, ShockSound},
        {"Sikaimianmo", false, SikaimianmoSound},
        {"Meibi", false, MeibiSound},
        {"Tumomianbu", false, TumomianbuSound},
        {"brush", false, BrushSound},
        {"Eyelash", false, EyelashSound},
        {"talcumPowder", false, TalcumPowderSound},
        {"jigao", false, JigaoSound},
        {"TearOffTheMask", false, TearOffTheMaskSound},
        {"Lipstick", false, LipstickSound},
        {"FacialMask", false, FacialMaskSound},
        {"AcneSquirting", false, AcneSquirtingSound},
        {"eyebrowPencil", false, EyebrowPencilSound},
        {"Shaver", false, ShaverSound},
        // Interface sounds for the screens' buttons and coin rewards.
        {"Click", false, ClickSound},
        {"Coin", false, CoinSound},
        {"EraseRub", false, EraseRubSound},
        {"EraseWin", false, EraseWinSound},
        {"PickOnFound", false, PickOnFoundSound},
        {"PickOnWrong", false, PickOnWrongSound},
        {"PickOnArrive", false, PickOnArriveSound},
        {"LineConnect", false, LineConnectSound},
        {"LineWrong", false, LineWrongSound},
        {"LineRight", false, LineRightSound},
        {"BoxUpPick", false, BoxUpPickSound},
        {"BoxUpPack", false, BoxUpPackSound},
        {"BoxUpWin", false, BoxUpWinSound},
        {"JustDrawStep", false, JustDrawStepSound},
        {"JustDrawMiss", false, JustDrawMissSound},
        {"BookCasePick", false, BookCasePickSound},
        {"BookCaseDrop", false, BookCaseDropSound},
        {"BookCaseWin", false, BookCaseWinSound},
        {"ClassificationBack", false, ClassificationBackSound},
        // mini-game sounds: one line each, above this one
        // Background music.
        {"GameBgm", true, GameBgmMusic},
        {"HappyBgm", true, HappyBgmMusic},
    };
    return clips;
}

namespace {

// Writes next to the target and renames at the end, so a failure during writing leaves an earlier
// file under the final name as it was.
bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string* error) {
    std::filesystem::path partial = file;
    // Appended to the full name, so Click.wav goes through Click.wav.part in the same folder and
    // the rename stays within one directory.
    partial += ".part";
    {
        // The stream lives in its own block so that it is closed before the rename; some platforms
        // refuse to rename an open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open is caught here too, because writing to an unopened stream sets its error
        // state.
        if (!out) {
            if (error) *error = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

bool WriteAllSounds(const std::filesystem::path& contentRoot, std::string* error) {
    const std::filesystem::path folder = contentRoot / kSoundFolder;
    std::error_code ec;
    // A folder that already exists is not an error, so repeated runs pass.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    for (const SoundClip& clip : SoundClips())
        if (!WriteFile(folder / (std::string(clip.name) + ".wav"), EncodeWav(clip.make()), error)) return false;
    return true;
}

}  // namespace soundgen
