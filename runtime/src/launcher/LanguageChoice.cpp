#include "launcher/LanguageChoice.h"

namespace corvane::runtime {

LanguageId ChooseMessageLanguage(const LanguageId* languages, int count, LanguageId wanted) {
    if (count == 0) return wanted;
    // The user's language, then English as the one most users can read.
    const LanguageId preferred[] = {wanted, UsEnglishLanguage};
    for (LanguageId exact : preferred) {
        for (int i = 0; i < count; ++i)
            if (languages[i] == exact) return languages[i];
        for (int i = 0; i < count; ++i)
            if (PrimaryLanguageOf(languages[i]) == PrimaryLanguageOf(exact)) return languages[i];
    }
    return languages[0];
}

}  // namespace corvane::runtime
