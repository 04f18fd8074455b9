#pragma once

namespace corvane::runtime {

// A Windows language identifier (LANGID): primary language in the low 10
// bits, sublanguage above.
using LanguageId = unsigned short;

inline constexpr LanguageId UsEnglishLanguage = 0x0409;  // MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)

constexpr LanguageId PrimaryLanguageOf(LanguageId language) { return static_cast<LanguageId>(language & 0x3ff); }

// The language of the message tables that best fits `wanted`, among the
// `count` ones there are: `wanted` itself, else one of its primary language,
// else US English, else any English, else the first. `wanted` when there are
// none.
LanguageId ChooseMessageLanguage(const LanguageId* languages, int count, LanguageId wanted);

}  // namespace corvane::runtime
