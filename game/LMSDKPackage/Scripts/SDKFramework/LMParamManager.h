#pragma once
// Online parameters: switches the game could take from the maker's backend.
// This build fetches none, so every parameter answers its default.
#include <map>
#include <string>
#include <string_view>

namespace salon {

class LMParamManager {
public:
    // The fetched value of the parameter, or `defaultVal` with a log line.
    static std::string GetParam(std::string_view name, std::string defaultVal);
    static int GetParam_Int(std::string_view name, int defaultVal);

private:
    static const std::map<std::string, std::string, std::less<>>& Params();
};

}  // namespace salon
