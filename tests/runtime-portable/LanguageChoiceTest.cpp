// Which message table a launcher shows, among the languages it carries.

#include <gtest/gtest.h>

#include <vector>

#include "launcher/LanguageChoice.h"
#include "tests/support/CaseName.h"

namespace corvane::runtime {
namespace {

// Gives ChooseMessageLanguage a list of carried languages and a wanted one, and checks which it
// picks. The rows step down its order of preference: the exact language, one with the same primary
// language, US English, any English, the first carried, and with nothing carried the wanted one
// itself. The ids are Windows language ids, whose low ten bits name the primary language; the last
// test checks that split.
constexpr LanguageId German = 0x0407, SwissGerman = 0x0807, AustrianGerman = 0x0c07;
constexpr LanguageId UsEnglish = 0x0409, BritishEnglish = 0x0809;
constexpr LanguageId French = 0x040c, Italian = 0x0410, Japanese = 0x0411;

struct ChoiceCase {
    const char* what;
    std::vector<LanguageId> carried;
    LanguageId wanted;
    LanguageId chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.what; }

class ChooseMessageLanguageTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseMessageLanguageTest, TakesTheBestFit) {
    const ChoiceCase& c = GetParam();
    // For the row without languages the count is 0 and data() may be null, so the list must not be
    // read then.
    EXPECT_EQ(ChooseMessageLanguage(c.carried.data(), static_cast<int>(c.carried.size()), c.wanted), c.chosen);
}

// Position matters only among equals: German wins although SwissGerman stands before it, and
// UsEnglish wins over the earlier BritishEnglish.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseMessageLanguageTest,
    ::testing::Values(ChoiceCase{"the user's own", {French, German, UsEnglish}, German, German},
                      ChoiceCase{"exact before an earlier relative", {SwissGerman, German}, German, German},
                      ChoiceCase{"same primary language", {French, AustrianGerman, UsEnglish}, German, AustrianGerman},
                      ChoiceCase{"US English next", {French, BritishEnglish, UsEnglish}, Japanese, UsEnglish},
                      ChoiceCase{"then any English", {French, BritishEnglish}, Japanese, BritishEnglish},
                      ChoiceCase{"then the first", {Italian, French}, Japanese, Italian},
                      ChoiceCase{"only one", {French}, German, French},
                      ChoiceCase{"none: the wanted one", {}, Japanese, Japanese}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) {
        return corvane::test::CaseName(info.index, info.param.what);
    });

TEST(PrimaryLanguageTest, IsTheLowTenBits) {
    // 0x0c07 and 0x0407 differ only above the low ten bits; masked with 0x3ff both give 0x07.
    EXPECT_EQ(PrimaryLanguageOf(AustrianGerman), PrimaryLanguageOf(German));
    EXPECT_EQ(PrimaryLanguageOf(BritishEnglish), 0x09);
    EXPECT_NE(PrimaryLanguageOf(French), PrimaryLanguageOf(Italian));
}

}  // namespace
}  // namespace corvane::runtime
