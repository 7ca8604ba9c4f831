/*
 * Checks that registering the games' scenes raises no problems and gives the indices and names
 * tabled in docs/scenes.md. That path is relative, so the test has to run from the folder that
 * holds docs.
 */
#include "app/scene_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace gb::app {
namespace {

// The rows of the first table of docs/scenes.md: build index -> scene name.
std::map<int, std::string> DocumentedBuild() {
  std::ifstream in("docs/scenes.md");
  std::map<int, std::string> rows;
  const std::regex row(R"re(^\| (\d+) \| "([^"]+)" \|)re");
  bool inBuild = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) {
      // The next level-two heading ends the section, so later tables add no rows.
      if (inBuild) break;
      inBuild = line == "## The shipped build";
      continue;
    }
    std::smatch m;
    if (inBuild && std::regex_search(line, m, row)) rows[std::stoi(m[1])] = m[2];
  }
  return rows;
}

TEST(SceneList, TheShippedBuildHasNoClashAndMatchesTheDocs) {
  SceneRegistry scenes;
  RegisterGameScenes(scenes);
  // The message is evaluated only on failure, when front() exists.
  EXPECT_TRUE(scenes.problems().empty()) << scenes.problems().front();
  std::map<int, std::string> built;
  for (const SceneRegistry::Entry* e : scenes.All()) built[e->buildIndex] = e->name;
  std::map<int, std::string> documented = DocumentedBuild();
  // A document that cannot be opened also ends here.
  ASSERT_FALSE(documented.empty()) << "docs/scenes.md has no table under \"## The shipped build\"";
  EXPECT_EQ(built, documented);
}

}  // namespace
}  // namespace gb::app
