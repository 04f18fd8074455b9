#pragma once

namespace corvane {

// The entry function of corvanec: `corvanec [-v] <project>`. Returns 0 after
// a successful generation, -1 after a usage error or a reported failure.
int RunCorvanec(int argc, const char* const argv[]);

}  // namespace corvane
