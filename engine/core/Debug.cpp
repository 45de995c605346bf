/*
 * Sends each log line to the current capture, to stderr and to an append-mode log file, under one
 * mutex in a shared state. Captures form a chain: a guard remembers the one it replaced and puts
 * it back when it ends, so guards must end in reverse order of creation. Only the innermost guard
 * receives lines.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool quiet = false;
    bool verbose = false;
    Debug::Capture* capture = nullptr;
};

LogState& State() {
    static LogState s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Recorded ahead of the verbose check, so a capture also sees debug lines that are written
    // nowhere else.
    if (s.capture) s.capture->lines_.push_back({level, std::string(text)});
    if (level == LogLevel::Debug && !s.verbose) return;
    const char* prefix = Prefix(level);
    if (!s.quiet) {
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        // Flushed line by line so the file is complete up to the last message if the process dies.
        std::fflush(s.file);
    }
}

void Debug::SetLogFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) return;
    s.file = std::fopen(path.c_str(), "a");
    // Printed directly, since Write would lock the mutex already held here. The file stays null
    // and later lines go to stderr alone.
    if (!s.file) std::fprintf(stderr, "[warning] cannot open log file %s\n", path.c_str());
}

void Debug::SetQuiet(bool quiet) { State().quiet = quiet; }
void Debug::SetVerbose(bool verbose) { State().verbose = verbose; }

Debug::Capture::Capture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    previous_ = s.capture;
    s.capture = this;
}

Debug::Capture::~Capture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capture = previous_;
}

bool Debug::Capture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int Debug::Capture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
