// The online matchup's player-list session.
#pragma once

// Resets the online matchup session; with cancel set withdraws pending requests.
void TbServerResetVars(char cancel);
