// The lobby's layout. State: the box ids.
#include "net/layouts/net_layout.h"
#include "net/mp_pregame.h"

// Builds the lobby's boxes from one constant table. Each row of kRows ties the address of a box id
// to a rectangle, a box type, a callback, a bitmap, colours and a text, and MuiLayoutCreate takes
// the whole table. The ids are globals that start at -1 and are used outside this layout too: the
// chat passes muiMpPregameChatPanel to the panel functions when a line arrives. One entry point
// clears the existing boxes first and the other leaves them, and both end in the same creation
// call, so the two forms cannot drift apart.
int muiMpPregameTitle = -1, muiMpPregameFrameYou = -1, muiMpPregamePhotoFrameYou = -1, muiMpPregamePhotoYou = -1,
    muiMpPregameYouText = -1, muiMpPregameYouNameText = -1, muiMpPregameYouName = -1,
    muiMpPregameYouColourText = -1, muiMpPregameYouColour = -1, muiMpPregameYouGameTypeText = -1,
    muiMpPregameYouGameType = -1, muiMpPregameYouWinsText = -1, muiMpPregameYouWins = -1,
    muiMpPregameFrameOpp = -1, muiMpPregamePhotoFrameOpp = -1, muiMpPregamePhotoOpp = -1, muiMpPregameOppText = -1,
    muiMpPregameOppNameText = -1, muiMpPregameOppName = -1, muiMpPregameOppColourText = -1,
    muiMpPregameOppColour = -1, muiMpPregameOppGameTypeText = -1, muiMpPregameOppGameType = -1,
    muiMpPregameOppWinsText = -1, muiMpPregameOppWins = -1, muiMpPregameStart = -1, muiMpPregameFrameChat = -1,
    muiMpPregameChatTitleText = -1, muiMpPregameChatPanel = -1, muiMpPregameChatLine = -1,
    muiMpPregameChatSend = -1, muiMpPregameStatus = -1, muiMpPregameChangeBoard = -1, muiMpPregameSave = -1,
    muiMpPregameLoad = -1;

