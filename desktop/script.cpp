// Parses script lines into commands, with a clear message for a bad line.
#include "script.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace desktop {
namespace {

// Turns script text into a list of commands, or into one message that names the file and line.
// parseScript strips comments and blanks from a line, parseLine finds its verb in kVerbs and reads
// the arguments by that row's shape, and place puts the command in the list or in the open
// together block. The helpers throw LineError on bad input; parseScript catches it and stops at
// the first. The same table supplies the usage text in error messages and the lines of
// scriptReference.
constexpr double kMaxSeconds = 3600;
constexpr int kMaxTouchId = 255;

// Tells parseLine how many arguments to expect and which fields of the command they fill. A new
// shape needs its own case in the switch there.
enum class Shape {
    Point,            // X Y
    PointWithId,      // X Y [ID]
    TwoPointsTime,    // X1 Y1 X2 Y2 SECONDS
    Time,             // SECONDS
    Bare,             // nothing
    PngFile,          // FILE.png
    AnyFile,          // FILE
};

struct VerbRow {
    std::string_view name;
    Verb verb;
    Shape shape;
    std::string_view usage;
    std::string_view help;
    bool fingerLine;        // may stand in a together block
};

// One row per verb drives parsing, error messages and the printed reference, so a new verb of an
// existing shape is accepted and documented by adding a row.
constexpr VerbRow kVerbs[] = {
    {"tap", Verb::Tap, Shape::Point, "tap X Y", "finger 0 down, a frame, up, a frame", false},
    {"down", Verb::Down, Shape::PointWithId, "down X Y [ID]", "the finger goes down, then a frame", true},
    {"move", Verb::Move, Shape::PointWithId, "move X Y [ID]", "the finger, which is down, moves; then a frame", true},
    {"up", Verb::Up, Shape::PointWithId, "up X Y [ID]", "the finger, which is down, lifts; then a frame", true},
    {"cancel", Verb::Cancel, Shape::PointWithId, "cancel X Y [ID]",
     "the finger, which is down, is cancelled; then a frame", true},
    {"drag", Verb::Drag, Shape::TwoPointsTime, "drag X1 Y1 X2 Y2 SECONDS",
     "finger 0 down, a move each frame for SECONDS, up; a frame after each", false},
    {"wait", Verb::Wait, Shape::Time, "wait SECONDS", "frames for SECONDS, rounded to whole frames", false},
    {"together", Verb::Together, Shape::Bare, "together",
     "the down, move, up and cancel lines up to end arrive in one frame, in line order", false},
    {"end", Verb::End, Shape::Bare, "end", "closes together", false},
    {"background", Verb::Background, Shape::Bare, "background",
     "the app leaves the screen: fingers down are cancelled, later touches dropped", false},
    {"foreground", Verb::Foreground, Shape::Bare, "foreground", "the app comes back", false},
    {"screenshot", Verb::Screenshot, Shape::PngFile, "screenshot FILE.png", "the frame as last drawn, as a PNG", false},
    {"dump", Verb::Dump, Shape::AnyFile, "dump FILE.json", "the scene's nodes and the program state, as JSON",
     false},
};

const VerbRow& rowOf(Verb verb) {
    for (const VerbRow& row : kVerbs)
        if (row.verb == verb) return row;
    // Reached only for a verb without a row; the reference returned has to refer to something.
    return kVerbs[0];
}

// Holds just the reason; parseScript adds the file name and line number when it catches it.
struct LineError {
    std::string what;
};

std::string trim(std::string_view text) {
    // '\r' is in the set because loadScript reads in binary mode, which leaves it at the end of
    // lines from a CRLF file.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// A '#' that starts a word starts a comment to the end of the line; one
// inside a word ("shot#1.png") is part of it.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

double number(const std::string& word, const VerbRow& row) {
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The whole word must be used up: "abc" stops at its start and "12px" stops at 'p', so both
    // fail. isfinite turns away "inf" and "nan", which strtod accepts.
    if (end == word.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        throw LineError{"'" + word + "' is not a number (" + std::string(row.usage) + ")"};
    return value;
}

eng::Vec2 point(const std::string& x, const std::string& y, const VerbRow& row, eng::Size frame) {
    const double px = number(x, row), py = number(y, row);
    // The far edges count as inside: in a frame 768 wide, x = 768 passes and 768.5 does not. The
    // test is done in double, before the values are narrowed to float.
    if (px < 0 || py < 0 || px > frame.width || py > frame.height) {
        std::ostringstream message;
        message << "point (" << x << ", " << y << ") lies outside the " << frame.width << "x" << frame.height
                << " frame";
        throw LineError{message.str()};
    }
    return {static_cast<float>(px), static_cast<float>(py)};
}

double seconds(const std::string& word, const VerbRow& row) {
    const double value = number(word, row);
    if (value < 0 || value > kMaxSeconds)
        throw LineError{"SECONDS must lie between 0 and 3600, not " + word};
    return value;
}

int touchId(const std::string& word, const VerbRow& row) {
    const double value = number(word, row);
    // The value is checked as a double, so "1.5" is refused while "3.0" passes as 3. After the
    // range check the cast to int is exact.
    if (value != std::floor(value) || value < 0 || value > kMaxTouchId)
        throw LineError{"ID must be a whole number from 0 to 255, not " + word};
    return static_cast<int>(value);
}

void expectCount(const std::vector<std::string>& args, std::size_t low, std::size_t high, const VerbRow& row) {
    if (args.size() < low || args.size() > high) throw LineError{"expected " + std::string(row.usage)};
}

bool endsWithPng(const std::string& file) {
    // A bare ".png" has no name before the extension and is refused.
    if (file.size() <= 4) return false;
    std::string ext = file.substr(file.size() - 4);
    // tolower is undefined for negative values other than EOF, and char may be signed, hence the
    // cast to unsigned char.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

Command parseLine(const std::string& line, int number, eng::Size frame) {
    const auto space = line.find_first_of(" \t");
    const std::string name = line.substr(0, space);
    // The rest is kept whole as well as split into words, since file names may hold spaces: "dump
    // my scene.json" gives the file "my scene.json".
    const std::string rest = space == std::string::npos ? "" : trim(std::string_view(line).substr(space));
    const VerbRow* row = nullptr;
    for (const VerbRow& candidate : kVerbs)
        if (candidate.name == name) row = &candidate;
    if (!row) throw LineError{"unknown command '" + name + "'"};

    // Arguments that the shape lacks, or that the line leaves out, keep these defaults; so a
    // finger without an ID is touch 0.
    Command command{row->verb, number, {}, {}, 0, 0, {}, {}};
    const std::vector<std::string> args = words(rest);
    switch (row->shape) {
        case Shape::Point:
            expectCount(args, 2, 2, *row);
            command.from = point(args[0], args[1], *row, frame);
            break;
        case Shape::PointWithId:
            expectCount(args, 2, 3, *row);
            command.from = point(args[0], args[1], *row, frame);
            if (args.size() == 3) command.touchId = touchId(args[2], *row);
            break;
        case Shape::TwoPointsTime:
            expectCount(args, 5, 5, *row);
            command.from = point(args[0], args[1], *row, frame);
            command.to = point(args[2], args[3], *row, frame);
            command.seconds = seconds(args[4], *row);
            break;
        case Shape::Time:
            expectCount(args, 1, 1, *row);
            command.seconds = seconds(args[0], *row);
            break;
        case Shape::Bare:
            expectCount(args, 0, 0, *row);
            break;
        case Shape::PngFile:
            if (!endsWithPng(rest)) throw LineError{"expected " + std::string(row->usage)};
            command.file = rest;
            break;
        case Shape::AnyFile:
            if (rest.empty()) throw LineError{"expected " + std::string(row->usage)};
            command.file = rest;
            break;
    }
    return command;
}

// Where a parsed line goes: into the list, or into the together block still
// open, which joins the list at its end.
void place(Command command, std::vector<Command>& commands, std::optional<Command>& openBlock) {
    // No block is open: together starts one and is held back from the list, and other verbs go
    // straight in.
    if (!openBlock) {
        if (command.verb == Verb::End) throw LineError{"end without together"};
        if (command.verb == Verb::Together)
            openBlock = std::move(command);
        else
            commands.push_back(std::move(command));
        return;
    }
    if (command.verb == Verb::Together)
        throw LineError{"together blocks do not nest (the one at line " + std::to_string(openBlock->line) +
                        " is still open)"};
    if (command.verb == Verb::End) {
        if (openBlock->touches.empty()) throw LineError{"end closes a together that holds no lines"};
        // The block joins the list as a single command that carries its lines in touches, so a
        // together of three lines adds one entry. reset is needed because a moved-from optional
        // still counts as holding a value.
        commands.push_back(std::move(*openBlock));
        openBlock.reset();
        return;
    }
    // Checked after together and end, which have their own messages; without this a wait or a drag
    // could end up among the touches of a single frame.
    if (!rowOf(command.verb).fingerLine)
        throw LineError{std::string(verbName(command.verb)) +
                        " cannot stand in a together block, which takes only down, move, up and cancel"};
    openBlock->touches.push_back(std::move(command));
}

}  // namespace

std::string_view verbName(Verb verb) { return rowOf(verb).name; }

std::string scriptReference() {
    std::size_t width = 0;
    for (const VerbRow& row : kVerbs) width = std::max(width, row.usage.size());
    std::string out =
        "script lines, one a line; a '#' at a line's start or after a space or tab starts a comment to its end;\n"
        "X Y are frame pixels from the top-left corner, y down; ID is a finger from 0 to 255 (0 when left out):\n";
    for (const VerbRow& row : kVerbs)
        out += "  " + std::string(row.usage) + std::string(width + 2 - row.usage.size(), ' ') +
               std::string(row.help) + "\n";
    return out;
}

std::variant<std::vector<Command>, std::string> parseScript(const std::string& text, const std::string& fileName,
                                                           eng::Size frameSize) {
    const auto at = [&](int line, const std::string& what) { return fileName + ":" + std::to_string(line) + ": " + what; };
    std::vector<Command> commands;
    std::optional<Command> openBlock;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        const std::string line = trim(withoutComment(raw));
        if (line.empty()) continue;
        try {
            place(parseLine(line, number, frameSize), commands, openBlock);
        } catch (const LineError& error) {
            return at(number, error.what);
        }
    }
    // Reported at the line of the together itself, since the end of the text would not show which
    // block was left open.
    if (openBlock) return at(openBlock->line, "together is not closed by end");
    return commands;
}

std::variant<std::vector<Command>, std::string> loadScript(const std::string& fileName, eng::Size frameSize) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return "cannot read script '" + fileName + "': " + std::strerror(errno);
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit on text, but str() still returns "",
    // which parses to an empty list and not an error.
    text << in.rdbuf();
    return parseScript(text.str(), fileName, frameSize);
}

}  // namespace desktop
