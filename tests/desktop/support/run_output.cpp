/*
 * Parses the files a run left into JsonValue trees and finds nodes in them by image; the lookups
 * point into the dump they are given, so it must outlive their results.
 */
#include "support/run_output.hpp"

#include <stdexcept>

#include "support/run_program.hpp"

namespace desktop::testing {

JsonValue readJsonFile(const std::string& path) { return parseJson(readFile(path)); }

std::vector<JsonValue> readJsonLines(const std::string& path) {
    std::vector<JsonValue> values;
    // A blank line throws, since it holds no value; an empty or unreadable file gives an empty
    // list.
    for (const std::string& line : readLines(path)) values.push_back(parseJson(line));
    return values;
}

const JsonValue* findNodeWithImage(const JsonValue& dump, const std::string& image) {
    for (const JsonValue& node : dump["nodes"].array())
        if (!node["image"].isNull() && node["image"].string() == image) return &node;
    return nullptr;
}

const JsonValue& nodeWithImage(const JsonValue& dump, const std::string& image) {
    if (const JsonValue* node = findNodeWithImage(dump, image)) return *node;
    throw std::runtime_error("no node shows " + image);
}

}  // namespace desktop::testing
