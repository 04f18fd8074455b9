#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The expected files are those of a system whose default locale is 1033.
    setenv("LC_ALL", "C", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
