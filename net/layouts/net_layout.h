// The layouts of the network screens: tables of rows made by MuiLayoutCreate,
// and their colours. No state.
#pragma once

#include "mui/mui_layout_rows.h"

#include <array>

constexpr std::array<float, 3> kNetWhite = {1, 1, 1}, kNetBlack = {0, 0, 0};
