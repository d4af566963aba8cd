#pragma once

#include <string>

namespace pb {

/// An off-screen picture a camera draws into, headless: its size and flags.
class RenderTexture {
 public:
  /// Pixels, each > 0.
  RenderTexture(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  std::string Name;
  bool UseDynamicScale = false;

  void Create() { _created = true; }
  void Release() { _created = false; }
  bool IsCreated() const { return _created; }

 private:
  int _width;
  int _height;
  bool _created = false;
};

}  // namespace pb
