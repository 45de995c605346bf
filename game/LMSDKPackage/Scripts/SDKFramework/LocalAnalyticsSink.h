#pragma once
// Where analytics reports go on this machine instead of the phone's analytics
// library: one JSON line per call appended to <data dir>/analytics.jsonl,
// flushed line by line. Nothing leaves the machine, and the app key never
// appears in a line.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace salon {

class LocalAnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRedacted = "<redacted>";

    // The library's start. Only whether a key was given is recorded.
    static void Start(std::string_view appKey, std::string_view channel);
    // One call: its name and its values ("eventId", "label", ...).
    static void Record(std::string_view call, nlohmann::json values);
    // The file the lines go to.
    static std::string FilePath();

private:
    static void Append(nlohmann::json line);
    static inline std::string appKey_;
};

}  // namespace salon
