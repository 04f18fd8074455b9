// Writes the resource script that corvanec would compose for a project, so
// that a benchmark can run the tools on it without corvanec.
//   compose_script <project> <script>
#include <cstdio>
#include <fstream>

#include "core/generate/ResourceScript.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "core/project/ReportError.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compose_script <project> <script>\n");
        return 2;
    }
    try {
        corvane::Project project;
        project.Load(argv[1]);
        corvane::WorkFiles workFiles;  // JAR data, if any, lives only as long as this run
        if (!project.EmbeddedJars.empty()) {
            std::fprintf(stderr, "compose_script: projects with embedded JARs are not supported\n");
            return 2;
        }
        std::ofstream(argv[2], std::ios::binary) << corvane::ComposeResourceScript(project, nullptr, workFiles);
    } catch (const corvane::CppException& error) {
        std::fprintf(stderr, "%s\n", corvane::ErrorText(error).c_str());
        return 1;
    }
    return 0;
}
