// Placeholders for the light, material and model-drawing switches (see the header).
// State: one "reported" flag per placeholder.
#include "graphics/com_gl_pending.h"

#include "core/com_debug.h"

namespace {

void ReportOnce(bool* reported, const char* name) {
  if (*reported) return;
  *reported = true;
  DebugWarning(name, "not there yet");
}

bool lights_reported = false, materials_reported = false, specular_reported = false, highlights_reported = false;

}  // namespace

void ComGlPendingSetupLights() { ReportOnce(&lights_reported, "ComGlLightsSetupLights"); }
void ComGlPendingApplyAdvancedMaterialsSetting() {
  ReportOnce(&materials_reported, "ComGlMaterialsApplyAdvancedMaterialsSetting");
}
void ComGlPendingSetSpecularColourLocalViewpoint() {
  ReportOnce(&specular_reported, "ComGlLightsSetSpecularColourLocalViewpoint");
}
void ComGlPendingDrawSpecularHighlightsOnTopOfTexture() {
  ReportOnce(&highlights_reported, "ComGlXfileDrawSpecularHighlightsOnTopOfTexture");
}
