// Miscellaneous utilities: random numbers in ranges and with chances, moving a
// point toward a target, power-of-two sizes, the throb value, a float that wanders
// between limits, case-insensitive search, picture names, dates, the user's
// standard folders and text-conversion stubs.
// State: the random generator (rand unless a test injects one) and the frame
// clock that the wandering value reads.
#pragma once

#include "core/com_math.h"

#include <cstdint>

// The generator behind every random helper; null restores rand. Its values must
// lie in 0..RAND_MAX like rand's.
void ComMiscSetRandomGenerator(int (*generator)());
int ComMiscRand();

// The frame clock that the wandering value reads: the frame time in milliseconds
// and the seconds since the previous frame. Null restores the game's frame clock.
void ComMiscSetFrameClock(uint32_t (*now_ms)(), float (*per_second)());

// Random numbers.
float ComMiscRandFloat(float limit, char random_sign);  // in [0, abs(limit)), stepped by its size
int ComMiscRandSign();                                  // 1 or -1
char ComMiscRandChance(int n);                          // true with probability n / (n + 1)
char ComMiscRand1InN(int n);                            // true with probability 1 / n
float ComMiscRandRangeFloat(float min, float max, char random_sign);
int ComMiscRandRangeInt(int min, int max, char random_sign);  // max itself never comes
unsigned long ComMiscRandRangeULong(unsigned long min, unsigned long max);

// Movement and ranges. The move functions return 1 when the point has arrived.
char ComMiscMoveVectorAtSpeed(_Vector3d* point, const _Vector3d* target, float step);
char ComMiscMoveVectorAtSpeed2(_Vector3d* point, const _Vector3d* target, float step, float tolerance);
char ComMiscMoveVectorAtSpeed2D(_Vector2d* point, const _Vector2d* target, float step);
void ComMiscKeepInRangeFloat(float* value, float min, float max);
char ComMiscChangeVariableAtSpeedToDesiredAmount(float* value, float target, float step);
float ComMiscGetSideOfLinePointIsOn2D(const _Vector2d* p, const _Vector2d* a, const _Vector2d* b);
float ComMiscGetSideOfLinePointIsOn2DXZ(const _Vector3d* p, const _Vector3d* a, const _Vector3d* b);
float ComMiscGetSideOfLinePointIsOn2DPerp(const _Vector2d* p, const _Vector2d* a, const _Vector2d* b);
float ComMiscGetSideOfLinePointIsOn2DPerpXZ(const _Vector3d* p, const _Vector3d* a, const _Vector3d* b);

// The nearest power of two by fixed bounds (a value halfway goes up), for
// texture and glyph-cell sizes; 0 when no 32-bit power of two is large enough.
unsigned int ComMiscGetClosestPowerOf2(unsigned int n);
// Advances phase by 2 * speed and returns a pulse in 0..1 (0 at phase 0).
float ComMiscThrobEffect(float* phase, float speed);
// First occurrence of part in text, ignoring the case of ASCII letters.
const char* ComMiscStrIStr(const char* text, const char* part);
char* ComMiscStrIStr(char* text, const char* part);
// 1 for names ending in .jpg, .jpeg, .tga or .bmp (any case).
char ComMiscIsFilenamePicture(const char* name);
void ComMiscShowBinary(unsigned long value, int bits, char* out);
char ComMiscGetDesktopDirectory(char* buffer, int size);
char ComMiscGetDocumentsDirectory(char* buffer, int size);
char ComMiscGetApplicationsDirectory(char* buffer, int size);
// Local date and time; each pointer may be null.
void ComMiscGetTodaysDate(int* year, int* month, int* day);
void ComMiscGetCurrentTime(int* hour, int* minute, int* second);
// Steps a date back one day in place (Gregorian calendar).
void ComMiscGetPreviousDay(int* year, int* month, int* day);

// A float that wanders at random between limits (the game-over text).
struct _ComMiscChangeVarFloat {
  uint8_t set_up;
  uint32_t min_wait, max_wait;  // milliseconds between travels
  float min_value, max_value;
  uint8_t random_sign;          // new targets may be negated
  float angle;                  // non-zero: the value is an angle in radians
  float max_angle_step;         // largest change of an angle per target (0: anywhere)
  float min_speed, max_speed;   // units per second
  float value;
  uint8_t moving;
  uint32_t next_change_time;    // frame clock; 0 when not yet drawn
  float speed;
  float target;
};

float ComMiscSetupChangeVarFloat(uint32_t min_wait, uint32_t max_wait, float min, float max, char random_sign,
                                 float angle, float max_angle_step, float min_speed, float max_speed,
                                 char random_start, _ComMiscChangeVarFloat* record);
// Once per frame: moves the value and draws new targets; returns the value.
float ComMiscChangeVarFloatTick(_ComMiscChangeVarFloat* record);

// Text conversion stubs: not provided on this platform.
char ComUnicodeConvertAnsiStrToUnicode(const char* text, wchar_t* wide_out, int size);
char ComUnicodeConvertUnicodeStrToAnsi(const wchar_t* wide, char* text_out, int size);
const wchar_t* ComUnicodeConvertAsciiStringToUnicode(const char* text);
const wchar_t* ComUnicodeConvertAsciiStringToUnicode2(const char* text);
const char* ComUnicodeConvertUnicodeStringToAscii(const wchar_t* wide);
const char* ComUnicodeConvertUnicodeStringToAscii2(const wchar_t* wide);
