#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::platform {

// LCID of the process locale (LC_ALL, LC_MESSAGES, LANG); 1033 for "C"/"POSIX".
std::uint32_t SystemDefaultLcid();

// Default Windows ANSI code page of the LCID's language; 0 for Unicode-only languages.
int DefaultAnsiCodePage(std::uint32_t lcid);

struct LocaleDescription {
    std::uint32_t lcid;
    std::string language;  // English, e.g. "German"
    std::string country;   // English, e.g. "Austria"; may be empty
};

// Every locale that has an LCID, in no particular order.
std::vector<LocaleDescription> KnownLocales();

// English names of one LCID; empty names when the LCID is unknown.
LocaleDescription DescribeLocale(std::uint32_t lcid);

}  // namespace corvane::platform
