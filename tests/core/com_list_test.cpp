/*
 * Drives a linked list of fixed-size elements through its C-style calls and checks the public
 * fields of the list record afterwards. Most cases share a fixture that creates a list of Item
 * before the test and destroys it afterwards, comparing a global count of created lists on both
 * sides. Refused calls are checked by their return value and by the logged message, so a
 * LogCapture has to exist before the call is made. The last cases skip creation and build records
 * from stack nodes, to show the consistency checks states that contradict themselves.
 */
#include "core/com_list.h"

#include "tests/core/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

struct Item {
  int32_t id;
  char name[12];
};

// Zeroing the whole item first keeps the name terminated, since strncpy copies at most 11 bytes
// here, and makes two items built from the same arguments equal byte for byte.
Item MakeItem(int id, const char* name) {
  Item it = {};
  it.id = id;
  strncpy(it.name, name, sizeof it.name - 1);
  return it;
}

class LList : public testing::Test {
 protected:
  void SetUp() override {
    // Taken before the create, so that the fixture's own list is not part of the baseline.
    start_count = cll_num_lists_created;
    ASSERT_EQ(ComLListCreate(&list, sizeof(Item)), 1);
  }
  void TearDown() override {
    // A test may end with its list already destroyed, and destroying it again would log an error.
    if (list.created) ComLListDestroy(&list);
    EXPECT_EQ(cll_num_lists_created, start_count);
  }
  // Needs an empty list, because the expected return values are the new indices 0, 1 and 2. The
  // flag goes with the third element; the first two are added with 0.
  void AddThree(char set_current_on_third) {
    Item a = MakeItem(1, "one"), b = MakeItem(2, "two"), c = MakeItem(3, "three");
    EXPECT_EQ(ComLListAdd(&list, &a, 0, sizeof(Item)), 0);
    EXPECT_EQ(ComLListAdd(&list, &b, 0, sizeof(Item)), 1);
    EXPECT_EQ(ComLListAdd(&list, &c, set_current_on_third, sizeof(Item)), 2);
  }
  _ComLList list;
  int32_t start_count = 0;
};

TEST_F(LList, AddingKeepsOrEndsAtTheCurrentPosition) {
  AddThree(0);
  // With the flag at 0 the current position stays on the first element instead of following the
  // additions.
  EXPECT_EQ(list.current_index, 0);
  EXPECT_EQ(ComLListGetNumElements(&list), 3);
  ComLListReleaseAll(&list);
  AddThree(1);
  EXPECT_EQ(list.current_index, 2);
  Item* third = static_cast<Item*>(ComLListGetElementData(&list, 2, sizeof(Item)));
  ASSERT_NE(third, nullptr);
  EXPECT_STREQ(third->name, "three");
}

TEST_F(LList, ElementsAreCopiesAndCanBeOverwritten) {
  Item a = MakeItem(7, "seven");
  ComLListAdd(&list, &a, 0, sizeof(Item));
  a.id = 99;  // the list holds its own copy
  Item out = {};
  EXPECT_EQ(ComLListCopyElementData(&list, 0, sizeof(Item), &out), 1);
  EXPECT_EQ(out.id, 7);
  EXPECT_EQ(ComLListOverwriteData(&list, 0, &a, sizeof(Item)), 1);
  EXPECT_EQ(static_cast<Item*>(ComLListGetElementData(&list, 0, sizeof(Item)))->id, 99);

  Item* owned = static_cast<Item*>(malloc(sizeof(Item)));
  *owned = MakeItem(5, "taken");
  // The list takes over the malloc block itself, so the test must not free it after this call.
  EXPECT_EQ(ComLListAddP(&list, owned, 0, sizeof(Item)), 1);
  EXPECT_EQ(ComLListGetElementData(&list, 1, sizeof(Item)), owned);  // not copied; freed by the list
  EXPECT_EQ(ComLListGetElement(&list, 1)->data, owned);
}

