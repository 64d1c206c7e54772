// What the screens' layout tables share: the toolkit's rows and their maker
// (mui/mui_layout_rows.h) and the screens' text colours. No state.
#pragma once

#include "mui/mui_layout_rows.h"

#include <array>

constexpr std::array<float, 3> kLayoutWhite = {1, 1, 1};
constexpr std::array<float, 3> kLayoutBlack = {0, 0, 0};
constexpr std::array<float, 3> kLayoutPink = {191 / 255.0f, 95 / 255.0f, 191 / 255.0f};
constexpr std::array<float, 3> kLayoutYellow = {1, 216 / 255.0f, 0};
