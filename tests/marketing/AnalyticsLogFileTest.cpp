/*
 * Sends events to a log opened on a real file, then reads the file back line by line as JSON to
 * check order and content. The second test expects a failed Result that names the path.
 */
#include "marketing/AnalyticsLogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/TemporaryFolder.h"

namespace vel {
namespace {

std::vector<nlohmann::json> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(AnalyticsLogFileTest, AppendsOneLinePerEventAfterWhatTheFileHeld) {
  test::TemporaryFolder folder;
  const std::string path = folder.File("events.jsonl");
  // The temporary stream closes at the end of this statement, so the earlier line is in the file
  // before Open sees it.
  std::ofstream(path) << R"({"time":1,"name":"Earlier","parameters":{}})" << '\n';
  Result<std::unique_ptr<AnalyticsLogFile>> opened = AnalyticsLogFile::Open(path);
  ASSERT_TRUE(opened.Ok()) << opened.Reason();
  std::unique_ptr<AnalyticsLogFile> log = std::move(opened).Value();
  log->Send(1767225600.25, "Main_Menu", {});
  // A service may send texts that are not UTF-8: the event is kept with the bytes replaced.
  log->Send(1767225601.0, "Crosspromo_Ad_Show", {{"Ad", "https://a.example/x.png"}, {"Url", "bad\xff"}});
  // Destroying the log first keeps anything it still buffers from being missed by the read below.
  log.reset();

  const auto lines = Lines(path);
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("Earlier", lines[0]["name"]);
  EXPECT_EQ(1767225600.25, lines[1]["time"].get<double>());
  EXPECT_EQ("Main_Menu", lines[1]["name"]);
  EXPECT_TRUE(lines[1]["parameters"].is_object() && lines[1]["parameters"].empty());
  EXPECT_EQ("https://a.example/x.png", lines[2]["parameters"]["Ad"]);
  // The lone byte ff comes back as ef bf bd, the UTF-8 form of the replacement character U+FFFD.
  EXPECT_EQ("bad\xef\xbf\xbd", lines[2]["parameters"]["Url"]);
}

TEST(AnalyticsLogFileTest, RefusesWhatIsNotAWritableRegularFile) {
  test::TemporaryFolder folder;
  const std::string fifo = folder.File("fifo");
  // A plain blocking open of a FIFO for writing waits for a reader, so accepting one could hang
  // instead of failing.
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  for (const std::string& path : {folder.path, fifo, folder.File("missing/events.jsonl")}) {
    const Result<std::unique_ptr<AnalyticsLogFile>> refused = AnalyticsLogFile::Open(path);
    EXPECT_FALSE(refused.Ok()) << path;
    EXPECT_NE(std::string::npos, refused.Reason().find(path)) << refused.Reason();
  }
}

}  // namespace
}  // namespace vel
