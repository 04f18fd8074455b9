// cpp: the resource compiler's preprocessor in the tool folders. windres
// starts it as "<preprocessor> [-I<dir>]... <script>" and reads the
// preprocessed script from its standard output; a non-zero exit fails the
// compilation. With "-o <file>" the result goes to that file instead; with
// "--numeric-types" it is made fit for llvm-windres, which starts no
// preprocessor of ours.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rcpp/CommandLine.h"
#include "tools/rcpp/NumericTypes.h"
#include "tools/rcpp/Preprocessor.h"

namespace {

using namespace corvane::rcpp;

std::string ReadAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Throws std::runtime_error when the script cannot be read.
std::string ReadScript(const std::string& input) {
    if (input == "-") {
        std::string text = ReadAll(std::cin);
        if (std::cin.bad()) throw std::runtime_error("cannot read standard input");
        return text;
    }
    std::ifstream file(input, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + input);
    std::string text = ReadAll(file);
    if (file.bad()) throw std::runtime_error("cannot read " + input);
    return text;
}

// Throws std::runtime_error when the result cannot be written.
void WriteResult(const std::string& output, const std::string& text) {
    if (output == "-") {
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
        std::cout.flush();
        if (!std::cout) throw std::runtime_error("cannot write to standard output");
        return;
    }
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + output);
}

int Fail(const std::string& message) {
    std::cerr << "cpp: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    CommandLine line;
    try {
        line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        return Fail(std::string(error.what()) + "\n" + Usage);
    }
    if (line.help) {
        std::cout << Usage << "\nPasses a resource script without directives or macros to standard output or FILE.\n";
        return 0;
    }
    try {
        const std::string passed = Preprocess(ReadScript(line.input));
        WriteResult(line.output, line.numericTypes ? WithNumericResourceTypes(passed) : passed);
        return 0;
    } catch (const PreprocessError& error) {
        const std::string name = line.input == "-" ? "<stdin>" : line.input;
        return Fail(name + ":" + std::to_string(error.Line()) + ": " + error.what());
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }
}
