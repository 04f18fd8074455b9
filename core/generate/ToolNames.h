#pragma once

namespace corvane {

// The tools in the tool folders; POSIX hosts name them without ".exe". The
// preprocessor is found beside windres, since the tool folder is the current
// directory while it runs.
#ifdef _WIN32
inline constexpr char ResourceCompilerTool[] = "windres.exe";
inline constexpr char LinkerTool[] = "ld.exe";
inline constexpr char ArchiveTool[] = "unzip.exe";
inline constexpr char PreprocessorOption[] = "--preprocessor=cpp.exe";
inline constexpr char PreprocessorTool[] = "cpp.exe";
#else
inline constexpr char ResourceCompilerTool[] = "windres";
inline constexpr char LinkerTool[] = "ld";
inline constexpr char ArchiveTool[] = "unzip";
inline constexpr char PreprocessorOption[] = "--preprocessor=./cpp";
inline constexpr char PreprocessorTool[] = "cpp";
#endif

}  // namespace corvane
