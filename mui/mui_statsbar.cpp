// The value bar (type 11): a segmented level meter: placeholders that do the harmless thing.
// State: none.
#include "mui/mui_statsbar.h"

#include "core/com_placeholder.h"

void MuiStatsbarDraw(int) { QM_PLACEHOLDER("MuiStatsbarDraw"); }
