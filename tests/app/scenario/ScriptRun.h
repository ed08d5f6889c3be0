#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"

namespace vel::test {

// Runs a script through the real binary, headless, in a fresh data folder, with
// the UTC clock starting on 2026-01-01 so a script sees the same dates each time.
inline ProcessResult RunScript(const std::string& script, const std::vector<std::string>& extraArgs = {},
                               const Environment& environment = {}) {
  TemporaryFolder folder;
  const std::string path = folder.path + "/script.txt";
  std::ofstream(path) << script;
  std::vector<std::string> args{"--headless",          "--script", path,        "--data-dir",
                                folder.path + "/data", "--clock",  "1767225600"};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  return RunGame(args, environment);
}

// Every dumped line of a run, parsed.
inline std::vector<nlohmann::json> Dumps(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}

}  // namespace vel::test
