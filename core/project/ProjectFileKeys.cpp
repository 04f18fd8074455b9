/*
 * Builds numbered names: locale 1033 gives section "MSGS1033", message 3 gives key "MSG3".
 */
#include "core/project/ProjectFileKeys.h"

namespace corvane {

std::string MessageSectionName(int setLang) { return std::string(MessageSectionPrefix) + std::to_string(setLang); }

std::string MessageKey(int number) { return "MSG" + std::to_string(number); }

}  // namespace corvane
