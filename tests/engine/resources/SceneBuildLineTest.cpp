// Every scene load says which scene it loads, and once built how long the
// building took, in that order: the timings of a run can be read off its log.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class SceneBuildLine : public EngineTest {};

TEST_F(SceneBuildLine, FollowsTheLoadedLineWithTheBuildTime) {
    SceneManager::Register(7, "Garden", [](Scene&) {
        GameObject::Create("Fountain");
        GameObject::Create("Bench");
    });
    Debug::Capture cap;
    SceneManager::LoadScene(7);
    Frames(1);
    std::vector<std::string> lines;
    for (const auto& l : cap.lines())
        if (l.text.find("scene 7") != std::string::npos || l.text.find("Scene 7") != std::string::npos)
            lines.push_back(l.text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Loaded scene 7 \"Garden\"");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(Scene 7 "Garden" built in [0-9]+\.[0-9] ms)"))) << lines[1];
    SceneManager::ClearRegistry();
}

}  // namespace
}  // namespace engine
