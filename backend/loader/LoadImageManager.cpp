/*
 * Keeps one loader picture and the task that fetches it. No callback is used: the accessors call
 * `Poll`, which takes over a finished load, so state advances only when someone asks.
 */
#include "backend/loader/LoadImageManager.h"

#include "platform/core/Log.h"

namespace planetbot {

LoadImageManager& LoadImageManager::Instance() {
  static LoadImageManager instance;
  return instance;
}

LoadImageManager::~LoadImageManager() = default;

const std::optional<pb::Picture>& LoadImageManager::Image() {
  Poll();
  return _image;
}

bool LoadImageManager::IsLoading() {
  Poll();
  return _isLoading;
}

void LoadImageManager::SetLoaderImageName(const PlanetConfig& planet, const LevelConfig& level) {
  // A level without a location counts as the first variant.
  const LoaderImageVariant variant =
      level.Location ? level.Location->LoaderImageVariant : LoaderImageVariant::Variant1;
  std::string name =
      variant == LoaderImageVariant::Variant1 ? planet.LoaderImageName1 : planet.LoaderImageName2;
  // The name stays set after a failed load too, so asking for the same picture again does not
  // repeat the load.
  if (_loaderImageName == name) return;
  _loaderImageName = name;
  Load(name);
}

void LoadImageManager::Reset() {
  ReleaseImage();
  _loaderImageName.reset();
  _load = {};
  _isLoading = false;
}

void LoadImageManager::Load(const std::string& name) {
  ReleaseImage();
  _isLoading = true;
  // The loader's slot makes the picture loader fail an older load still running, and the
  // task kept here is only ever the newest, so an older answer cannot land.
  _load = pb::PictureLoader::Default().Load(name, _slot);
  Poll();
}

void LoadImageManager::Poll() {
  if (!_load.Valid() || !_load.IsDone()) return;
  // The task is moved out and cleared first, so a result is handled once, whether it failed or
  // succeeded.
  pb::Task<pb::Picture> done = std::move(_load);
  _load = {};
  _isLoading = false;
  if (done.IsFaulted()) {
    pb::Log::Warning("The loading picture could not be loaded: " + done.ErrorMessage());
    return;
  }
  _image = done.Result();
  _imageHandle = _image->Name;
}

void LoadImageManager::ReleaseImage() {
  // Releases by the picture's name, noted when it arrived; with none held this does nothing.
  if (_imageHandle) pb::PictureLoader::Default().Release(*_imageHandle);
  _imageHandle.reset();
  _image.reset();
}

}  // namespace planetbot
