#pragma once

#include <span>

namespace corvane::editor {

struct EditedValues;

// One check of the validation panel: when `fails` holds for the values the
// pages show, the panel reports `message` under `code` and a double-click on
// it selects tree node `node` and focuses the control named `focus`. A check
// without a control is resolved by saving the project (Save As).
struct ValidationCheck {
    int code;
    const char* message;
    int node;
    const char* focus;
    bool (*fails)(const EditedValues& values);
};

// The checks in the order they run; the first that fails is the one reported.
std::span<const ValidationCheck> ValidationChecks();

// The first check that fails; none when the project passes every check.
const ValidationCheck* FirstFailedCheck(const EditedValues& values);

}  // namespace corvane::editor
