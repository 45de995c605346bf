/*
 * Writes analytics calls to a local file, one JSON object per line. Start remembers the app key
 * and records the launch; Record stamps each call with time and name and passes the line to
 * Append, which opens, writes and closes the file every time.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/LocalAnalyticsSink.h"

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"

namespace salon {

std::string LocalAnalyticsSink::FilePath() { return engine::Path::Combine(engine::Paths::DataDir(), kFileName); }

void LocalAnalyticsSink::Start(std::string_view appKey, std::string_view channel) {
    appKey_ = std::string(appKey);
    // An empty key is written as an empty text, a given one as the marker, so the line still shows
    // which it was.
    Record("start", {{"appKey", appKey_.empty() ? "" : kRedacted}, {"channel", std::string(channel)}});
}

void LocalAnalyticsSink::Record(std::string_view call, nlohmann::json values) {
    nlohmann::json line = nlohmann::json::object();
    line["time"] = engine::DateTime::Now().ToString();
    line["call"] = std::string(call);
    // Values that are not an object, null for example, add nothing; the line then holds time and
    // call alone.
    if (values.is_object())
        for (auto it = values.begin(); it != values.end(); ++it) line[it.key()] = it.value();
    Append(std::move(line));
}

void LocalAnalyticsSink::Append(nlohmann::json line) {
    // Invalid UTF-8 in a label is replaced rather than losing the line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The key may also have been passed along as a value by mistake.
    if (appKey_.size() >= 8)
        for (size_t at = text.find(appKey_); at != std::string::npos; at = text.find(appKey_, at))
            text.replace(at, appKey_.size(), kRedacted);
    // Append mode creates a missing file and keeps earlier lines. If opening fails, this line is
    // dropped with a warning and the game goes on.
    std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
    if (!out) {
        engine::Debug::LogWarning("Analytics: cannot append to " + FilePath());
        return;
    }
    out << text << '\n';
    out.flush();
}

}  // namespace salon