TEST_F(LList, SearchFindsTheFirstEqualElement) {
  AddThree(0);
  Item b = MakeItem(2, "two"), x = MakeItem(9, "none");
  int index = -1;
  EXPECT_EQ(ComLListDoesEntryDataExist(&list, &b, sizeof(Item), &index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(ComLListDoesEntryDataExist(&list, &x, sizeof(Item), &index), 0);
  EXPECT_EQ(ComLListDoesEntryDataExist(&list, nullptr, sizeof(Item), &index), 0);
  // The index pointer is optional: a caller that needs just the yes or no can pass null.
  EXPECT_EQ(ComLListDoesEntryDataExist(&list, &b, sizeof(Item), nullptr), 1);
}

TEST_F(LList, BadArgumentsAreRefusedAndChangeNothing) {
  LogCapture log;
  AddThree(0);
  Item a = MakeItem(4, "four");
  // One byte more than the size given at creation is enough for a refusal.
  EXPECT_EQ(ComLListAdd(&list, &a, 0, sizeof(Item) + 1), -1);
  EXPECT_TRUE(log.Has("ComLListDoAdd", "Size not ok"));
  EXPECT_EQ(ComLListGetNumElements(&list), 3);
  // Three elements have indices 0 to 2, so 3 is the first bad one; the "max" in the message is the
  // count, not the last index.
  EXPECT_EQ(ComLListGetElementData(&list, 3, sizeof(Item)), nullptr);
  EXPECT_TRUE(log.Has("ComLListGetElementData", "Bad index 3 [max = 3]"));
  EXPECT_EQ(ComLListGetElement(&list, -1), nullptr);
  EXPECT_TRUE(log.Has("ComLListGetElement", "Bad index -1 [max = 3]"));
  EXPECT_EQ(ComLListCopyElementData(&list, 0, sizeof(Item), nullptr), 0);
  EXPECT_TRUE(log.Has("ComLListCopyElementData", "Bad Parameters"));
  EXPECT_EQ(ComLListOverwriteData(&list, 0, nullptr, sizeof(Item)), 0);
  EXPECT_TRUE(log.Has("ComLListOverwriteData", "No data passed in"));
  ComLListAddP(&list, nullptr, 0, sizeof(Item));  // an element without data
  // Index 3 now exists, because the null addition made a fourth element. The same call as above
  // therefore fails for another reason and logs another message.
  EXPECT_EQ(ComLListGetElementData(&list, 3, sizeof(Item)), nullptr);
  EXPECT_TRUE(log.Has("ComLListGetElementData", "No data at index 3"));
}

TEST_F(LList, BadPositionKeepsTheListUsableAndFreeable) {
  LogCapture log;
  AddThree(0);
  // Moving off index 0 first lets the test tell a kept position from one reset to the start.
  ASSERT_EQ(ComLListSetCurrentPos(&list, 1), 1);
  EXPECT_EQ(ComLListSetCurrentPos(&list, 5), 0);
  EXPECT_TRUE(log.Has("ComLListSetCurrentPos", "Bad pos 5 [max = 3]"));
  EXPECT_EQ(list.current_index, 1);  // unchanged
  EXPECT_EQ(ComLListIsListOk(&list), 1);
  Item d = MakeItem(4, "four");
  EXPECT_EQ(ComLListAdd(&list, &d, 0, sizeof(Item)), 3);
  EXPECT_EQ(ComLListReleaseAll(&list), 1);
  EXPECT_EQ(ComLListGetNumElements(&list), 0);
}

TEST_F(LList, ReleasedListRefillsDestroyedListMustBeCreated) {
  AddThree(1);
  EXPECT_EQ(ComLListReleaseAll(&list), 1);
  // An empty list has no current element, which is recorded as -1.
  EXPECT_EQ(list.current_index, -1);
  EXPECT_EQ(ComLListIsListOk(&list), 1);
  AddThree(0);
  EXPECT_EQ(ComLListGetNumElements(&list), 3);

  ComLListDestroy(&list);
  LogCapture log;
  Item a = MakeItem(1, "one");
  EXPECT_EQ(ComLListAdd(&list, &a, 0, sizeof(Item)), -1);
  EXPECT_TRUE(log.Has("ComLListIsListOk", "List not setup"));
  ComLListDestroy(&list);
  EXPECT_TRUE(log.Has("ComLListDestroy", "List not created"));
  // A destroyed record can be created again; the teardown then destroys this second list.
  ASSERT_EQ(ComLListCreate(&list, sizeof(Item)), 1);
}

TEST(LListCreate, BadSizeAndExitCheck) {
  LogCapture log;
  _ComLList l;
  EXPECT_EQ(ComLListCreate(&l, 0), 0);
  EXPECT_TRUE(log.Has("ComLListCreate", "Bad element size [0]"));
  EXPECT_EQ(ComLListCreate(nullptr, 4), 0);
  // The exit check looks at the global count, so a list left over from another test would spoil
  // the results below.
  ASSERT_EQ(cll_num_lists_created, 0);
  EXPECT_EQ(ComLListExit(), 1);

  ASSERT_EQ(ComLListCreate(&l, 4), 1);
  EXPECT_EQ(ComLListExit(), 0);
  EXPECT_TRUE(log.Has("ComLListExit", "1 list(s) not destroyed"));
  ComLListDestroy(&l);
  EXPECT_EQ(ComLListExit(), 1);
  EXPECT_FALSE(log.HasText("More lists exited")) << log.Text();
}

TEST(LListCheck, InconsistentRecordsAreRefused) {
  LogCapture log;
  _ComLListNode node = {nullptr, nullptr, nullptr};
  // The link runs one way: second points back to first, but first has no next.
  _ComLListNode first = {nullptr, nullptr, nullptr}, second = {&first, nullptr, nullptr};
  const struct {
    int32_t count;
    _ComLListNode* head;
    _ComLListNode* tail;
  } cases[] = {
      {2, &node, &node},     // two elements claimed, one node
      {-1, &node, &node},    // a negative count
      {2, &first, &second},  // the head lost its link forward
  };
  for (const auto& c : cases) {
    _ComLList broken = {};
    broken.created = 1;
    broken.element_size = 4;
    broken.count = c.count;
    broken.head = broken.current = c.head;
    broken.tail = c.tail;
    broken.current_index = 0;
    EXPECT_EQ(ComLListIsListOk(&broken), 0) << c.count;
    EXPECT_EQ(ComLListGetNumElements(&broken), 0) << c.count;
  }
  EXPECT_TRUE(log.Has("ComLListIsListOk", "List not ok"));
}

TEST(LListCheck, BrokenChainIsReportedOnTheWalk) {
  LogCapture log;
  // Three elements claimed: the ends look right, but the middle node lost its next link.
  _ComLListNode tail = {nullptr, nullptr, nullptr};
  _ComLListNode mid = {nullptr, nullptr, nullptr};
  _ComLListNode head = {nullptr, &mid, nullptr};
  mid.prev = &head;
  tail.prev = &mid;
  _ComLList broken = {};
  broken.created = 1;
  broken.element_size = 4;
  broken.count = 3;
  broken.head = broken.current = &head;
  broken.tail = &tail;
  broken.current_index = 0;
  // The consistency check passes because it does not follow the whole chain, so the walks below
  // have to notice the gap themselves.
  ASSERT_EQ(ComLListIsListOk(&broken), 1);
  EXPECT_EQ(ComLListGetElement(&broken, 1), &mid);
  // Index 2 would be reached through mid.next, which is null, although the record's tail does
  // point at a third node.
  EXPECT_EQ(ComLListGetElement(&broken, 2), nullptr);
  EXPECT_TRUE(log.Has("ComLListGetElement", "List problem"));
  EXPECT_EQ(ComLListSetCurrentPos(&broken, 2), 0);
  EXPECT_TRUE(log.Has("ComLListSetCurrentPos", "List problem"));
  EXPECT_EQ(broken.current, &head);  // the current position is kept
}

}  // namespace
