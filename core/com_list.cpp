// Linked lists of fixed-size elements: adding (copied or taken over), positions,
// look-ups, overwriting, searching, releasing, and the exit check of live lists.
// State: cll_num_lists_created.
#include "core/com_list.h"

#include "core/com_debug.h"

#include <cstdlib>
#include <cstring>

// Keeps doubly linked lists in a record the caller owns, with the nodes and their data blocks on
// the heap. ComLListCreate must come first, since the other list calls refuse a record whose
// created flag is zero. Both ways of adding meet in ComLListDoAdd; reading, copying and
// overwriting by index meet in DataAt, which walks from the head, so the cost grows with the
// index. The counter here rises in ComLListCreate and falls in ComLListDestroy, and ComLListExit
// judges the balance.
int32_t cll_num_lists_created = 0;

namespace {

// The consistency rules without a report.
bool ListConsistent(const _ComLList* l) {
  // Only the two ends, the count and the current position are tested, so the cost does not depend
  // on length. A link broken in the middle passes here and is met by the walks, which carry their
  // own guards.
  if ((l->head == nullptr) != (l->tail == nullptr)) return false;
  if (l->head && l->head->prev) return false;
  if (l->tail && l->tail->next) return false;
  if (l->count == 0) return !l->head && !l->tail;
  if (!l->head) return false;
  if (l->count == 1 && l->head != l->tail) return false;
  if (l->count > 1 && (!l->head->next || !l->tail->prev)) return false;
  // A list with elements must have a current one; ComLListDoAdd keeps this by making the first
  // element current.
  return l->current && l->current_index >= 0 && l->current_index < l->count;  // fails a negative count too
}

// memcpy and memcmp run with the caller's size, so it has to equal the size the blocks were made
// with. A list created for 16 bytes refuses a call that passes 12.
bool SizeOk(const char* function, const _ComLList* list, long element_size) {
  if (element_size != list->element_size) {
    DebugError(function, "Size not ok");
    return false;
  }
  return true;
}

// The node at index, walking from the head; reports under function.
_ComLListNode* NodeAt(const char* function, const _ComLList* list, long index) {
  // Valid indices run from 0 to count - 1, so an empty list refuses every index.
  if (index < 0 || index >= list->count) {
    DebugError(function, "Bad index %ld [max = %d]", index, list->count);
    return nullptr;
  }
  _ComLListNode* node = list->head;
  for (long i = 0; i < index && node; i++) {
    // The count promises another node but the chain ends here.
    if (!node->next) {
      DebugError(function, "List problem");
      return nullptr;
    }
    node = node->next;
  }
  if (!node) {
    DebugError(function, "No element at index %ld", index);
    return nullptr;
  }
  return node;
}

// The element's data after the size check and the look-up; reports under function.
void* DataAt(const char* function, const _ComLList* list, long index, long element_size) {
  // The order matters: SizeOk reads the list without a null test, so ComLListIsListOk has to pass
  // first.
  if (!ComLListIsListOk(list) || !SizeOk(function, list, element_size)) return nullptr;
  _ComLListNode* node = NodeAt(function, list, index);
  if (!node) return nullptr;
  // An element may legally hold no data. It is reported and comes back as null, which callers
  // treat like a failed look-up.
  if (!node->data) DebugError(function, "No data at index %ld", index);
  return node->data;
}

// data is copied into a new block, while data_ptr is stored as it is; with both null the element
// has no data. Linking starts only after every check and allocation has succeeded, so a return of
// -1 leaves the list unchanged.
long ComLListDoAdd(_ComLList* list, const void* data, void* data_ptr, char set_current, long element_size) {
  const char* fn = "ComLListDoAdd";
  if (!ComLListIsListOk(list)) return -1;
  if (data && data_ptr) {
    DebugError(fn, "Parameters not ok");
    return -1;
  }
  if (!SizeOk(fn, list, element_size)) return -1;
  // calloc leaves next null, as the consistency check demands of a tail.
  _ComLListNode* node = static_cast<_ComLListNode*>(calloc(1, sizeof(_ComLListNode)));
  if (!node) {
    DebugError(fn, "No memory for list entry");
    return -1;
  }
  if (data) {
    node->data = malloc(static_cast<size_t>(element_size));
    if (!node->data) {
      DebugError(fn, "No memory for element data");
      free(node);
      return -1;
    }
    memcpy(node->data, data, static_cast<size_t>(element_size));
  } else {
    node->data = data_ptr;
  }
  node->prev = list->tail;
  if (list->tail)
    list->tail->next = node;
  else
    list->head = node;
  list->tail = node;
  list->count++;
  // The first element becomes current even when set_current is 0.
  if (!list->current) {
    list->current = list->head;
    list->current_index = 0;
  }
  if (set_current) {
    list->current = node;
    list->current_index = list->count - 1;
  }
  // Appending to a list of three returns 3, the index of the new last element.
  return list->count - 1;
}

}  // namespace

// The record is overwritten without a look at its old content, so a list that still holds elements
// must go through ComLListDestroy first.
char ComLListCreate(_ComLList* list, long element_size) {
  if (!list) return 0;
  *list = {};
  list->current_index = -1;
  // The size must fit the 32-bit field. On refusal created stays 0, so later calls reject the
  // record.
  if (element_size <= 0 || element_size > 0x7FFFFFFF) {
    DebugError("ComLListCreate", "Bad element size [%ld]", element_size);
    return 0;
  }
  list->element_size = static_cast<int32_t>(element_size);
  list->created = 1;
  cll_num_lists_created++;
  return 1;
}

