/*
 * Builds a display name from the platform's locale description, and gives no partial name, with or
 * without the number, when language or country is empty.
 */
#include "editor/pages/LanguageName.h"

#include "platform/Locale.h"

namespace corvane::editor {

std::string LanguageName(std::uint32_t lcid, bool withNumber) {
    const platform::LocaleDescription locale = platform::DescribeLocale(lcid);
    if (locale.language.empty() || locale.country.empty()) return {};
    std::string name = locale.language + " (" + locale.country + ")";
    if (withNumber) name += " - " + std::to_string(lcid);
    return name;
}

}  // namespace corvane::editor
