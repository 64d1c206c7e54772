// Miscellaneous utilities: random ranges and chances, movement toward targets,
// power-of-two sizes, the throb pulse, the wandering float, text search, picture
// names, dates and the text-conversion stubs.
// State: the injectable random generator and frame clock.
#include "core/com_misc_utils.h"

#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "core/com_pref.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>

namespace {

// Supplies the small shared helpers, many of them resting on two replaceable sources: this
// generator, where null means the library's rand, and the frame clock below. The random helpers
// draw through ComMiscRand, so installing one generator steers them all, and the number of draws
// affects what later calls see. The wandering float combines both sources:
// ComMiscSetupChangeVarFloat prepares a record, then ComMiscChangeVarFloatTick advances it by
// frame time. The remaining helpers work on the caller's values, apart from the date calls, which
// read the system clock.
int (*cm_rand)() = nullptr;

// The main loop's frame clock.
uint32_t FrameNow() { return n3d_current_time; }
// The value is the length of a frame in seconds, so multiplying a speed by it gives the movement
// for one frame.
float FramePerSecond() { return n3d_per_second; }

// Never null, because ComMiscSetFrameClock falls back to the defaults, so the tick calls both
// without a test.
uint32_t (*cm_now)() = FrameNow;
float (*cm_per_second)() = FramePerSecond;

// 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
char IsLeapYear(int year) { return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0; }

// The part of a move shared by the 2D and 3D forms: the fraction of the way to go.
float MoveFraction(float m, float step) { return (m >= step) ? step / m : 1.0f; }

}  // namespace

// The generator should return values of 0 or more, as rand does: the helpers take remainders,
// which would otherwise turn negative.
void ComMiscSetRandomGenerator(int (*generator)()) { cm_rand = generator; }

int ComMiscRand() { return cm_rand ? cm_rand() : rand(); }

// Each argument falls back by itself, so a test can replace the time and keep the frame length.
void ComMiscSetFrameClock(uint32_t (*now_ms)(), float (*per_second)()) {
  cm_now = now_ms ? now_ms : FrameNow;
  cm_per_second = per_second ? per_second : FramePerSecond;
}

// Picks a random multiple of a step that grows with the limit, starting from 0. A limit of 5 uses
// steps of 0.001 and 5000 choices, 0 to 4.999; from 100 upward only whole numbers come out. The
// sign of the limit is ignored.
float ComMiscRandFloat(float limit, char random_sign) {
  float l = std::fabs(limit);
  float step;
  if (l < 0.01f)
    step = 0.000001f;
  else if (l < 0.1f)
    step = 0.00001f;
  else if (l < 1.0f)
    step = 0.0001f;
  else if (l < 10.0f)
    step = 0.001f;
  else if (l < 100.0f)
    step = 0.01f;
  else
    step = 1.0f;
  float q = std::trunc(l / step);
  if (!(q < 2147483648.0f)) q = 2147483648.0f;  // rand never reaches that: mod changes nothing
  long k = static_cast<long>(q);
  float r = 0.0f;
  // With no whole step inside the limit, as for 0, the result is 0 and no number is drawn; the
  // test also keeps the remainder from dividing by zero.
  if (k > 0) r = static_cast<float>(ComMiscRand() % k) * step;
  if (r < 0 || (r >= l && l > 0)) DebugError("ComMiscRandFloat", "Function not working properly");
  // The sign costs a second draw, so asking for it shifts the sequence for later callers.
  if (random_sign && ComMiscRand() % 2 == 0) r = -r;
  return r;
}

int ComMiscRandSign() { return (ComMiscRand() % 2) ? 1 : -1; }

// Gives 1 in n out of n + 1 cases: about three in four for 3, an even chance for 1. The sum is
// done in long because n + 1 could overflow an int.
char ComMiscRandChance(int n) {
  if (n < 1) return 0;
  return (ComMiscRand() % (static_cast<long>(n) + 1) == 0) ? 0 : 1;
}

// Below 2 the answer is 1 without a draw.
char ComMiscRand1InN(int n) {
  if (n < 2) return 1;
  return (ComMiscRand() % n == 0) ? 1 : 0;
}

