#pragma once

namespace corvane {

// The tools in the tool folders; POSIX hosts name them without ".exe".
inline constexpr char ResourceCompilerTool[] = "windres";
inline constexpr char LinkerTool[] = "ld";
inline constexpr char ArchiveTool[] = "unzip";

}  // namespace corvane
