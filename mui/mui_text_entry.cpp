// The text entry; see the header. State: mui_text_entry, box_editing, the blink.
#include "mui/mui_text_entry.h"

#include <cstring>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_input.h"
#include "mui/mui_platform.h"
#include "shell/com_events.h"

// Lets the user edit the text of a box in place, one box at a time. Starting an edit copies the
// box's text into the entry's buffer; keys and characters then change that buffer, and after each
// change the box is given the buffer with a blinking cursor character inserted. Ending the edit
// writes the plain buffer back to the box and to the bound string, if there is one, and then
// usually calls the box's callback. An edit is live only while box_editing names a box whose
// editing flag is set, so both change together.
_MuiTextEntry mui_text_entry[MUI_MAX_BOXES];
int box_editing = -1;

namespace {

struct TextEntryState {
  uint8_t mte_cursor_on = 0;     // the blink phase: "_" when on, a space when off
  uint32_t last_blink_time = 0;  // tick count of the last blink
};
TextEntryState entry_state;

constexpr _MuiTextEntry kReset = {0, {}, 0, MUI_TEXT_ENTRY_MAX, 0, nullptr, nullptr, 0};

// The longest text the entry takes.
int Limit(const _MuiTextEntry& e) {
  // A max_len of 0, or one at or above MUI_TEXT_ENTRY_MAX, gives the full MUI_TEXT_ENTRY_MAX.
  return (e.max_len > 0 && e.max_len < MUI_TEXT_ENTRY_MAX) ? e.max_len : MUI_TEXT_ENTRY_MAX;
}

int Length(const _MuiTextEntry& e) { return static_cast<int>(std::strlen(e.edit_buf)); }

// Copies at most n characters of src and ends dst (n + 1 bytes).
void CopyCut(char* dst, const char* src, int n) {
  // strnlen stops after n characters, so src need not end within them. memmove allows dst and src
  // to be the same buffer, which the registering of a string variable relies on.
  size_t len = strnlen(src, static_cast<size_t>(n));
  std::memmove(dst, src, len);
  dst[len] = '\0';
}

// The shared end of editing: the text into the box and the bound string.
void EndEditing(int id) {
  _MuiTextEntry& e = mui_text_entry[id];
  if (e.max_len > 0 && Length(e) > e.max_len) e.edit_buf[e.max_len] = '\0';
  if (MuiIsValidId(id)) {
    // Replaces the shown text, which may still hold the cursor character, with the plain buffer.
    MuiSetText(id, e.edit_buf);
    mouse_box[id].pressed = 0;
  }
  e.editing = 0;
  e.cursor = 0;
  if (box_editing == id) box_editing = -1;
  // The size counts the terminator: a bound_size of 16 takes at most 15 characters.
  if (e.bound_string && e.bound_size > 0) CopyCut(*e.bound_string, e.edit_buf, e.bound_size - 1);
}

// The entry being edited, or null when the index is out of range or its editing flag is clear.
_MuiTextEntry* Edited() {
  if (box_editing < 0 || box_editing >= MUI_MAX_BOXES || !mui_text_entry[box_editing].editing) return nullptr;
  return &mui_text_entry[box_editing];
}

}  // namespace

// Sets the box's text only. The edit buffer stays as it is, so during an edit the next cursor
// update shows the buffer again.
void MuiTextEntrySetText(int id, const char* text) {
  if (!MuiCheckId(id, "MuiTextEntrySetText") || !text) return;
  _MuiTextEntry& e = mui_text_entry[id];
  char cut[MUI_TEXT_ENTRY_MAX + 1];
  CopyCut(cut, text, Limit(e));
  int len = static_cast<int>(std::strlen(cut));
  if (e.cursor < 0) e.cursor = 0;
  if (e.cursor > len) e.cursor = len;
  MuiSetText(id, cut);
  if (mouse_box[id].left_arrow || mouse_box[id].right_arrow)
    DebugError("MuiTextEntrySetText", "Text entry boxes should not have arrows turned on");
}

const char* MuiTextEntryGetText(int id) {
  if (!MuiCheckId(id, "MuiTextEntryGetText")) return nullptr;
  const _MuiTextEntry& e = mui_text_entry[id];
  // During an edit the box's own text contains the cursor character, so the buffer is returned
  // instead.
  return e.editing ? e.edit_buf : mouse_box[id].text[0];
}

char MuiTextEntryGetText2(int id, char* dst, int dst_size) {
  if (!dst || dst_size <= 0) return 0;
  dst[0] = '\0';
  if (!MuiIsValidId(id) || mui_text_entry[id].max_len > dst_size) return 0;
  const char* text = MuiTextEntryGetText(id);
  // Never past the caller's buffer, whatever the entry's length says.
  if (std::strlen(text) >= static_cast<size_t>(dst_size)) return 0;
  std::strcpy(dst, text);
  return 1;
}

