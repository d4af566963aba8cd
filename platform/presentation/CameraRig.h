#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace pb {

class CameraBrain;
class Engine;
class VirtualCamera;

/// The engine system behind the virtual cameras: after the components' LateUpdate it moves
/// every enabled virtual camera, picks the live one and lets every brain follow it.
class CameraRig {
 public:
  explicit CameraRig(Engine& engine);
  CameraRig(const CameraRig&) = delete;
  CameraRig& operator=(const CameraRig&) = delete;

  static CameraRig& Current();

  /// The enabled camera with the highest priority, the latest raised among equals; or null.
  VirtualCamera* LiveCamera() const;

  void Add(VirtualCamera* camera);
  void Remove(VirtualCamera* camera);
  void Add(CameraBrain* brain);
  void Remove(CameraBrain* brain);
  uint64_t NextStamp() { return ++_stamp; }

 private:
  void Update();

  Engine& _engine;
  std::vector<Handle<VirtualCamera>> _cameras;
  std::vector<Handle<CameraBrain>> _brains;
  // Copies walked by Update (cameras may come and go meanwhile), kept to reuse their memory.
  std::vector<Handle<VirtualCamera>> _cameraPass;
  std::vector<Handle<CameraBrain>> _brainPass;
  uint64_t _stamp = 0;
};

}  // namespace pb
