/*
 * Hands the program's arguments, as the platform layer gives them, to RunCorvanec and returns its
 * result as the exit status.
 */
#include <string>
#include <vector>

#include "cli/Corvanec.h"
#include "platform/StandardStreams.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments = corvane::platform::ProgramArguments(argc, argv);
    // Points into the strings of `arguments`, which must stay unchanged until RunCorvanec returns.
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    // Ends the array as argv ends; the count passed on leaves it out.
    pointers.push_back(nullptr);
    return corvane::RunCorvanec(static_cast<int>(arguments.size()), pointers.data());
}