// The minimum can come up, while the maximum is the excluded limit passed on to ComMiscRandFloat.
// An empty or reversed range gives min. With random_sign, a range of 2 to 5 also yields -5 to -2.
float ComMiscRandRangeFloat(float min, float max, char random_sign) {
  float r = (min < max) ? min + ComMiscRandFloat(max - min, 0) : min;
  if (random_sign && ComMiscRandChance(1)) r = -r;
  return r;
}

int ComMiscRandRangeInt(int min, int max, char random_sign) {
  int r = min;
  if (min < max) {
    // The maximum is left out: 1 to 4 gives 1, 2 or 3. The span is taken in 64 bits because two
    // ints can lie further apart than an int can hold.
    long long span = static_cast<long long>(max) - min;
    r = static_cast<int>(min + ComMiscRand() % span);
  }
  if (random_sign && ComMiscRandChance(1)) r = -r;
  return r;
}

unsigned long ComMiscRandRangeULong(unsigned long min, unsigned long max) {
  if (min >= max) return min;
  return min + static_cast<unsigned long>(ComMiscRand()) % (max - min);
}

// step limits the move on the axis with the most left to go, not the straight-line distance; the
// other axes scale along. From (0, 0, 0) to (10, 5, 0) with step 2 the fraction is 0.2 and the
// point reaches (2, 1, 0). Null pointers count as arrived, so a caller waiting for arrival does
// not wait forever.
char ComMiscMoveVectorAtSpeed2(_Vector3d* point, const _Vector3d* target, float step, float tolerance) {
  if (!point || !target) return 1;
  float dx = target->x - point->x, dy = target->y - point->y, dz = target->z - point->z;
  float m = std::fmax(std::fabs(dx), std::fmax(std::fabs(dy), std::fabs(dz)));
  // Already there. Leaving now also keeps MoveFraction from dividing zero by zero when step is 0.
  if (m == 0) return 1;
  float f = MoveFraction(m, step);
  // Copying the target lands on it exactly, without the rounding error of adding the difference.
  if (f >= 1.0f) {
    *point = *target;
  } else {
    point->x += dx * f;
    point->y += dy * f;
    point->z += dz * f;
  }
  // With tolerance 0.1, a move covering 90% of the remaining way already reports arrival, although
  // the point itself is still short of the target.
  return f >= 1.0f - tolerance ? 1 : 0;
}

char ComMiscMoveVectorAtSpeed(_Vector3d* point, const _Vector3d* target, float step) {
  return ComMiscMoveVectorAtSpeed2(point, target, step, 0.0f);
}

char ComMiscMoveVectorAtSpeed2D(_Vector2d* point, const _Vector2d* target, float step) {
  if (!point || !target) return 1;
  // Both heights are 0, so the third axis never affects which distance is the largest.
  _Vector3d p = {point->x, point->y, 0.0f}, t = {target->x, target->y, 0.0f};
  char arrived = ComMiscMoveVectorAtSpeed2(&p, &t, step, 0.0f);
  point->x = p.x;
  point->y = p.y;
  return arrived;
}

// The maximum is applied last, so it wins if the two bounds are reversed.
void ComMiscKeepInRangeFloat(float* value, float min, float max) {
  if (!value) return;
  if (*value < min) *value = min;
  if (*value > max) *value = max;
}

// The direction comes from the target, so the sign of step does not matter. The last step is cut
// short to land exactly: 4.5 toward 5 with step 1 gives 5 and returns 1.
char ComMiscChangeVariableAtSpeedToDesiredAmount(float* value, float target, float step) {
  if (!value || *value == target) return 1;
  step = std::fabs(step);
  if (*value < target)
    *value = (*value + step >= target) ? target : *value + step;
  else
    *value = (*value - step <= target) ? target : *value - step;
  return *value == target ? 1 : 0;
}

// The sign is the opposite of ComMathGetSideOfLineAPointIsOn2D: for the line (0, 0) to (1, 0) and
// the point (0, 1) this gives -1, the other +1. The two cannot be swapped without turning the
// tests round.
float ComMiscGetSideOfLinePointIsOn2D(const _Vector2d* p, const _Vector2d* a, const _Vector2d* b) {
  if (!p || !a || !b) return 0.0f;
  return (a->y - p->y) * (b->x - a->x) - (a->x - p->x) * (b->y - a->y);
}

