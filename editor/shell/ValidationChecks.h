#pragma once

#include <string_view>

namespace corvane::editor {

// Where the validation panel takes the user for a problem of the project's
// checks: tree node `node` and the control named `focus`. A problem without
// a field is resolved by saving the project (Save As), and has no place.
struct ProblemPlace {
    int node;
    const char* focus;
};

// The place of the field a problem names (a project file key); none for an
// empty field.
const ProblemPlace* PlaceOfField(std::string_view field);

}  // namespace corvane::editor