void MuiTextEntrySetLength(int id, int n) {
  if (!MuiCheckId(id, "MuiTextEntrySetLength")) return;
  if (n > MUI_TEXT_ENTRY_MAX) {
    DebugError("MuiTextEntrySetLength", "Length too long: %d (ID: %d)", n, id);
    n = MUI_TEXT_ENTRY_MAX;
  }
  // A negative length becomes 0, which Limit reads as the full length.
  mui_text_entry[id].max_len = n < 0 ? 0 : n;
}

void MuiTextEntrySetNumberOnly(int id, char flag) {
  if (MuiCheckId(id, "MuiTextEntrySetNumberOnly")) mui_text_entry[id].numbers_only = flag ? 1 : 0;
}

void MuiTextEntrySetStartEditingCB(int id, void (*cb)()) {
  if (MuiCheckId(id, "MuiTextEntrySetStartEditingCB")) mui_text_entry[id].start_editing_cb = cb;
}

void MuiTextEntryRegisterStringVariable(int id, char (*var)[MUI_TEXT_SIZE], int size) {
  if (!var || !MuiCheckId(id, "MuiTextEntryRegisterStringVariable")) return;
  if (size < 1 || size > MUI_TEXT_SIZE) {
    DebugError("MuiTextEntryRegisterStringVariable", "Invalid size: %d (ID: %d)", size, id);
    return;
  }
  _MuiTextEntry& e = mui_text_entry[id];
  e.bound_string = var;
  e.bound_size = size;
  MuiTextEntrySetLength(id, size - 1);
  // The variable itself is cut to what the entry and the variable can hold.
  int limit = Limit(e) < size - 1 ? Limit(e) : size - 1;
  CopyCut(*var, *var, limit);
  MuiTextEntrySetText(id, *var);
}

void MuiTextEntryTurnOnEditing(int id) {
  if (!MuiCheckId(id, "MuiTextEntryTurnOnEditing")) return;
  // One entry at a time: another edited one ends as a press elsewhere ends it.
  if (box_editing >= 0 && box_editing != id && Edited()) MuiTextEntryTurnOffEditing(box_editing, 0);
  if (!MuiIsValidId(id)) return;
  _MuiTextEntry& e = mui_text_entry[id];
  if (e.start_editing_cb) e.start_editing_cb();
  // The callback is foreign code and may have removed the box, so the id is checked again before
  // its text is read.
  if (!MuiIsValidId(id)) return;
  e.editing = 1;
  CopyCut(e.edit_buf, mouse_box[id].text[0], MUI_TEXT_ENTRY_MAX);
  e.cursor = Length(e);
  box_editing = id;
}

// The text is stored whatever commit says; commit only tells the callback how the edit ended, 1
// for Return and 0 for Escape or a mouse press. The editing flag is cleared before the callback
// runs, so a nested call for the same box returns at once.
void MuiTextEntryTurnOffEditing(int id, char commit) {
  if (id < 0 || id >= MUI_MAX_BOXES || !mui_text_entry[id].editing) return;
  EndEditing(id);
  if (MuiIsValidId(id) && mouse_box[id].callback) mouse_box[id].callback(static_cast<signed char>(commit));
}

// Stores the text like any other end of an edit but skips the box's callback.
void MuiTextEntryEndEditingSilently() {
  if (Edited()) EndEditing(box_editing);
  box_editing = -1;
}

int MuiTextEntryGetEditingBox() { return box_editing; }
char MuiIsEditingText() { return Edited() ? 1 : 0; }

void MuiTextEntryHandleMousePress(int id, int, int) {
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  if (mui_text_entry[id].editing && box_editing == id)
    MuiTextEntryTurnOffEditing(id, 0);
  else
    MuiTextEntryTurnOnEditing(id);
  MuiMove(0, 0, 1);
}

char MuiTextEntryHandleMouseMove(int, int) { return (Edited() && box_editing == box_highlighted) ? 1 : 0; }

