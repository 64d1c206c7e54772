// The value bar (type 11): a level meter of blocks in up to three colours (the
// standard textures 14, 15, 16): low to limit1, limit1 to limit2, limit2 to pos.
// One block covers `step` of the value; the last block of a zone may be partial.
//
// State: mui_statsbar, one record per box id; the counts of the two bad-value
// reports (each made at most 5 times in a run). Main thread only.
#pragma once

#include "mui/mui_boxes.h"

struct _MuiStatsbar {
  float low, high;
  float limit1, limit2;  // ends of the first and second colour zones
  float step;            // value covered by one block
  float pos;             // the value shown
  float gap;             // virtual units between blocks
};

extern _MuiStatsbar mui_statsbar[MUI_MAX_BOXES];

// Makes the box a value bar: limit1 = mid / 2, limit2 = mid, pos as given, no gaps.
void MuiStatsbarSetValues(int id, float low, float high, float mid, float step, float pos);
// Both limits given, gaps of 1 unit, pos clamped by MuiStatsbarSetPos.
void MuiStatsbarSetValues3(int id, float low, float high, float limit1, float limit2, float step, float pos);
// Clamped to low..high (logged).
void MuiStatsbarSetPos(int id, float pos);
void MuiStatsbarSetGap(int id, float gap);

// The blocks of a value bar, in drawing order: visit gets the standard texture
// and the virtual rectangle of each block wide enough to show (one window pixel).
// 0 (logged, at most 5 times a run each) when the values or the position are bad.
char MuiStatsbarForEachBlock(int id, void (*visit)(void* ctx, int texture, float x, float y, float w, float h),
                             void* ctx);
// GL, inside the 2D mode.
void MuiStatsbarDraw(int id);

// The records and the report counts back to 0 (tests; MuiResetAll).
void MuiStatsbarResetAll();
