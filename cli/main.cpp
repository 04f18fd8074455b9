#include "cli/Corvanec.h"

int main(int argc, char* argv[]) { return corvane::RunCorvanec(argc, argv); }
