/*
 * Creates a randomly named folder on construction and deletes its whole tree on destruction.
 */
#include <random>

#include "support/EngineFixture.h"

TempDir::TempDir(const std::string& tag) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / (tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
