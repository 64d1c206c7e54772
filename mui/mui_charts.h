// The display-only chart kinds that the toolkit's core dispatches to: the pie
// chart (type 15), the bar graph (type 14) and the progress bar (type 12).
#pragma once

#include "mui/mui_bargraph.h"
#include "mui/mui_pie.h"
#include "mui/mui_progress.h"