float ComMiscGetSideOfLinePointIsOn2DXZ(const _Vector3d* p, const _Vector3d* a, const _Vector3d* b) {
  if (!p || !a || !b) return 0.0f;
  // Works on the ground plane: z takes the place of y, and height is ignored.
  _Vector2d p2 = {p->x, p->z}, a2 = {a->x, a->z}, b2 = {b->x, b->z};
  return ComMiscGetSideOfLinePointIsOn2D(&p2, &a2, &b2);
}

// Measures along the line instead of across it: negative behind a, 0 level with a, and the squared
// length of the line when level with b.
float ComMiscGetSideOfLinePointIsOn2DPerp(const _Vector2d* p, const _Vector2d* a, const _Vector2d* b) {
  if (!p || !a || !b) return 0.0f;
  return (p->x - a->x) * (b->x - a->x) + (p->y - a->y) * (b->y - a->y);
}

float ComMiscGetSideOfLinePointIsOn2DPerpXZ(const _Vector3d* p, const _Vector3d* a, const _Vector3d* b) {
  if (!p || !a || !b) return 0.0f;
  _Vector2d p2 = {p->x, p->z}, a2 = {a->x, a->z}, b2 = {b->x, b->z};
  return ComMiscGetSideOfLinePointIsOn2DPerp(&p2, &a2, &b2);
}

unsigned int ComMiscGetClosestPowerOf2(unsigned int n) {
  // Below 2 gives 2; above that each bound is 1.5 times the lower power.
  if (n < 2) return 2;
  // 6 to 11 give 8, and 12 moves on to 16. This rule holds up to 12287.
  for (unsigned int power = 4; power <= 8192; power *= 2)
    if (n < power + power / 2) return power;
  // From 12288 on the size is rounded up, so 16385 gives 32768. Above 2^31 no 32-bit power is
  // large enough; doubling would wrap to 0 and the loop would never end.
  if (n > 0x80000000u) return 0;
  unsigned int power = 16384;
  while (power < n) power *= 2;
  return power;
}

// The caller keeps phase between calls. Phase 0 gives 0, pi gives the peak of 1 and 2pi returns to
// 0, so one pulse takes pi / speed calls. Wrapping by 4pi, two whole turns, leaves the sine
// unchanged but happens once per call, so speed must stay small.
float ComMiscThrobEffect(float* phase, float speed) {
  if (!phase) return 0.0f;
  *phase += 2 * speed;
  if (*phase >= 4 * COM_MATH_PI) *phase -= 4 * COM_MATH_PI;
  if (*phase < -2 * COM_MATH_PI) *phase += 4 * COM_MATH_PI;
  return (std::sin(3 * COM_MATH_PI / 2 + *phase) + 1) / 2;
}

const char* ComMiscStrIStr(const char* text, const char* part) {
  // An empty part finds nothing here, unlike strstr, which would return the start of the text.
  if (!text || !part || !*part) return nullptr;
  size_t n = strlen(part);
  for (const char* t = text; *t; t++)
    if (strncasecmp(t, part, n) == 0) return t;
  return nullptr;
}

char* ComMiscStrIStr(char* text, const char* part) {
  // The cast to const selects the other overload; without it this function would call itself.
  // Removing const from the result is allowed because the text came in writable.
  return const_cast<char*>(ComMiscStrIStr(static_cast<const char*>(text), part));
}

char ComMiscIsFilenamePicture(const char* name) {
  if (!name) return 0;
  size_t len = strlen(name);
  if (len < 4) return 0;
  // The last dot decides, so "a.jpg.txt" is not a picture. A name that is only an extension, such
  // as ".jpg", is refused as well.
  const char* dot = strrchr(name, '.');
  if (!dot || dot == name || strlen(dot + 1) < 3) return 0;
  const char* ext = dot + 1;
  for (const char* known : {"jpg", "jpeg", "tga", "bmp"})
    if (strcasecmp(ext, known) == 0) return 1;
  return 0;
}

