// Reading what a run of the runner left: its dumps and its events file.
#pragma once

#include <string>
#include <vector>

#include "support/json_reader.hpp"

namespace desktop::testing {

// A file holding one JSON value, such as a dump.
JsonValue readJsonFile(const std::string& path);
// A file of one JSON value a line, such as an events file.
std::vector<JsonValue> readJsonLines(const std::string& path);

// The first node of a dump showing `image`, or null when none does.
const JsonValue* findNodeWithImage(const JsonValue& dump, const std::string& image);
// The same, for a node the test needs: throws when none shows `image`.
const JsonValue& nodeWithImage(const JsonValue& dump, const std::string& image);

}  // namespace desktop::testing
