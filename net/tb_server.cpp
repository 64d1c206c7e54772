// The matchup screens' session (a placeholder until those screens are built).
//
// State: none.
#include "net/tb_server.h"

#include "core/com_placeholder.h"

void TbServerResetVars(char) { QM_PLACEHOLDER("TbServerResetVars"); }
