#pragma once

namespace corvane {

// The entry function of corvanec: `corvanec [options] <project>`, or
// `corvanec --help` / `--version`. Returns 0 after a successful generation or
// an information switch, -1 after a usage error or a reported failure.
int RunCorvanec(int argc, const char* const argv[]);

}  // namespace corvane