void ComMiscShowBinary(unsigned long, int, char* out) {
  DebugError("ComMiscShowBinary", "Not supported on MAC");
  // out needs room for 14 characters, the terminator included.
  if (out) strcpy(out, "Not Supported");
}

char ComMiscGetDesktopDirectory(char* buffer, int size) { return ComMacMiscGetDesktopDirectory(buffer, size); }
char ComMiscGetDocumentsDirectory(char* buffer, int size) { return ComMacMiscGetDocumentsDirectory(buffer, size); }
char ComMiscGetApplicationsDirectory(char* buffer, int size) { return ComMacMiscGetApplicationsDirectory(buffer, size); }

void ComMiscGetTodaysDate(int* year, int* month, int* day) {
  time_t now = time(nullptr);
  struct tm local = {};
  localtime_r(&now, &local);
  // The library counts years from 1900 and months from 0. Null outputs are skipped, so a caller
  // can ask for one part alone.
  if (year) *year = local.tm_year + 1900;
  if (month) *month = local.tm_mon + 1;
  if (day) *day = local.tm_mday;
}

// Reads the clock separately from ComMiscGetTodaysDate, so a date and a time fetched around
// midnight may belong to different days.
void ComMiscGetCurrentTime(int* hour, int* minute, int* second) {
  time_t now = time(nullptr);
  struct tm local = {};
  localtime_r(&now, &local);
  if (hour) *hour = local.tm_hour;
  if (minute) *minute = local.tm_min;
  if (second) *second = local.tm_sec;
}

void ComMiscGetPreviousDay(int* year, int* month, int* day) {
  if (!year || !month || !day) return;
  // An invalid date is reported and left unchanged. The day is checked only against 31, whatever
  // the month.
  if (*year < 0 || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
    DebugError("ComMiscGetPreviousDay", "Invalid date %04d:%02d:%02d", *year, *month, *day);
    return;
  }
  if (*day >= 2) {
    (*day)--;
    return;
  }
  // Only the first of a month gets this far, so the case depends on the length of the month
  // before.
  switch (*month) {
    case 1:
      (*year)--;
      *month = 12;
      *day = 31;
      break;
    // 1 March 2024 becomes 29 February, 1 March 2023 becomes 28 February.
    case 3:
      *month = 2;
      *day = IsLeapYear(*year) ? 29 : 28;
      break;
    case 2: case 4: case 6: case 8: case 9: case 11:
      (*month)--;
      *day = 31;
      break;
    default:  // May, July, October, December
      (*month)--;
      *day = 30;
      break;
  }
}

// Stores the settings and clears the schedule, so the first tick picks a waiting time. Without
// random_start the record's value is kept, so the caller must have set it beforehand. Conflicting
// angle settings are reported, but the setup still completes.
float ComMiscSetupChangeVarFloat(uint32_t min_wait, uint32_t max_wait, float min, float max, char random_sign,
                                 float angle, float max_angle_step, float min_speed, float max_speed,
                                 char random_start, _ComMiscChangeVarFloat* record) {
  if (!record) return 0.0f;
  if (angle != 0 && random_sign) DebugError("ComMiscSetupChangeVarFloat", "Sign and angle specified");
  if (angle == 0 && max_angle_step != 0) DebugError("ComMiscSetupChangeVarFloat", "Parameter Error");
  record->min_wait = min_wait;
  record->max_wait = max_wait;
  record->min_value = min;
  record->max_value = max;
  record->random_sign = random_sign ? 1 : 0;
  record->angle = angle;
  record->max_angle_step = max_angle_step;
  record->min_speed = min_speed;
  record->max_speed = max_speed;
  if (random_start) record->value = ComMiscRandRangeFloat(min, max, random_sign);
  record->next_change_time = 0;
  record->moving = 0;
  record->set_up = 1;
  return record->value;
}

