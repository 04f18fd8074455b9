/*
 * Pins the mapping between a Java search place and its digit in both directions, and a new
 * project's default search order, which names each place once in ascending order.
 */
#include "contract/LauncherContract.h"

#include <gtest/gtest.h>

#include <string>

#include "core/project/Project.h"

namespace corvane {
namespace {

namespace place = contract::JavaPlace;

TEST(JavaPlaceDigits, NameThePlacesZeroToFiveOnly) {
    for (int n = 0; n < place::Count; ++n) {
        const auto p = static_cast<place::type>(n);
        EXPECT_EQ(place::OfDigit(place::DigitOf(p)), n);
        EXPECT_EQ(place::OfDigit(static_cast<char16_t>(place::DigitOf(p))), n);
        EXPECT_EQ(place::OfDigit(static_cast<wchar_t>(place::DigitOf(p))), n);
    }
    // Where char is signed, \x80 is negative, and it must still give -1.
    for (char c : std::string("6789/ aA\x80")) EXPECT_EQ(place::OfDigit(c), -1) << static_cast<int>(c);
    EXPECT_EQ(place::OfDigit(char16_t{0x0660}), -1);  // an Arabic-Indic zero is no digit here
}

TEST(JavaPlaceDigits, TheDefaultOrderIsEveryPlaceOnceInOrder) {
    std::string every;
    for (int n = 0; n < place::Count; ++n) every += place::DigitOf(static_cast<place::type>(n));
    EXPECT_EQ(Project().JvmSearchOrder, every);
}

}  // namespace
}  // namespace corvane
