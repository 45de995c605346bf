// The album list in the data folder: read, each entry's photo file worked
// out, and written back.
#include "fuzz/FuzzSupport.h"
#include "game/meta/AlbumUI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(salon_fuzz::DataDir(), ec))
        std::filesystem::remove_all(e.path(), ec);
    salon::ScreenshotDirectory list;
    salon_fuzz::WriteFile(list.FilePath(), data, size);
    list.Read();
    for (const salon::DataInfo& info : list.mydata.dataInfos) (void)salon::ScreenshotDirectory::PhotoFile(info);
    list.Save();
    return 0;
}
