/*
 * Checks the rewriting of the MESSAGETABLE resource type to 11, its number in the Windows resource
 * format, while the rest of the script keeps its bytes.
 */
#include <gtest/gtest.h>

#include "tools/rcpp/NumericTypes.h"

namespace corvane::rcpp {
namespace {

// The word is replaced in any letter case when it follows an unquoted resource name: "7
// messageTable" becomes "7 11". Alone on a line, inside quotes or as part of a longer word it
// stays.
TEST(RcppNumericTypes, WritesTheMessageTableTypeAsItsNumber) {
    const struct {
        const char* script;
        const char* expected;
    } cases[] = {
        {"1 MESSAGETABLE \"C:\\\\res\\\\messages.bin\"\r\n", "1 11 \"C:\\\\res\\\\messages.bin\"\r\n"},
        {"LANGUAGE 0,0\n  7\tmessageTable \"m.bin\"\n1 ICON \"i.ico\"",
         "LANGUAGE 0,0\n  7\t11 \"m.bin\"\n1 ICON \"i.ico\""},
        {"1 MESSAGETABLE", "1 11"},
        // Texts and other words stay as they are.
        {"1017 \"MESSAGETABLE\"\r\n", "1017 \"MESSAGETABLE\"\r\n"},
        {"1 RCDATA \"MESSAGETABLE\"\n", "1 RCDATA \"MESSAGETABLE\"\n"},
        {"\"MESSAGETABLE\" MESSAGETABLE\n", "\"MESSAGETABLE\" MESSAGETABLE\n"},
        {"1 MESSAGETABLES \"m.bin\"\n", "1 MESSAGETABLES \"m.bin\"\n"},
        {"MESSAGETABLE\n", "MESSAGETABLE\n"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WithNumericResourceTypes(c.script), c.expected) << c.script;
}

}  // namespace
}  // namespace corvane::rcpp
