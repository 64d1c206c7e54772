// Placeholders for the light, material and model-drawing switches that the GL
// defaults re-apply; each logs once that it is not there yet and does nothing.
#pragma once

void ComGlPendingSetupLights();                          // ComGlLightsSetupLights
void ComGlPendingApplyAdvancedMaterialsSetting();        // ComGlMaterialsApplyAdvancedMaterialsSetting
void ComGlPendingSetSpecularColourLocalViewpoint();      // ComGlLightsSetSpecularColourLocalViewpoint(-1)
void ComGlPendingDrawSpecularHighlightsOnTopOfTexture(); // ComGlXfileDrawSpecularHighlightsOnTopOfTexture(-1)
