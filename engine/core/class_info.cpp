/*
 * Holds each class's tables of named methods and fields, and a process-wide registry of classes by
 * name. Look-ups start at the class and climb the base links, so an own entry hides a base's entry
 * of the same name. The registry keeps plain pointers, so a registered ClassInfo must stay alive.
 */
#include "engine/core/class_info.h"

#include <algorithm>
#include <map>

namespace gb {

ClassInfo::ClassInfo(std::string name, const ClassInfo* base)
    : name_(std::move(name)), base_(base), depth_(base ? base->depth_ + 1 : 0) {
  if (base) ancestry_ = base->ancestry_;
  // Each class thus sits at index depth_ of its chain: with Component at 0, a direct subclass is
  // at 1. IsA(const ClassInfo&) depends on this.
  ancestry_.push_back(this);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->base_) {
    auto it = c->index_.find(name);
    if (it != c->index_.end()) return &c->methods_[it->second];
  }
  return nullptr;
}

bool ClassInfo::IsA(std::string_view className) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    if (c->name_ == className) return true;
  return false;
}

void ClassInfo::AddMethod(MethodInfo m) {
  auto it = index_.find(m.name);
  if (it != index_.end()) {
    // Replacing in place keeps the position stored in index_ valid.
    methods_[it->second] = std::move(m);
    return;
  }
  index_[m.name] = methods_.size();
  // Growth may move the entries, so a pointer from FindMethod must not be held across AddMethod.
  methods_.push_back(std::move(m));
}

std::vector<std::string> ClassInfo::MethodNames() const {
  std::vector<std::string> names;
  for (const auto& m : methods_) names.push_back(m.name);
  return names;
}

std::string MethodInfo::Signature() const {
  if (params.empty()) return ArgKindName(ArgKind::None);
  std::string out;
  for (ArgKind k : params) out += (out.empty() ? "" : ", ") + std::string(ArgKindName(k));
  return out;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    for (const FieldInfo& f : c->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

void ClassInfo::AddField(FieldInfo f) {
  for (FieldInfo& existing : fields_)
    if (existing.name == f.name) {
      existing = std::move(f);
      return;
    }
  fields_.push_back(std::move(f));
}

std::vector<std::string> ClassInfo::FieldNames() const {
  std::vector<std::string> names;
  for (const ClassInfo* c = this; c; c = c->base_)
    for (const FieldInfo& f : c->fields_) names.push_back(f.name);
  return names;
}

namespace {
std::multimap<std::string, const ClassInfo*, std::less<>>& registry() {
  // Built on first call, so classes registering during static initialization find it ready
  // whatever the order of object files.
  static std::multimap<std::string, const ClassInfo*, std::less<>> r;
  return r;
}
}  // namespace

void ClassRegistry::Register(const ClassInfo& info) {
  auto range = registry().equal_range(info.name());
  // Only the same info is refused; different infos that share a name are all kept.
  for (auto it = range.first; it != range.second; ++it)
    if (it->second == &info) return;
  registry().emplace(info.name(), &info);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::All() {
  std::vector<const ClassInfo*> all;
  for (auto& [n, i] : registry()) all.push_back(i);
  return all;
}

}  // namespace gb
