// The printf-style log, with a tag and a priority, through one sink.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogPriority { Verbose, Debug, Info, Warn, Error };

inline constexpr const char* kDefaultLogTag = "game";
inline constexpr const char* kEngineLogTag = "engine";

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogPriority priority, std::string_view tag, std::string_view text) = 0;
};

// Standard error: the desktop's sink and the default.
class StderrLogSink : public LogSink {
public:
    void write(LogPriority priority, std::string_view tag, std::string_view text) override;
};

// Keeps every line, for tests.
class RecordingLogSink : public LogSink {
public:
    struct Line {
        LogPriority priority;
        std::string tag;
        std::string text;
    };
    void write(LogPriority priority, std::string_view tag, std::string_view text) override;
    const std::vector<Line>& lines() const { return lines_; }
    // The texts of the lines with this tag, in order.
    std::vector<std::string> texts(std::string_view tag = kDefaultLogTag) const;
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

// Installs a sink (not owned); null restores standard error.
void setLogSink(LogSink* sink);
LogSink& logSink();

// The game's debug lines: default tag, debug priority.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWithTag(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The engine's own complaints about files and input.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
