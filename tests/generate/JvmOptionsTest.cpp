#include <gtest/gtest.h>

#include "core/generate/JvmOptions.h"
#include "tests/support/CaseName.h"

namespace corvane {
namespace {

struct Case {
    const char* input;
    const char* output;
};

class TranslateJvmOptions : public ::testing::TestWithParam<Case> {};

TEST_P(TranslateJvmOptions, RewritesOldOptions) {
    EXPECT_EQ(corvane::TranslateJvmOptions(GetParam().input), GetParam().output) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateJvmOptions,
    ::testing::Values(
        Case{"", ""}, Case{"-ms64m -mx512m -verbosegc", "-Xms64m -Xmx512m -verbose:gc"},
        Case{"-t -tm -debug -noclassgc", "-Xt -Xtm -Xdebug -Xnoclassgc"},
        Case{"-Xfuture -verify -verifyremote -noverify", "-Xverify:all -Xverify:all -Xverify:remote -Xverify:none"},
        Case{"-prof", "-Xrunhprof:cpu=old,file=java.prof"}, Case{"-prof:x.txt", "-Xrunhprof:cpu=old,file=:x.txt"},
        Case{"-profile", "-Xrunhprof:cpu=old,file=ile"}, Case{"-ms -ss -mx", ""},
        Case{"-ss512k -oss256k -oss", "-Xss512k -Xoss256k"}, Case{"-Xss1m -Xmx1g", "-Xss1m -Xmx1g"},
        Case{"-VERBOSEGC", "-VERBOSEGC"}, Case{" \t -verbosegc \t ", "-verbose:gc"},
        // A quoted token that needs its quotes to stay one option keeps them,
        // written by the command-line rules the launcher splits with.
        Case{"\"-Dname=a b\" -t", "\"-Dname=a b\" -Xt"}, Case{"\"-Dp=C:\\my dir\\\"", "\"-Dp=C:\\my dir\\\\\""},
        Case{"\"-prof:my file.txt\"", "\"-Xrunhprof:cpu=old,file=:my file.txt\""},
        Case{"\"-verbosegc\" \"-Dx=C:\\dir\\\"", "-verbose:gc -Dx=C:\\dir\\"},
        // Quotes inside a token stay, with the blanks between them as written.
        Case{"-Dx=\"a b\"", "-Dx=\"a b\""}, Case{"-a \"\" -b", "-a  -b"},
        Case{"-Dx=\"a b  c\" -t", "-Dx=\"a b  c\" -Xt"}, Case{"-Dx=\"a\tb\"", "-Dx=\"a\tb\""},
        Case{"-Dp=\"C:\\My  Files\\x\"", "-Dp=\"C:\\My  Files\\x\""}, Case{"-Dx=\"a  b", "-Dx=\"a  b"},
        Case{"-Dq=\"say \\\"hi  there\\\"\"", "-Dq=\"say \\\"hi  there\\\"\""},
        // ...but an escaped quote opens no quoted part.
        Case{"-Dx=\\\"a  b\\\"", "-Dx=\\\"a b\\\""}, Case{"\"say \"\"hi\"\"\"", "\"say \\\"hi\\\"\""},
        Case{"\"a\"b", "a b"},
        // Without a closing quote the token loses its last character.
        Case{"-t \"-Dopen", "-Xt -Dope"},
        // ...a whole character, however many bytes its UTF-8 takes.
        Case{"\"-Dcaf\xC3\xA9", "-Dcaf"}, Case{"\"-D\xF0\x9F\x98\x80", "-D"},
        Case{"-D\xC3\xA9=1 -t", "-D\xC3\xA9=1 -Xt"}),
    [](const ::testing::TestParamInfo<Case>& info) { return test::CaseName(info.index, info.param.input); });

}  // namespace
}  // namespace corvane