char ComLListIsListOk(const _ComLList* list) {
  if (!list || !list->created) {
    DebugError("ComLListIsListOk", "List not setup");
    return 0;
  }
  if (!ListConsistent(list)) {
    DebugError("ComLListIsListOk", "List not ok");
    return 0;
  }
  return 1;
}

long ComLListAdd(_ComLList* list, const void* data, char set_current, long element_size) {
  return ComLListDoAdd(list, data, nullptr, set_current, element_size);
}

// After a return of -1 the list has not stored the pointer, and the block still belongs to the
// caller.
long ComLListAddP(_ComLList* list, void* data, char set_current, long element_size) {
  return ComLListDoAdd(list, nullptr, data, set_current, element_size);
}

// 0 means either an empty list or a refused one.
long ComLListGetNumElements(const _ComLList* list) {
  if (!ComLListIsListOk(list)) return 0;
  return list->count;
}

char ComLListSetCurrentPos(_ComLList* list, long index) {
  const char* fn = "ComLListSetCurrentPos";
  if (!ComLListIsListOk(list)) return 0;
  if (index < 0 || index >= list->count) {
    DebugError(fn, "Bad pos %ld [max = %d]", index, list->count);
    return 0;
  }
  // The walk uses a local node, and the record changes only once the walk has succeeded.
  _ComLListNode* node = list->head;
  for (long i = 0; i < index; i++) {
    if (!node->next) {
      DebugError(fn, "List problem");
      return 0;
    }
    node = node->next;
  }
  list->current = node;
  list->current_index = static_cast<int32_t>(index);
  return 1;
}

_ComLListNode* ComLListGetElement(const _ComLList* list, long index) {
  if (!ComLListIsListOk(list)) return nullptr;
  return NodeAt("ComLListGetElement", list, index);
}

// The result points into the list's own block: writing through it changes the element, and it dies
// with ComLListReleaseAll.
void* ComLListGetElementData(const _ComLList* list, long index, long element_size) {
  return DataAt("ComLListGetElementData", list, index, element_size);
}

char ComLListCopyElementData(const _ComLList* list, long index, long element_size, void* out) {
  if (!out) {
    DebugError("ComLListCopyElementData", "Bad Parameters");
    return 0;
  }
  void* data = DataAt("ComLListCopyElementData", list, index, element_size);
  if (!data) return 0;
  memcpy(out, data, static_cast<size_t>(element_size));
  return 1;
}

char ComLListOverwriteData(_ComLList* list, long index, const void* data, long element_size) {
  if (!data) {
    DebugError("ComLListOverwriteData", "No data passed in");
    return 0;
  }
  void* target = DataAt("ComLListOverwriteData", list, index, element_size);
  if (!target) return 0;
  memcpy(target, data, static_cast<size_t>(element_size));
  return 1;
}

// Compares raw bytes, so padding inside a structure counts too. Elements without data never match
// but still take up an index, and index_out is left alone when nothing is found.
char ComLListDoesEntryDataExist(const _ComLList* list, const void* data, long element_size, int* index_out) {
  const char* fn = "ComLListDoesEntryDataExist";
  if (!data) return 0;
  if (!ComLListIsListOk(list) || !SizeOk(fn, list, element_size)) return 0;
  int index = 0;
  for (_ComLListNode* node = list->head; node; node = node->next, index++) {
    // Stops the search if the chain is longer than the count, for example when it loops.
    if (index >= list->count) {
      DebugError(fn, "Checked too many");
      return 0;
    }
    if (node->data && memcmp(node->data, data, static_cast<size_t>(element_size)) == 0) {
      if (index_out) *index_out = index;
      return 1;
    }
  }
  return 0;
}

char ComLListReleaseAll(_ComLList* list) {
  if (!ComLListIsListOk(list)) return 0;
  char ok = 1;
  int freed = 0;
  _ComLListNode* node = list->head;
  while (node) {
    if (freed >= list->count) {
      DebugError("ComLListReleaseAll", "Freed too many");
      ok = 0;
      break;
    }
    // The link has to be read before the node holding it is freed.
    _ComLListNode* next = node->next;
    free(node->data);
    free(node);
    freed++;
    node = next;
  }
  list->count = 0;
  list->head = list->tail = list->current = nullptr;
  list->current_index = -1;
  return ok;
}

// The record is cleared and the count lowered even if ComLListReleaseAll refuses an inconsistent
// list. A second call finds created at 0 and leaves the count alone.
void ComLListDestroy(_ComLList* list) {
  if (!list || !list->created) {
    DebugError("ComLListDestroy", "List not created");
    return;
  }
  ComLListReleaseAll(list);
  *list = {};
  list->current_index = -1;
  cll_num_lists_created--;
  if (cll_num_lists_created < 0)
    DebugError("ComLListDestroy", "More lists exited than created [%d]", cll_num_lists_created);
}

// Only reports an imbalance; it frees nothing.
char ComLListExit() {
  if (cll_num_lists_created > 0)
    DebugError("ComLListExit", "%d list(s) not destroyed", cll_num_lists_created);
  else if (cll_num_lists_created < 0)
    DebugError("ComLListExit", "More lists exited than created [%d]", cll_num_lists_created);
  return cll_num_lists_created == 0 ? 1 : 0;
}
