// Linked lists: doubly linked lists of fixed-size elements with a current
// position, a consistency check on every call, and a count of live lists that
// the program checks at exit. Element indices are 0-based; every call that
// passes element data repeats the list's element size, and a mismatch is refused.
// State: the count of lists created and not destroyed.
#pragma once

#include <cstdint>

struct _ComLListNode {
  _ComLListNode* prev;
  _ComLListNode* next;
  void* data;  // owned by the list (malloc'd), or null
};

// The list record, owned by the caller.
struct _ComLList {
  uint8_t created;
  int32_t element_size;
  int32_t count;
  _ComLListNode* head;
  _ComLListNode* tail;
  _ComLListNode* current;
  int32_t current_index;  // -1 when there is no current element
};

extern int32_t cll_num_lists_created;

char ComLListCreate(_ComLList* list, long element_size);
char ComLListIsListOk(const _ComLList* list);
// Appends a copy of element_size bytes of data; returns its index or -1.
long ComLListAdd(_ComLList* list, const void* data, char set_current, long element_size);
// Appends data itself (a malloc'd block of the element size): the list takes it over.
long ComLListAddP(_ComLList* list, void* data, char set_current, long element_size);
long ComLListGetNumElements(const _ComLList* list);
// A bad index is reported and leaves the current position as it was.
char ComLListSetCurrentPos(_ComLList* list, long index);
_ComLListNode* ComLListGetElement(const _ComLList* list, long index);
void* ComLListGetElementData(const _ComLList* list, long index, long element_size);
char ComLListCopyElementData(const _ComLList* list, long index, long element_size, void* out);
char ComLListOverwriteData(_ComLList* list, long index, const void* data, long element_size);
// 1 when an element's data equals data; the first such index goes to index_out.
char ComLListDoesEntryDataExist(const _ComLList* list, const void* data, long element_size, int* index_out);
// Frees every element; the list stays created and empty.
char ComLListReleaseAll(_ComLList* list);
void ComLListDestroy(_ComLList* list);
// 1 when every list created has been destroyed.
char ComLListExit();
