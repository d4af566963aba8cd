// Objects and components live in reused slab storage: blocks must stay apart, reuse must
// never revive a handle, and kinds the slabs do not serve must still get sound memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "CoreFixture.h"
#include "platform/core/ObjectStorage.h"

using namespace coretest;
using pb::detail::ObjectStorage;

namespace {

// A stretch of storage and the byte it was filled with; Size is kept because Free has to be given
// it again.
struct Block {
  unsigned char* Bytes;
  size_t Size;
  unsigned char Mark;
};

void Fill(const Block& b) {
  std::memset(b.Bytes, b.Mark, b.Size);
}
bool Intact(const Block& b) {
  for (size_t i = 0; i < b.Size; ++i)
    if (b.Bytes[i] != b.Mark) return false;
  return true;
}

TEST(ObjectStorageTest, BlocksOfEverySizeKeepTheirBytesApartAcrossSlabsAndReuse) {
  // Sizes on both sides of each class edge and of the largest pooled size; 300 blocks of
  // each run over several slabs.
  const size_t sizes[] = {1, 15, 16, 17, 48, 192, 200, 511, 512, 513, 4096};
  std::vector<Block> blocks;
  unsigned char mark = 1;
  for (size_t size : sizes)
    for (int i = 0; i < 300; ++i) {
      Block b{static_cast<unsigned char*>(ObjectStorage::Allocate(size)), size, mark++};
      ASSERT_EQ(reinterpret_cast<uintptr_t>(b.Bytes) % alignof(std::max_align_t), 0u) << size;
      // After 255 the mark wraps to 0 and is set to 1, so bytes left at zero can't pass for a
      // filled block. Neighbours in the sequence still differ, which makes an overlap show.
      if (mark == 0) mark = 1;
      Fill(b);
      blocks.push_back(b);
    }
  // Checking waits until the last block is filled, so an earlier one overwritten by a later Fill
  // is found.
  for (const Block& b : blocks) ASSERT_TRUE(Intact(b)) << b.Size;
  // Free every other block, take as many again (from the freed ones), and check them all.
  for (size_t i = 0; i < blocks.size(); i += 2) ObjectStorage::Free(blocks[i].Bytes, blocks[i].Size);
  for (size_t i = 0; i < blocks.size(); i += 2) {
    blocks[i].Bytes = static_cast<unsigned char*>(ObjectStorage::Allocate(blocks[i].Size));
    // Flipping the bits gives a new mark, such as 1 becoming 254, so old contents can't pass for
    // the new fill.
    blocks[i].Mark = static_cast<unsigned char>(blocks[i].Mark ^ 0xff);
    Fill(blocks[i]);
  }
  for (const Block& b : blocks) EXPECT_TRUE(Intact(b)) << b.Size;
  for (const Block& b : blocks) ObjectStorage::Free(b.Bytes, b.Size);
}

TEST_F(CoreTest, HandlesToDestroyedObjectsStayNoneWhileTheirStorageAndSlotsAreReused) {
  std::vector<pb::Handle<pb::GameObject>> goneObjects;
  std::vector<pb::Handle<Recorder>> goneComponents;
  for (int round = 0; round < 50; ++round) {
    auto* go = engine->CreateGameObject("o");
    auto* r = go->AddComponent<Recorder>();
    pb::Handle<pb::GameObject> hgo(go);
    pb::Handle<Recorder> hr(r);
    // Old handles are checked while a new object and component are alive, which is when a reused
    // slot could bring them back.
    for (auto& h : goneObjects) ASSERT_TRUE(h.IsNone()) << round;
    for (auto& h : goneComponents) ASSERT_TRUE(h.IsNone()) << round;
    ASSERT_EQ(hgo.Get(), go);
    ASSERT_EQ(hr.Get(), r);
    if (!goneObjects.empty()) {
      // The new object may sit at the address of the old one, so the address alone can't tell the
      // handles apart.
      EXPECT_FALSE(hgo == goneObjects.back());
    }
    go->Destroy();
    Frame();
    goneObjects.push_back(hgo);
    goneComponents.push_back(hr);
  }
  for (auto& h : goneObjects) EXPECT_TRUE(h.IsNone());
}

// The 64-byte alignment is beyond max_align_t on common platforms, so storage aligned for ordinary
// types would not do.
class alignas(64) WideComponent : public pb::Component {
 public:
  float Lanes[16] = {};
};

class LargeComponent : public pb::Component {
 public:
  unsigned char Payload[2048] = {};
};

TEST_F(CoreTest, OverAlignedAndLargeComponentsGetSoundMemory) {
  auto* go = engine->CreateGameObject("o");
  std::vector<WideComponent*> wide;
  for (int i = 0; i < 8; ++i) wide.push_back(go->AddComponent<WideComponent>());
  for (auto* w : wide) EXPECT_EQ(reinterpret_cast<uintptr_t>(w) % 64, 0u);
  auto* large = go->AddComponent<LargeComponent>();
  std::memset(large->Payload, 0xab, sizeof(large->Payload));
  EXPECT_EQ(go->GetComponent<LargeComponent>(), large);
  pb::Object::Destroy(wide[3]);
  Frame();
  // Eight wide components and one large make nine, less the destroyed wide[3].
  EXPECT_EQ(go->GetComponentList().size(), 8u);
  go->Destroy();
  Frame();
}

TEST_F(CoreTest, ObjectsWithTheSameTagDoNotShareItWhenOneChanges) {
  auto* a = engine->CreateGameObject("a");
  auto* b = engine->CreateGameObject("b");
  EXPECT_EQ(a->GetTag(), "Untagged");
  // The tag has to be kept apart from the caller's string, which ends with the statement. b then
  // sets equal text and must not follow a to "Enemy".
  a->SetTag(std::string("Pla") + "yer");  // from a temporary
  b->SetTag("Player");
  a->SetTag("Enemy");
  EXPECT_EQ(a->GetTag(), "Enemy");
  EXPECT_TRUE(b->CompareTag("Player"));
  EXPECT_FALSE(b->CompareTag("Enemy"));
  b->SetTag("Untagged");
  EXPECT_EQ(engine->CreateGameObject("c")->GetTag(), "Untagged");
  EXPECT_EQ(a->GetTag(), "Enemy");
}

}  // namespace
