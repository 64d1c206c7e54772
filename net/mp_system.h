// The network layer and the online services that the game calls every frame
// and at exit.
#pragma once

// Services the network layer once without waiting; the argument is not used.
void MpSystemMainReceiveMessages(char);
void MpSystemMainExit();
// Resets the online matchup session; with cancel set withdraws pending requests.
void TbServerResetVars(char cancel);
void GameAdsCreateGraphics();
void GameAdsDestroyGraphics();
// The new-version dialog; 1 once shown, 0 on failure.
char Updater(int program, float version, int program_type, const char* interface_file, const char* window_name,
             unsigned long ok_command, unsigned long text_signature, int text_id, unsigned long link1_signature,
             int link1_id, unsigned long link2_signature, int link2_id);
