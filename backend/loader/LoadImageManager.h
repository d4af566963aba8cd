#pragma once

#include <optional>
#include <string>

#include "platform/core/Task.h"
#include "platform/services/PictureLoader.h"
#include "rules/campaign/LevelConfig.h"
#include "rules/campaign/PlanetConfig.h"

namespace planetbot {

/// Loads the loader screen's picture of the next level ahead of time, so the loader can show
/// it at once. Only the newest request counts; a picture that cannot be loaded leaves none, so
/// the loader never waits for it. A plain object of the process; main thread only.
class LoadImageManager {
 public:
  static LoadImageManager& Instance();
  LoadImageManager() = default;
  ~LoadImageManager();
  LoadImageManager(const LoadImageManager&) = delete;
  LoadImageManager& operator=(const LoadImageManager&) = delete;

  /// The picture wanted; absent until a level named one.
  const std::optional<std::string>& LoaderImageName() const { return _loaderImageName; }
  /// The loaded picture; absent while loading or when none could be loaded.
  const std::optional<pb::Picture>& Image();
  bool IsLoading();
  bool HasImage() { return Image().has_value(); }

  /// The planet's first picture for a location of the first variant, else its second; a load
  /// starts only when that differs from the picture wanted so far.
  void SetLoaderImageName(const PlanetConfig& planet, const LevelConfig& level);

  /// Forgets the picture and any load (tests).
  void Reset();

 private:
  static constexpr const char* _slot = "loader-image";

  void Load(const std::string& name);
  void Poll();
  void ReleaseImage();

  std::optional<std::string> _loaderImageName;
  std::optional<pb::Picture> _image;
  bool _isLoading = false;
  pb::Task<pb::Picture> _load;
  std::optional<std::string> _imageHandle;  ///< the held picture, released before the next load
};

}  // namespace planetbot
