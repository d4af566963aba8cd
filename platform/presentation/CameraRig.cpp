/*
 * Runs the virtual cameras in each LateUpdate phase in a fixed order: the cameras move, one is
 * picked as live, then the brains follow it. Swapping these steps would make brains show poses
 * from the frame before. Cameras and brains are held as handles, so those that no longer exist
 * read as null.
 */
#include "platform/presentation/CameraRig.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/presentation/CameraBrain.h"
#include "platform/presentation/VirtualCamera.h"

namespace pb {

CameraRig::CameraRig(Engine& engine) : _engine(engine) {
  _engine.AddHook(FramePhase::LateUpdate, 0, [this] { Update(); });
}

CameraRig& CameraRig::Current() {
  return Engine::Current().GetSystem<CameraRig>();
}

void CameraRig::Add(VirtualCamera* camera) {
  // A second entry would update the same camera twice in a frame.
  for (auto& h : _cameras)
    if (h.Is(camera)) return;
  _cameras.emplace_back(camera);
}

void CameraRig::Remove(VirtualCamera* camera) {
  // Handles whose camera is gone are swept out along with the one asked for.
  std::erase_if(_cameras, [camera](const Handle<VirtualCamera>& h) { return h.Is(camera) || !h; });
}

void CameraRig::Add(CameraBrain* brain) {
  for (auto& h : _brains)
    if (h.Is(brain)) return;
  _brains.emplace_back(brain);
}

void CameraRig::Remove(CameraBrain* brain) {
  std::erase_if(_brains, [brain](const Handle<CameraBrain>& h) { return h.Is(brain) || !h; });
}

VirtualCamera* CameraRig::LiveCamera() const {
  VirtualCamera* best = nullptr;
  for (auto& h : _cameras) {
    VirtualCamera* c = h.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    // Priority decides first and the stamp breaks ties: with priorities 10, 10 and 5 and stamps 3,
    // 7 and 9, the second camera wins.
    if (!best || c->GetPriority() > best->GetPriority() ||
        (c->GetPriority() == best->GetPriority() && c->ActivationStamp() > best->ActivationStamp()))
      best = c;
  }
  return best;
}

void CameraRig::Update() {
  float scaled = _engine.DeltaTime();
  float real = _engine.UnscaledDeltaTime();
  _cameraPass.assign(_cameras.begin(), _cameras.end());
  // Each entry is checked when its turn comes, so a camera disabled earlier in this pass is
  // skipped.
  for (auto& h : _cameraPass)
    if (VirtualCamera* c = h.Get(); c && c->IsActiveAndEnabled()) c->UpdateCamera(scaled);
  // Picked once for all brains, after the moves, so a camera enabled or raised during them already
  // counts.
  VirtualCamera* live = LiveCamera();
  _brainPass.assign(_brains.begin(), _brains.end());
  for (auto& h : _brainPass)
    if (CameraBrain* b = h.Get(); b && b->IsActiveAndEnabled()) b->UpdateBrain(live, scaled, real);
  std::erase_if(_cameras, [](const Handle<VirtualCamera>& h) { return !h; });
  std::erase_if(_brains, [](const Handle<CameraBrain>& h) { return !h; });
}

}  // namespace pb
