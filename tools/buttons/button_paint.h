// Painting of the menu theme's pieces: green lacquer faces in gold frames,
// panels of felt, and the small glyphs of the controls. Each painter returns
// a canvas with a transparent surround; the caller writes it with its colour
// premultiplied, so that a piece drawn opaque shows black where it is clear.
//
// The faces are drawn whole and stretched over boxes of any shape, so they
// carry no detail that stretching would spoil: vertical gradients, even
// frames, soft edges. The glyphs are added onto the faces (their black adds
// nothing), so they are light shapes on black.
#pragma once

#include "game/panel_art.h"
#include "tools/common/raster.h"

// How a face looks in one state.
enum class ButtonState { kNormal, kPressed, kHighlighted, kDisabled };

// The colour scheme of a family of faces.
struct ButtonScheme {
  RasterColour face_top, face_bottom;  // lacquer, top and bottom of the face
  float rim;                           // frame width as a fraction of the height
  float radius;                        // corner radius as a fraction of the height
};

// The schemes of the game's buttons.
ButtonScheme ButtonSchemeMain();
ButtonScheme ButtonSchemeOption();
ButtonScheme ButtonSchemeStop();

// A w x h button face of the scheme in the state.
RasterCanvas ButtonPaintFace(int w, int h, const ButtonScheme& scheme, ButtonState state, uint32_t seed);

// Panels, at the size of their art and with its line where it says (drawn in
// nine parts, game/panel_art.h). kFrame: a gold band round a dark,
// see-through middle; kBack: a felt panel with a fine gold line; kBack2: a
// dark plaque for labels; kBack3: a walnut panel with a brass line.
enum class PanelKind { kFrame, kBack, kBack2, kBack3 };
RasterCanvas ButtonPaintPanel(const _PanelArt& art, PanelKind kind, uint32_t seed);

// The flat, greyed plaque that stands for any disabled box.
RasterCanvas ButtonPaintDisabledPlaque(int w, int h, uint32_t seed);

// Glyphs of the controls (light on black).
enum class GlyphKind {
  kArrowLeft,
  kArrowRight,
  kSliderKnob,
  kListButton,
  kCheck,
  kUncheck,
  kScriptButton,
};
RasterCanvas ButtonPaintGlyph(int w, int h, GlyphKind kind);

// The open list: its top and bottom caps, its middle and its scroll rows (an
// arrow up or down in a row of the middle's look).
enum class ListPart { kTop, kMiddle, kBottom, kScrollUp, kScrollDown };
RasterCanvas ButtonPaintListPart(int w, int h, ListPart part, uint32_t seed);
// The glowing bar of the open list's selection.
RasterCanvas ButtonPaintListSelection(int w, int h);

// A segment of a value bar or bar graph: a glossy bar in the colour.
RasterCanvas ButtonPaintBarSegment(int w, int h, RasterColour colour);
// The side bar of a list panel (a groove) and its knob.
RasterCanvas ButtonPaintPanelTrack(int w, int h);
RasterCanvas ButtonPaintPanelKnob(int w, int h);
// A colour picker's bar: from black at the left to the colour at the right.
RasterCanvas ButtonPaintColourBar(int w, int h, RasterColour colour);