char MuiTextEntryHandleKeyDown(int code) {
  _MuiTextEntry* e = Edited();
  if (!e) {
    // With no edit running, only Return on a highlighted, shown and active text entry is taken,
    // and it starts the edit.
    int id = box_highlighted;
    if (code != CME_KEY_RETURN || !MuiIsValidId(id)) return 0;
    const _MouseBox& b = mouse_box[id];
    if (b.type != MUI_TYPE_TEXT_ENTRY || !b.shown || !b.active) return 0;
    MuiTextEntryTurnOnEditing(id);
    return 1;
  }
  int len = Length(*e);
  switch (code) {
    case CME_KEY_ESCAPE:
      MuiTextEntryTurnOffEditing(box_editing, 0);
      return 1;
    case CME_KEY_RETURN:
      MuiTextEntryTurnOffEditing(box_editing, 1);
      return 1;
    case CME_KEY_LEFT:
      if (e->cursor > 0) e->cursor--;
      break;
    case CME_KEY_RIGHT:
      if (e->cursor < len) e->cursor++;
      break;
    case CME_KEY_BACKSPACE:
      if (e->cursor <= 0) return 1;
      // The count includes the terminator. With "abcd" and the cursor at 2, three bytes move from
      // index 2 to 1, giving "acd" with the cursor at 1.
      std::memmove(e->edit_buf + e->cursor - 1, e->edit_buf + e->cursor, static_cast<size_t>(len - e->cursor + 1));
      e->cursor--;
      break;
    case CME_KEY_DELETE:
      if (e->cursor >= len) return 1;
      std::memmove(e->edit_buf + e->cursor, e->edit_buf + e->cursor + 1, static_cast<size_t>(len - e->cursor));
      break;
    case CME_KEY_UP:
    case CME_KEY_DOWN:
      // Up and Down are consumed without effect while an entry is edited.
      return 1;
    default:
      return 0;
  }
  MuiTextEntryUpdateCursor();
  MuiPlaySoundId(MUI_SOUND_KEY);
  return 1;
}

char MuiTextEntryHandleKeyDownChar(int ch) {
  _MuiTextEntry* e = Edited();
  if (!e || ch == CME_KEY_BACKSPACE || ch == CME_KEY_RETURN || ch == CME_KEY_ESCAPE) return 0;
  // Only the characters of a line of Windows-1252 text.
  if (ch < 32 || ch > 255) return 0;
  MuiPlaySoundId(MUI_SOUND_KEY);
  int len = Length(*e);
  // A full entry still consumes the character, whereas a non-digit in a numbers-only entry is
  // reported as not handled.
  if (len >= Limit(*e)) return 1;
  if (e->numbers_only && (ch < '0' || ch > '9')) return 0;
  if (e->cursor < 0 || e->cursor > len) e->cursor = len;
  // Opens a gap of one byte, moving the terminator too: "abcd" with the cursor at 2 moves three
  // bytes. The length check above keeps the longer text inside the buffer.
  std::memmove(e->edit_buf + e->cursor + 1, e->edit_buf + e->cursor, static_cast<size_t>(len - e->cursor + 1));
  e->edit_buf[e->cursor++] = static_cast<char>(ch);
  MuiTextEntryUpdateCursor();
  return 1;
}

char MuiTextEntryTick(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) return 0;
  if (!mui_text_entry[id].editing || box_editing != id) {
    entry_state.mte_cursor_on = 0;
    return 0;
  }
  // Set again on each tick, so the box stays pressed until the edit ends.
  if (MuiIsValidId(id)) mouse_box[id].pressed = 1;
  uint32_t now = MuiPlatformTickCount();
  // The unsigned difference stays right when the tick count wraps past zero.
  if (now - entry_state.last_blink_time >= MUI_TEXT_ENTRY_BLINK_MS) {
    entry_state.mte_cursor_on = !entry_state.mte_cursor_on;
    MuiTextEntryUpdateCursor();
    entry_state.last_blink_time = now;
  }
  return 1;
}

void MuiTextEntryUpdateCursor() {
  _MuiTextEntry* e = Edited();
  if (!e || !MuiIsValidId(box_editing)) return;
  int len = Length(*e);
  int at = (e->cursor >= 0 && e->cursor <= len) ? e->cursor : len;
  // Room for the longest text, the cursor character and the terminator. "abcd" with the cursor at
  // 2 is shown as "ab_cd" or "ab cd", depending on the blink phase.
  char shown[MUI_TEXT_ENTRY_MAX + 2];
  std::memcpy(shown, e->edit_buf, static_cast<size_t>(at));
  shown[at] = entry_state.mte_cursor_on ? '_' : ' ';
  std::memcpy(shown + at + 1, e->edit_buf + at, static_cast<size_t>(len - at + 1));
  MuiSetText(box_editing, shown);
}

void MuiTextEntryReset(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  // Drops a running edit without storing its text or calling a callback, and forgets the bound
  // string.
  mui_text_entry[id] = kReset;
  if (box_editing == id) box_editing = -1;
}

void MuiTextEntryResetAll() {
  for (_MuiTextEntry& e : mui_text_entry) e = kReset;
  box_editing = -1;
  entry_state = {};
}