// Cycles through three stages: choosing a waiting time, waiting, and moving to a target. Meant to
// run once per frame, since each call while moving adds a full frame's step.
float ComMiscChangeVarFloatTick(_ComMiscChangeVarFloat* r) {
  if (!r) return 0.0f;
  if (!r->set_up) {
    DebugError("ComMiscChangeVarFloatTick", "Var not setup");
    return 0.0f;
  }
  uint32_t now = cm_now();
  if (r->moving) {
    float step = r->speed * cm_per_second();
    // The value stops on the first tick that reaches or passes the target and is not pulled back,
    // so it can overshoot by part of a step.
    if (r->target >= r->value) {
      r->value += step;
      if (r->value >= r->target) r->moving = 0;
    } else {
      r->value -= step;
      if (r->value <= r->target) r->moving = 0;
    }
  }
  // 0 marks that no time has been chosen. A move that ended just above gets its next wait in the
  // same call.
  if (!r->moving && r->next_change_time == 0)
    r->next_change_time = now + static_cast<uint32_t>(ComMiscRandRangeULong(r->min_wait, r->max_wait));
  // The signed difference survives the clock wrapping round: a time of 5 against 4294967290 counts
  // as 11 ms past. Waits must therefore stay below 2^31 ms.
  if (!r->moving && r->next_change_time != 0 && static_cast<int32_t>(now - r->next_change_time) >= 0) {
    r->next_change_time = 0;
    if (r->angle != 0 && r->max_angle_step != 0) {
      // The new angle lies within max_angle_step of the present one, is brought back by at most
      // one turn, and is then held to the range.
      float t = r->value + ComMiscRandFloat(r->max_angle_step, 1);
      if (t < 0)
        t += COM_MATH_TWO_PI;
      else if (t >= COM_MATH_TWO_PI)
        t -= COM_MATH_TWO_PI;
      ComMiscKeepInRangeFloat(&t, r->min_value, r->max_value);
      r->target = t;
    } else {
      r->target = ComMiscRandRangeFloat(r->min_value, r->max_value, r->random_sign);
    }
    // Shifts the value by a whole turn so the move takes the shorter way. At 6.0 with target 0.2
    // it becomes about -0.28 and climbs, so the returned angle can lie outside 0 to 2pi.
    if (r->angle != 0) {
      if (r->target - r->value > COM_MATH_PI)
        r->value += COM_MATH_TWO_PI;
      else if (r->target - r->value < -COM_MATH_PI)
        r->value -= COM_MATH_TWO_PI;
    }
    r->speed = ComMiscRandRangeFloat(r->min_speed, r->max_speed, 0);
    r->moving = 1;
  }
  return r->value;
}

namespace {
// Reports a missing conversion once per call, unless an argument is null.
template <typename T>
T NotImplemented(const void* arg, const char* function, T empty) {
  // A null argument gives null or 0 silently, which lets callers tell it from the empty string
  // returned for real text.
  if (!arg) return T{};
  DebugError(function, "Not implemented yet");
  return empty;
}
// These live as long as the program, so the returned pointers stay valid and must not be freed.
const wchar_t empty_wide[1] = {0};
const char empty_text[1] = {0};
}  // namespace

// Both pointers must be set for the report to appear. The result is 0 either way, and wide_out is
// never written.
char ComUnicodeConvertAnsiStrToUnicode(const char* text, wchar_t* wide_out, int) {
  return NotImplemented<char>(text && wide_out ? text : nullptr, "ComUnicodeConvertAnsiStrToUnicode", 0);
}
char ComUnicodeConvertUnicodeStrToAnsi(const wchar_t* wide, char* text_out, int) {
  return NotImplemented<char>(wide && text_out ? wide : nullptr, "ComUnicodeConvertUnicodeStrToAnsi", 0);
}
const wchar_t* ComUnicodeConvertAsciiStringToUnicode(const char* text) {
  return NotImplemented<const wchar_t*>(text, "ComUnicodeConvertAsciiStringToUnicode", empty_wide);
}
const wchar_t* ComUnicodeConvertAsciiStringToUnicode2(const char* text) {
  return NotImplemented<const wchar_t*>(text, "ComUnicodeConvertAsciiStringToUnicode2", empty_wide);
}
const char* ComUnicodeConvertUnicodeStringToAscii(const wchar_t* wide) {
  return NotImplemented<const char*>(wide, "ComUnicodeConvertUnicodeStringToAscii", empty_text);
}
const char* ComUnicodeConvertUnicodeStringToAscii2(const wchar_t* wide) {
  return NotImplemented<const char*>(wide, "ComUnicodeConvertUnicodeStringToAscii2", empty_text);
}