namespace {

// Shared by the captions for name, colour, game type and wins in both player groups, so one change
// here recolours all eight.
constexpr std::array<float, 3> kLabel = {0.718f, 0.655f, 0.624f};
// Sets the two win counts apart from the white values around them.
constexpr std::array<float, 3> kWins = {0.749f, 0.373f, 0.749f};
// Used by the history panel and the entry line, so typed and received text look alike; the chat
// title stays white.
constexpr std::array<float, 3> kChat = {0.749f, 0.635f, 0.0f};
// Short names keep the table's columns narrow. The five push buttons (Start, Send, Change board,
// Save, Load) use W in both colour columns, the other rows pair their colour with B.
constexpr auto W = kNetWhite;
constexpr auto B = kNetBlack;

// The opponent's group repeats the player's about 146 units lower: the photos start at y 43 and
// 189, the frames at 30 and 176. Move a box in one group and its twin has to follow. Only the
// player's own colour and game type have callbacks; the opponent's are display only. A null text
// goes with a number in the next column, except in the chat entry line, which has neither. The
// push buttons leave out the last field and so get its default.
const _MuiBoxRow kRows[] = {
    {&muiMpPregameTitle, 0, 0, 640, 25, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 13, 15, W, B, nullptr, 274, MUI_LAYOUT_LABEL},
    {&muiMpPregameFrameYou, 106, 30, 522, 164, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregamePhotoFrameYou, 115, 37, 205, 157, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregamePhotoYou, 120, 43, 200, 151, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameYouText, 205, 34, 518, 50, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 506, MUI_LAYOUT_LABEL},
    {&muiMpPregameYouNameText, 214, 53, 276, 69, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kLabel, B, nullptr, 280, MUI_LAYOUT_LABEL},
    {&muiMpPregameYouName, 287, 53, 516, 69, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_LEFT, 9, 8, W, B, "unset", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameYouColourText, 214, 77, 276, 93, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kLabel, B, nullptr, 60, MUI_LAYOUT_LABEL},
    {&muiMpPregameYouColour, 287, 77, 515, 93, MUI_TYPE_CHOICE, MpPregameYouColourCB, "bmp_option", MUI_DRAW_CENTRED, 9, 5, W, B, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPregameYouGameTypeText, 214, 100, 276, 116, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kLabel, B, nullptr, 172, MUI_LAYOUT_LABEL},
    {&muiMpPregameYouGameType, 287, 100, 515, 116, MUI_TYPE_LIST, MpPregameYouGameTypeCB, "bmp_option", MUI_DRAW_CENTRED, 9, 6, W, B, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPregameYouWinsText, 215, 136, 277, 152, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kLabel, B, nullptr, 475, MUI_LAYOUT_LABEL},
    {&muiMpPregameYouWins, 295, 126, 511, 161, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 30, 30, kWins, B, "0", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameFrameOpp, 107, 176, 523, 310, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregamePhotoFrameOpp, 115, 183, 205, 303, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregamePhotoOpp, 120, 189, 200, 297, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppText, 207, 178, 520, 194, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 306, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppNameText, 214, 197, 276, 213, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kLabel, B, nullptr, 280, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppName, 289, 197, 517, 213, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_LEFT, 9, 8, W, B, "unset", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppColourText, 214, 223, 276, 239, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kLabel, B, nullptr, 60, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppColour, 287, 223, 515, 239, MUI_TYPE_BUTTON, nullptr, "bmp_back2", MUI_DRAW_CENTRED, 9, 6, W, B, "unset", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppGameTypeText, 214, 246, 276, 262, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kLabel, B, nullptr, 172, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppGameType, 287, 246, 515, 262, MUI_TYPE_LIST, nullptr, "bmp_back2", MUI_DRAW_CENTRED, 9, 6, W, B, "unset", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppWinsText, 214, 281, 276, 297, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kLabel, B, nullptr, 475, MUI_LAYOUT_LABEL},
    {&muiMpPregameOppWins, 294, 272, 510, 307, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 30, 30, kWins, B, "0", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameStart, 549, 224, 634, 280, MUI_TYPE_BUTTON, MpPregameStartCB, "bmp_main", MUI_DRAW_CENTRED, 26, 6, W, W, nullptr, 431},
    {&muiMpPregameFrameChat, 106, 325, 530, 444, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameChatTitleText, 106, 329, 147, 342, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 53, MUI_LAYOUT_LABEL},
    {&muiMpPregameChatPanel, 154, 329, 482, 418, MUI_TYPE_PANEL, nullptr, "bmp_none", MUI_DRAW_LEFT, 9, 6, kChat, B, " ", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPregameChatLine, 154, 421, 482, 437, MUI_TYPE_TEXT_ENTRY, MpPregameChatLineCB, "bmp_option", MUI_DRAW_CENTRED, 9, 6, kChat, B, nullptr, 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPregameChatSend, 486, 421, 525, 437, MUI_TYPE_BUTTON, MpPregameChatSendCB, "bmp_main", MUI_DRAW_CENTRED, 9, 6, W, W, nullptr, 390},
    {&muiMpPregameStatus, 0, 451, 530, 473, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 6, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPregameChangeBoard, 4, 33, 80, 47, MUI_TYPE_BUTTON, MpPregameChangeBoardCB, "bmp_option", MUI_DRAW_CENTRED, 9, 6, W, W, nullptr, 51},
    {&muiMpPregameSave, 5, 212, 75, 239, MUI_TYPE_BUTTON, MpPregameSaveCB, "bmp_main", MUI_DRAW_CENTRED, 9, 6, W, W, nullptr, 374},
    {&muiMpPregameLoad, 6, 268, 76, 295, MUI_TYPE_BUTTON, MpPregameLoadCB, "bmp_main", MUI_DRAW_CENTRED, 9, 6, W, W, nullptr, 233},
};

}  // namespace

// The table goes in without a count or an end row, so rows can be added or removed with no length
// to adjust.
void DoCreateMpPregameMuiBoxes() { MuiLayoutCreate(kRows); }

// For a switch to the lobby from another screen, where nothing of the old layout may stay.
void CreateMpPregameMuiBoxes() {
  // Has to come before the creation: afterwards it would remove the new lobby boxes as well.
  MuiRemoveAllBoxes();
  DoCreateMpPregameMuiBoxes();
}

// Leaves the boxes already present in place, so a caller that needs an empty screen must clear it
// beforehand or use CreateMpPregameMuiBoxes.
void CreateMpPregameMuiBoxesNoRemove() { DoCreateMpPregameMuiBoxes(); }
