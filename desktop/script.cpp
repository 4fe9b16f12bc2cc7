// Parses script lines into commands, with a clear message for a bad line.
#include "script.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace desktop {
namespace {

constexpr double kMaxSeconds = 3600;
constexpr int kMaxTouchId = 255;

enum class Shape {
    Point,            // X Y
    PointWithId,      // X Y [ID]
    TwoPointsTime,    // X1 Y1 X2 Y2 SECONDS
    Time,             // SECONDS
    Bare,             // nothing
    PngFile,          // FILE.png
    AnyFile,          // FILE
};

struct VerbSpec {
    std::string_view name;
    Verb verb;
    Shape shape;
    std::string_view usage;
};

constexpr VerbSpec kVerbs[] = {
    {"tap", Verb::Tap, Shape::Point, "tap X Y"},
    {"down", Verb::Down, Shape::PointWithId, "down X Y [ID]"},
    {"move", Verb::Move, Shape::PointWithId, "move X Y [ID]"},
    {"up", Verb::Up, Shape::PointWithId, "up X Y [ID]"},
    {"drag", Verb::Drag, Shape::TwoPointsTime, "drag X1 Y1 X2 Y2 SECONDS"},
    {"wait", Verb::Wait, Shape::Time, "wait SECONDS"},
    {"background", Verb::Background, Shape::Bare, "background"},
    {"foreground", Verb::Foreground, Shape::Bare, "foreground"},
    {"screenshot", Verb::Screenshot, Shape::PngFile, "screenshot FILE.png"},
    {"dump", Verb::Dump, Shape::AnyFile, "dump FILE.json"},
};

struct LineError {
    std::string what;
};

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

double number(const std::string& word, const VerbSpec& spec) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        throw LineError{"'" + word + "' is not a number (" + std::string(spec.usage) + ")"};
    return value;
}

eng::Vec2 point(const std::string& x, const std::string& y, const VerbSpec& spec, eng::Size frame) {
    const double px = number(x, spec), py = number(y, spec);
    if (px < 0 || py < 0 || px > frame.width || py > frame.height) {
        std::ostringstream message;
        message << "point (" << x << ", " << y << ") lies outside the " << frame.width << "x" << frame.height
                << " frame";
        throw LineError{message.str()};
    }
    return {static_cast<float>(px), static_cast<float>(py)};
}

double seconds(const std::string& word, const VerbSpec& spec) {
    const double value = number(word, spec);
    if (value < 0 || value > kMaxSeconds)
        throw LineError{"SECONDS must lie between 0 and 3600, not " + word};
    return value;
}

int touchId(const std::string& word, const VerbSpec& spec) {
    const double value = number(word, spec);
    if (value != std::floor(value) || value < 0 || value > kMaxTouchId)
        throw LineError{"ID must be a whole number from 0 to 255, not " + word};
    return static_cast<int>(value);
}

void expectCount(const std::vector<std::string>& args, std::size_t low, std::size_t high, const VerbSpec& spec) {
    if (args.size() < low || args.size() > high) throw LineError{"expected " + std::string(spec.usage)};
}

bool endsWithPng(const std::string& file) {
    if (file.size() <= 4) return false;
    std::string ext = file.substr(file.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

Command parseLine(const std::string& line, int number, eng::Size frame) {
    const auto space = line.find_first_of(" \t");
    const std::string name = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : trim(std::string_view(line).substr(space));
    const VerbSpec* spec = nullptr;
    for (const VerbSpec& candidate : kVerbs)
        if (candidate.name == name) spec = &candidate;
    if (!spec) throw LineError{"unknown command '" + name + "'"};

    Command command{spec->verb, number, {}, {}, 0, 0, {}};
    const std::vector<std::string> args = words(rest);
    switch (spec->shape) {
        case Shape::Point:
            expectCount(args, 2, 2, *spec);
            command.from = point(args[0], args[1], *spec, frame);
            break;
        case Shape::PointWithId:
            expectCount(args, 2, 3, *spec);
            command.from = point(args[0], args[1], *spec, frame);
            if (args.size() == 3) command.touchId = touchId(args[2], *spec);
            break;
        case Shape::TwoPointsTime:
            expectCount(args, 5, 5, *spec);
            command.from = point(args[0], args[1], *spec, frame);
            command.to = point(args[2], args[3], *spec, frame);
            command.seconds = seconds(args[4], *spec);
            break;
        case Shape::Time:
            expectCount(args, 1, 1, *spec);
            command.seconds = seconds(args[0], *spec);
            break;
        case Shape::Bare:
            expectCount(args, 0, 0, *spec);
            break;
        case Shape::PngFile:
            if (!endsWithPng(rest)) throw LineError{"expected " + std::string(spec->usage)};
            command.file = rest;
            break;
        case Shape::AnyFile:
            if (rest.empty()) throw LineError{"expected " + std::string(spec->usage)};
            command.file = rest;
            break;
    }
    return command;
}

}  // namespace

std::variant<std::vector<Command>, std::string> parseScript(const std::string& text, const std::string& fileName,
                                                           eng::Size frameSize) {
    std::vector<Command> commands;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        try {
            commands.push_back(parseLine(line, number, frameSize));
        } catch (const LineError& error) {
            return fileName + ":" + std::to_string(number) + ": " + error.what;
        }
    }
    return commands;
}

std::variant<std::vector<Command>, std::string> loadScript(const std::string& fileName, eng::Size frameSize) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return "cannot read script '" + fileName + "': " + std::strerror(errno);
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), fileName, frameSize);
}

}  // namespace desktop
