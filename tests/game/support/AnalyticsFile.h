#pragma once
// What the game's local analytics sink wrote: analytics.jsonl in the data
// folder, one JSON object a line.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The file as it stands ("" before anything was written).
inline std::string AnalyticsText(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "analytics.jsonl");
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// Every line read as JSON (a line that is not stops the test with the
// parser's exception).
inline std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& dataDir) {
    std::vector<nlohmann::json> out;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
// The attributes of every "onEvent" line of `eventId`.
inline std::vector<nlohmann::json> AnalyticsEvents(const std::filesystem::path& dataDir, const std::string& eventId) {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& line : AnalyticsLines(dataDir))
        if (line.value("call", "") == "onEvent" && line.value("eventId", "") == eventId) out.push_back(line["attributes"]);
    return out;
}
