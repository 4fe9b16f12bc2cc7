// The log and its sinks.
#include "engine/log.hpp"

#include <cstdarg>
#include <cstdio>

namespace eng {
namespace {

// Formats printf-style messages and hands each finished line to the current sink, which is stderr
// unless another was set. The four public functions differ only in the priority and tag they pass
// to vwrite(), which does all the formatting. The sink is looked up anew for each message, so a
// replacement takes effect from the next one.
StderrLogSink& stderrSink() {
    static StderrLogSink sink;
    return sink;
}

// Not owned: a sink must outlive its use here, or be replaced through setLogSink() first. Null
// selects stderr.
LogSink* currentSink = nullptr;

const char* priorityLetter(LogPriority p) {
    switch (p) {
        case LogPriority::Verbose: return "V";
        case LogPriority::Debug: return "D";
        case LogPriority::Info: return "I";
        case LogPriority::Warn: return "W";
        case LogPriority::Error: return "E";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return "?";
}

void vwrite(LogPriority priority, const char* tag, const char* format, va_list args) {
    char stackBuffer[512];
    va_list copy;
    // Formatting uses up a va_list, and a long message is formatted twice, so the first pass works
    // on a copy and leaves args for the second.
    va_copy(copy, args);
    const int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, copy);
    va_end(copy);
    if (needed < 0) return;
    // The count leaves out the terminating zero: 511 characters still fit the 512-byte buffer, 512
    // take the heap path.
    if (static_cast<size_t>(needed) < sizeof stackBuffer) {
        logSink().write(priority, tag, std::string_view(stackBuffer, needed));
        return;
    }
    std::string text(static_cast<size_t>(needed), '\0');
    // The extra byte lets the terminator land on the string's own closing zero; without it the
    // last character would be cut.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    logSink().write(priority, tag, text);
}

}  // namespace

void StderrLogSink::write(LogPriority priority, std::string_view tag, std::string_view text) {
    // Views need not end in a zero, so the lengths are passed as precisions.
    std::fprintf(stderr, "%s/%.*s: %.*s\n", priorityLetter(priority), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(text.size()), text.data());
}

void RecordingLogSink::write(LogPriority priority, std::string_view tag, std::string_view text) {
    // Copies both views, since the text may lie in vwrite()'s stack buffer, which is gone after
    // the call.
    lines_.push_back({priority, std::string(tag), std::string(text)});
}

std::vector<std::string> RecordingLogSink::texts(std::string_view tag) const {
    std::vector<std::string> out;
    for (const Line& line : lines_)
        if (line.tag == tag) out.push_back(line.text);
    return out;
}

// Matches any part of a line's text, whatever its tag or priority.
bool RecordingLogSink::contains(std::string_view text) const {
    for (const Line& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

void setLogSink(LogSink* sink) { currentSink = sink; }

LogSink& logSink() { return currentSink ? *currentSink : stderrSink(); }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vwrite(LogPriority::Debug, kDefaultLogTag, format, args);
    va_end(args);
}

void logWithTag(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vwrite(priority, tag, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vwrite(LogPriority::Error, kEngineLogTag, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vwrite(LogPriority::Warn, kEngineLogTag, format, args);
    va_end(args);
}

}  // namespace eng
