#include "platform/services/PictureLoader.h"

#include "platform/core/Content.h"

namespace pb {

namespace {
std::shared_ptr<PictureLoader>& CurrentPictureLoader() {
  static std::shared_ptr<PictureLoader> slot;
  return slot;
}
}  // namespace

PictureLoader& PictureLoader::Default() {
  if (!CurrentPictureLoader()) CurrentPictureLoader() = std::make_shared<PictureLoader>();
  return *CurrentPictureLoader();
}

void PictureLoader::SetDefault(std::shared_ptr<PictureLoader> loader) {
  CurrentPictureLoader() = std::move(loader);
}

bool PictureLoader::IsValidName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_' || c == '.' || c == '/';
    if (!ok) return false;
  }
  return true;
}

Task<Picture> PictureLoader::Load(const std::string& name, const std::string& slot) {
  TaskSource<Picture> source;
  if (!IsValidName(name)) {
    source.SetError("\"" + name + "\" is not a picture name.", NotFound);
    return source.GetTask();
  }
  auto old = _pendingBySlot.find(slot);
  if (old != _pendingBySlot.end()) {
    old->second.Source.SetError(
        "The load of picture \"" + old->second.Name + "\" was replaced by a newer request.", Superseded);
    _pendingBySlot.erase(old);
  }
  uint64_t id = _nextId++;
  _pendingBySlot.emplace(slot, Pending{id, source, name});
  _work.Post(
      [this, slot, id, name]() mutable {
        auto it = _pendingBySlot.find(slot);
        if (it == _pendingBySlot.end() || it->second.Id != id) return;  // superseded meanwhile
        TaskSource<Picture> s = it->second.Source;
        _pendingBySlot.erase(it);
        if (MissingNames.count(name)) {
          s.SetError("There is no picture named \"" + name + "\".", NotFound);
          return;
        }
        Picture p{name, {}};
        for (const char* ext : {".png", ".jpg"})
          if (Content::Exists("Pictures/" + name + ext)) {
            p.File = "Pictures/" + name + ext;
            break;
          }
        ++_held[name];
        s.SetResult(p);
      },
      LoadSeconds);
  return source.GetTask();
}

void PictureLoader::Release(const std::string& name) {
  auto it = _held.find(name);
  if (it == _held.end()) return;
  if (--it->second <= 0) _held.erase(it);
}

int PictureLoader::HeldCount() const {
  int n = 0;
  for (auto& [name, count] : _held) n += count;
  return n;
}

}  // namespace pb
