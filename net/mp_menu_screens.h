// The multiplayer menu (screen_mp: the player's name for network games and
// the port; a new network session starts here), the host screen
// (screen_mp_server: this machine's addresses while it waits for the opponent)
// and the join screen (screen_mp_client: the host's address and port, searched
// until connected). Host and join open the lobby once connected.
//
// State: the join screen's search flag and the host screen's address texts.
#pragma once

#include <cstdint>

extern int muiMpTitle, muiMpFrameName, muiMpFirstName, muiMpNameText, muiMpFrameMain, muiMpCreate, muiMpOrText,
    muiMpSearch, muiMpUsingText, muiMpPort, muiMpFirstNameText, muiMpLastName, muiMpLastNameText;
extern int muiMpServerTitle, muiMpServerFrame1, muiMpServerStatus, muiMpServerFrame2, muiMpServerInfoText,
    muiMpServerNetIpText, muiMpServerNetIp, muiMpServerLocalIpText, muiMpServerLocalIp, muiMpServerNameText,
    muiMpServerName, muiMpServerPortText, muiMpServerPort, muiMpServerFirewall;
extern int muiMpClientTitle, muiMpClientFrame2, muiMpClientHeading2, muiMpClientIpText, muiMpClientIp,
    muiMpClientPasteIp, muiMpClientSearchIp, muiMpClientStatus, muiMpClientPortText, muiMpClientPort,
    muiMpClientFirewall;

extern uint8_t mpc_searching;
extern char mpsc_net_ip_address[64], mpsc_local_ip_address[64], mpsc_local_comp_name[256], mpsc_err_str[512];

// Multiplayer menu.
void CreateMpMuiBoxes();
void CreateMpMuiBoxesNoRemove();
void DoCreateMpMuiBoxes();
void MpStartingCB();
void MpCreateCB(signed char);
void MpSearchCB(signed char);
void MpFirstNameCB(signed char commit);
void MpLastNameCB(signed char commit);
void MpPortCB(signed char commit);
void MpQuitCB(signed char);
// Takes the names and the port (1 to 4 digits) from the entries.
void MpCheckPortNumOk();

// Host screen.
void CreateMpServerMuiBoxes();
void CreateMpServerMuiBoxesNoRemove();
void DoCreateMpServerMuiBoxes();
void MpServerControlStartingCB();
void MpServerControlTickCB();
void MpServerQuitCB(signed char);
void MpServerIncomingAccept();

// Join screen.
void CreateMpClientMuiBoxes();
void CreateMpClientMuiBoxesNoRemove();
void DoCreateMpClientMuiBoxes();
void MpClientControlStartingCB();
void MpClientControlTickCB();
void MpClientIpCB(signed char commit);
void MpClientPortCB(signed char commit);
void MpClientSearchIpCB(signed char);
void MpClientPasteIpCB(signed char);
void MpClientQuitCB(signed char);
void MpClientIncomingConnection();
