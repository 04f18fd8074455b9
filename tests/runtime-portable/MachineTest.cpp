// Which jvm.dll a launcher can load, and what it says of those it cannot.

#include <gtest/gtest.h>

#include "launcher/Machine.h"
#include "tests/runtime-portable/WideText.h"

namespace corvane::runtime {
namespace {

using test::Std;

// An ARM64 build is 64-bit too, but it is not the x64 launcher.
TEST(Machine, OfABuildFollowsItsProcessorNotOnlyItsPointerSize) {
    // The second argument is the pointer size in bytes. It tells 32-bit from 64-bit, but 8 alone
    // would not tell x64 from ARM64, so the flag has to.
    EXPECT_EQ(MachineOfBuild(false, 4), Machine::I386);
    EXPECT_EQ(MachineOfBuild(false, 8), Machine::Amd64);
    EXPECT_EQ(MachineOfBuild(true, 8), Machine::Arm64);
}

// The machine is a plain number so that a row can also hold one the note has no wording for, such
// as 0x01C4 below.
ForeignRuntime Foreign(const wchar_t* jvmDll, const wchar_t* version, unsigned short machine) {
    return ForeignRuntime{jvmDll, version, machine};
}

TEST(Machine, TheNoteNamesTheLauncherAndEachRuntimePassedOver) {
    Vector<ForeignRuntime> foreign;
    // With nothing passed over there is no note at all, not even its opening words.
    EXPECT_EQ(Std(ForeignRuntimeNote(foreign, Machine::Arm64)), L"");
    foreign.Push(Foreign(L"C:\\jdk21\\bin\\server\\jvm.dll", L"21", Machine::Amd64));
    EXPECT_EQ(Std(ForeignRuntimeNote(foreign, Machine::Arm64)),
              L"Skipped Java runtimes of another bitness (this launcher is ARM64): "
              L"C:\\jdk21\\bin\\server\\jvm.dll (64-bit, 21)");

    // Several runtimes share one opening and are joined by "; " in the order they were pushed. An
    // empty version drops out together with its comma, leaving "(32-bit)", and an unfamiliar
    // machine number reads as "other processor".
    Vector<ForeignRuntime> forX64;
    forX64.Push(Foreign(L"D:\\jre\\bin\\client\\jvm.dll", L"", Machine::I386));
    forX64.Push(Foreign(L"E:\\arm\\bin\\server\\jvm.dll", L"17", Machine::Arm64));
    forX64.Push(Foreign(L"F:\\odd\\bin\\server\\jvm.dll", L"11", 0x01C4));
    EXPECT_EQ(Std(ForeignRuntimeNote(forX64, Machine::Amd64)),
              L"Skipped Java runtimes of another bitness (this launcher is 64-bit): "
              L"D:\\jre\\bin\\client\\jvm.dll (32-bit); E:\\arm\\bin\\server\\jvm.dll (ARM64, 17); "
              L"F:\\odd\\bin\\server\\jvm.dll (other processor, 11)");
}

}  // namespace
}  // namespace corvane::runtime
