// The online matchup screens: the connection kind (screen_tb_select: the
// direct connection or the maker's matchup service), the address screen
// (screen_tb_get_ip: the Internet address and the port) and the player list
// (screen_tb_server: the other waiting players, play requests sent and
// answered, sounds that alert the user). An agreement hands the opponent's
// address and port to the join screen, or opens the host screen.
//
// State: the matchup globals below; the player list's sound timers.
#pragma once

#include "net/mp_matchup.h"

#include <cstdint>

extern int muiTbSelectTitle, muiTbSelectText1, muiTbSelectMatchup, muiTbSelectText2, muiTbSelectText3,
    muiTbSelectDirect, muiTbSelectBack;
extern int muiTbGetIpTitle, muiTbGetIpHeader, muiTbGetIpPort, muiTbGetIpPortNumText, muiTbGetIpStatus, muiTbGetIpOk,
    muiTbGetIpPortInfo, muiTbGetIpIp, muiTbGetIpIpText, muiTbGetIpBack;
extern int muiTbServerTitle, muiTbServerPlayersText, muiTbServerStatus, muiTbServerConnect, muiTbServerPanel,
    muiTbServerBack;

extern char tb_ip_str[64];     // own Internet address, later the opponent's for the join screen
extern int32_t tb_port_num;    // own port, later the opponent's
extern char tbip_ip_str[64];   // the address found by the address screen
extern char tb_mp_err_str[512];
extern _MpSystemPlayerList tb_user_list_entry;
extern _MpSystemPlayerList tb_server_list[20];
extern int32_t tb_server_num_in_list;
extern int32_t tb_server_check_rate, tb_server_update_list_rate;  // seconds
extern uint8_t tbs_awaiting;
extern int32_t tbs_opp_list_pos;
extern uint8_t tbs_got_play_request;
extern int32_t tbs_incoming_list_pos;
extern uint32_t tbs_next_check_time, tbs_next_update_list_time, tbs_next_update_user_status_time;
extern int8_t tbs_play_list_sound;  // player-found alert 0..4
extern uint8_t tbs_showed_msg;
extern uint8_t tbs_reset_user_opp_data;
extern uint8_t tbs_is_client;
extern uint8_t tbs_host_game;
extern char tbs_panel_str[256];
extern char tbs_buffer[514];

// The fixed name of this game in the service's list (a setting).
extern const char* const TB_GAME_NAME;

// Connection-kind screen.
void CreateTbSelectMuiBoxes();
void CreateTbSelectMuiBoxesNoRemove();
void DoCreateTbSelectMuiBoxes();
void TbSelectControlStartingCB();
void TbSelectControlTickCB();
void TbSelectMatchupCB(signed char);
void TbSelectDirectCB(signed char);
void TbSelectBackCB(signed char);

// Address screen.
void CreateTbGetIpMuiBoxes();
void CreateTbGetIpMuiBoxesNoRemove();
void DoCreateTbGetIpMuiBoxes();
void TbGetIpControlStartingCB();
void TbGetIpControlTickCB();
void TbGetIpPortCB(signed char);
void TbGetIpPortInfoCB(signed char);
void TbGetIpOkCB(signed char);
void TbGetIpBackCB(signed char);
void TbGetIpGoToServerScreen();

// Player-list screen.
void CreateTbServerMuiBoxes();
void CreateTbServerMuiBoxesNoRemove();
void DoCreateTbServerMuiBoxes();
void TbServerControlStartingCB();
void TbServerControlTickCB();
void TbServerConnectCB(signed char);
void TbServerBackCB(signed char);
const char* TbServerPlayersPanelCB(int row);
void TbServerAfterNotePopupCB(char);
void TbServerAfterPlayRequestPopup(char result);

// Resets the online matchup session; with cancel set withdraws pending requests.
void TbServerResetVars(char cancel);
// Every matchup global back to its start (tests).
void TbServerResetAll();
