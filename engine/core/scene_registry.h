#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class SceneObject;

// The build: scene name <-> build index <-> the function that builds the scene's objects. Each
// game fills one in its RegisterScenes; the program calls those in a fixed order.
class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  struct Entry {
    std::string name;
    int buildIndex;
    Builder build;
    std::string game;  // whose scene it is (SetGame before the registrations)
  };

  // Returns false (and registers nothing) when the name or the index is already taken.
  bool Register(std::string name, int buildIndex, Builder build);
  // The game that the following registrations belong to (e.g. "launcher"), for listings.
  void SetGame(std::string game) { game_ = std::move(game); }
  const Entry* Find(std::string_view name) const;
  const Entry* Find(int buildIndex) const;
  int count() const { return static_cast<int>(byIndex_.size()); }
  std::vector<const Entry*> All() const;  // by build index
  // Object templates of the build's resources, loaded by name (Resources::Load): the builder
  // makes the template's objects under `parent` (an inactive holder, so nothing in it wakes)
  // and returns the template's root. Returns false (and registers nothing) for a name taken.
  using TemplateBuilder = std::function<SceneObject*(SceneObject* parent)>;
  bool RegisterTemplate(std::string name, TemplateBuilder build);
  const TemplateBuilder* FindTemplate(std::string_view name) const;

  // Registration clashes seen so far (reported by the engine's log at start).
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::map<int, Entry> byIndex_;
  std::map<std::string, int, std::less<>> byName_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::vector<std::string> problems_;
  std::string game_;
};

}  // namespace gb
