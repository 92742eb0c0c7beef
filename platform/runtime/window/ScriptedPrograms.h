#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kantova::runtime {

/// The programs a scripted user lets really run. A scripted user records
/// every launch in its transcript and, as a rule, runs nothing; the programs
/// named here (as the launch asks for them, without regard to case) run for
/// real through the runtime's Launcher, whose answer the window gets, and
/// are still recorded. Process-wide; empty (the start) runs none. Tests name
/// the stand-ins of outside programs here.
void setScriptedPrograms(std::vector<std::string> names);

/// Whether a scripted user runs `program` for real.
bool scriptedProgramRuns(std::string_view program);

}  // namespace kantova::runtime
