/*
 * Exercises the queue that keeps player commands until they are confirmed: Add puts a command at
 * the back and returns its id, the peek calls copy the contents out, and Remove drops a count from
 * the front and announces the dropped ids. The fixture works on the shared instance, so commands
 * left by one test would reach the next if SetUp did not clear them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backend/commands/PlayerCommandStack.h"
#include "platform/core/Errors.h"

namespace planetbot {
namespace {

BatchCommandDTO Numbered(int n) {
  BatchCommandDTO c;
  c.Type = BatchCommandType::COLLECT_MATERIAL;
  c.Param1 = n;
  return c;
}

// The queue is one per process; each test starts from an empty one and reads ids relative to
// the first it is given, since ids never restart.
class PlayerCommandStackTest : public ::testing::Test {
 protected:
  // Removing exactly Count() stays within the limit Remove enforces; with nothing queued this is
  // Remove(0).
  void SetUp() override { stack.Remove(stack.Count()); }
  PlayerCommandStack& stack = PlayerCommandStack::Instance();
};

TEST_F(PlayerCommandStackTest, IdsRiseByOneAndKeepRisingAcrossRemovals) {
  const int first = stack.Add(Numbered(1));
  EXPECT_EQ(stack.Add(Numbered(2)), first + 1);
  stack.Remove(2);
  // The queue is empty at this point, so an id taken from its length would start over; the counter
  // gives first + 2.
  EXPECT_EQ(stack.Add(Numbered(3)), first + 2);
}

TEST_F(PlayerCommandStackTest, PeekCopiesThePendingCommandsOldestFirst) {
  EXPECT_TRUE(stack.Peek().empty());
  EXPECT_TRUE(stack.Empty());
  stack.Add(Numbered(1));
  stack.Add(Numbered(2));
  std::vector<BatchCommandDTO> snapshot = stack.Peek();
  stack.Add(Numbered(3));
  ASSERT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[0].Param1, 1);
  EXPECT_EQ(snapshot[1].Param1, 2);
  EXPECT_EQ(stack.Count(), 3);
}

TEST_F(PlayerCommandStackTest, PeekWithIdsPairsEachCommandWithTheIdItGot) {
  const int first = stack.Add(Numbered(1));
  const int second = stack.Add(Numbered(2));
  std::vector<Command> snapshot = stack.PeekWithIds();
  ASSERT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[0].Id, first);
  EXPECT_EQ(snapshot[0].CommandDTO.Param1, 1);
  EXPECT_EQ(snapshot[1].Id, second);
}

TEST_F(PlayerCommandStackTest, EachQueueDrawsItsOwnClientIdOnce) {
  const std::string id = stack.ClientId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  stack.Add(Numbered(1));
  stack.Remove(1);
  EXPECT_EQ(stack.ClientId(), id);
  PlayerCommandStack other;
  EXPECT_NE(other.ClientId(), id);
}

TEST_F(PlayerCommandStackTest, RemoveDropsTheOldestThenAnnouncesTheirIdsInOrder) {
  const int first = stack.Add(Numbered(1));
  stack.Add(Numbered(2));
  stack.Add(Numbered(3));
  std::vector<int> announced;
  std::vector<int> countsSeen;
  // The lambda captures both vectors by reference, so the subscription is declared after them and
  // is destroyed before them.
  auto subscription = PlayerCommandStack::OnCommandRemoved.Subscribe([&](int id) {
    announced.push_back(id);
    countsSeen.push_back(stack.Count());
  });
  stack.Remove(2);
  EXPECT_EQ(announced, (std::vector<int>{first, first + 1}));
  // Listeners run after every confirmed command is already gone.
  EXPECT_EQ(countsSeen, (std::vector<int>{1, 1}));
  ASSERT_EQ(stack.Count(), 1);
  EXPECT_EQ(stack.Peek()[0].Param1, 3);
}

TEST_F(PlayerCommandStackTest, RemovingMoreThanIsQueuedChangesNothing) {
  stack.Add(Numbered(1));
  // The count is checked before anything is dropped: with one command queued, 2 is too many and -1
  // is negative, and the command survives both calls.
  EXPECT_THROW(stack.Remove(2), pb::ArgumentError);
  EXPECT_THROW(stack.Remove(-1), pb::ArgumentError);
  EXPECT_EQ(stack.Count(), 1);
}

}  // namespace
}  // namespace planetbot
