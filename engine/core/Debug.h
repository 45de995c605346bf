#pragma once
// Logging: Debug::Log / LogWarning / LogError write one UTF-8 line each to
// stderr and to the log file (<data dir>/salon.log unless told otherwise).
// Tests capture lines with Debug::Capture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    // Quiet details (haptics, uploads): only written when verbose logging is on.
    static void LogDebug(std::string_view text) { Write(LogLevel::Debug, text); }

    static void Write(LogLevel level, std::string_view text);

    // Where lines go. An empty path closes the file; stderr is always written
    // unless quiet is set (tests keep stderr quiet but still capture).
    static void SetLogFile(const std::string& path);
    static void SetQuiet(bool quiet);
    static void SetVerbose(bool verbose);

    // Captures every line written while the returned guard lives.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& lines() const { return lines_; }
        bool Contains(std::string_view fragment) const;
        int Count(LogLevel level) const;
        void Clear() { lines_.clear(); }

    private:
        friend class Debug;
        std::vector<LogLine> lines_;
        Capture* previous_ = nullptr;
    };
};

}  // namespace engine
