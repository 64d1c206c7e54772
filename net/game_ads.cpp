// The other-games screen: catalogue rotation, link data, layout, the Exit
// countdown and the two pictures.
//
// State: the entry shown, the link data, the scales, the countdown, the
// pictures and the picture-name callback.
#include "net/game_ads.h"

#include "core/com_calls.h"
#include "net/game_ads_catalogue.h"
#include "net/layouts/net_layout.h"
#include "net/mp_ui.h"
#include "net/web_server.h"

#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "core/com_math.h"
#include "graphics/com_gl_texture.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_picture.h"
#include "screens/screens.h"
#include "shell/com_popup.h"

#include <cstdio>
#include <cstring>
#include <string>

// Writable copy of the catalogue's texts plus an enabled flag, filled by FillTable before main and
// again by GameAdsReset. The screen's title and description lines come from here, while page
// codes, game codes and picture names are read straight from game_ads_catalogue under the same
// index, so the two tables must stay in step.
_GameAd game_ads[GAME_ADS_COUNT];
int32_t cur_game_ad;

// Holds the link from the button press until GameAdsDoGoOnline reads it after the program has
// closed, which is why it isn't a local. A link of 511 characters is the longest that fits.
char game_ads_buffer[512];

int muiGameAdsHomePage = -1, muiGameAdsTellAFriend = -1, muiGameAdsExit = -1, muiGameAdsAlsoText = -1,
    muiGameAdsTitle = -1, muiGameAdsDesc1 = -1, muiGameAdsPic1 = -1, muiGameAdsDesc2 = -1, muiGameAdsDesc3 = -1,
    muiGameAdsDesc4 = -1, muiGameAdsPic2 = -1;

namespace {

// The countdown's digits are tied to this value: the label starts at 3 because 3000 / 1000 is 3,
// so a change here needs the literal 3s in GameAdsStartingCB and GameAdsTickCB changed too.
constexpr uint32_t kCountdownMs = 3000;

struct GameAdsState {
  // Must end in a slash, since GameAdsHomePageCB appends the page name directly; FillTable's
  // default and GameAdsSetInternetLinksPath both keep to that.
  char path[401] = "";
  char from_prog[64] = "Unknown";
  char user_name[80] = "";
  float scale_x = 1.0f, scale_y = 1.0f;
  uint32_t exit_start_time = 0;
  // Set on the first successful start of the screen and cleared only by GameAdsReset, so the Exit
  // delay is imposed once and not on later visits.
  uint8_t shown = 0;
  uint8_t exit_ready = 0;
  // Gives the picture's file name for an entry and picture 0 or 1; null means there is none and
  // stops the loading of both.
  char* (*pic_cb)(int ad, int picture) = nullptr;
};
GameAdsState state;
_ComGlDxTexture game_ads_tex1, game_ads_tex2;

void FillTable() {
  for (int i = 0; i < GAME_ADS_COUNT; i++) {
    _GameAd& a = game_ads[i];
    a = {};
    a.enabled = 1;
    std::snprintf(a.title, sizeof a.title, "%s", game_ads_catalogue[i].title);
    for (int k = 0; k < 4; k++)
      std::snprintf(a.description[k], sizeof a.description[k], "%s", game_ads_catalogue[i].description[k]);
  }
  std::snprintf(state.path, sizeof state.path, "http://%s/", WebServerHost());
}

// Runs FillTable during static initialisation. It stands below state because initialisers within
// one file run from top to bottom, and FillTable writes state.path; whatever FillTable calls must
// also work before main.
const bool table_filled = (FillTable(), true);

constexpr std::array<float, 3> kDesc0 = {0.490196f, 0.8f, 0.356863f};
constexpr std::array<float, 3> kDesc1 = {0.443137f, 0.67451f, 0.8f};
constexpr std::array<float, 3> kPic0 = {0.6f, 0.6f, 0.6f};
constexpr std::array<float, 3> kAlso = {0.4f, 0.4f, 0.4f};
constexpr auto W = kNetWhite;
constexpr auto B = kNetBlack;

// Each row holds the address of its id variable, so GameAdsStartingCB can walk this constant table
// and reach the current ids. The title and description texts are placeholders that it overwrites.
const _MuiBoxRow kRows[] = {
    {&muiGameAdsHomePage, 42, 421, 196, 450, MUI_TYPE_BUTTON, GameAdsHomePageCB, "bmp_main", MUI_DRAW_CENTRED, 15, 11, W, B, "Get It !", 0},
    {&muiGameAdsTellAFriend, 243, 421, 397, 450, MUI_TYPE_BUTTON, GameAdsTellAFriendCB, "bmp_main", MUI_DRAW_CENTRED, 15, 11, W, B, "Tell A Friend", 0},
    {&muiGameAdsExit, 444, 421, 598, 450, MUI_TYPE_BUTTON, GameAdsExitCB, "bmp_main", MUI_DRAW_CENTRED, 15, 11, W, B, "Exit", 0},
    {&muiGameAdsAlsoText, 0, 3, 128, 20, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_LEFT, 15, 11, kAlso, B, "also by Tollbrook...", 0, MUI_LAYOUT_NO_TAB},
    {&muiGameAdsTitle, 150, 24, 491, 51, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 30, 15, W, B, "GAME TITLE", 0, MUI_LAYOUT_NO_TAB},
    {&muiGameAdsDesc1, 25, 70, 615, 86, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 16, 10, kDesc0, kDesc1, "Line 1 of the game description text.", 0, MUI_LAYOUT_NO_TAB},
    {&muiGameAdsPic1, 57, 155, 306, 399, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 16, 10, kPic0, kDesc1, nullptr, 0, MUI_LAYOUT_NO_TAB},
    {&muiGameAdsDesc2, 25, 88, 615, 104, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 16, 10, kDesc0, kDesc1, "Line 2 of the game description text.", 0, MUI_LAYOUT_NO_TAB},
    {&muiGameAdsDesc3, 25, 106, 615, 122, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 16, 10, kDesc0, kDesc1, "Line 3 of the game description text.", 0, MUI_LAYOUT_NO_TAB},
    {&muiGameAdsDesc4, 25, 124, 615, 140, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 16, 10, kDesc0, kDesc1, "Line 4 of the game description text.", 0, MUI_LAYOUT_NO_TAB},
    {&muiGameAdsPic2, 334, 155, 583, 399, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 16, 10, kPic0, kDesc1, nullptr, 0, MUI_LAYOUT_NO_TAB},
};

// The last test keeps a screen that was never added, with its negative id, from matching a
// negative current screen.
bool OnThisScreen() { return mouseui_on && ComScreenGetCurrent() == screen_game_ads && screen_game_ads >= 0; }

// Every byte outside RFC 3986's unreserved characters is percent-escaped.
std::string Escape(const char* text) {
  std::string out;
  // Read as unsigned bytes: a signed byte such as E9 would be widened to a negative int and print
  // as more than two hex digits. A null text gives an empty string. Example: "a b&c" becomes
  // "a%20b%26c".
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); c && *c; c++) {
    if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '-' ||
        *c == '.' || *c == '_' || *c == '~') {
      out += static_cast<char>(*c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", *c);
      out += hex;
    }
  }
  return out;
}

// Stores the link, refusing one that does not fit the buffer.
char SetLink(const std::string& link) {
  // Refused whole, because a link cut short would open the wrong page; the buffer keeps its
  // earlier content and the callers then don't close the program.
  if (link.size() >= sizeof game_ads_buffer) {
    DebugError("GameAdsGoOnline", "Link too long <%.200s...>", link.c_str());
    return 0;
  }
  std::snprintf(game_ads_buffer, sizeof game_ads_buffer, "%s", link.c_str());
  return 1;
}

void ShowExitCountdown(int seconds) {
  MuiSetTextPrintf(muiGameAdsExit, "Exit (%d)", seconds);
  MuiSetTextColourFloat(muiGameAdsExit, 0.5f, 0.5f, 0.5f, 1, 1, 1);
}

}  // namespace

void GameAdsAddScreen() {
  screen_game_ads = ComScreenAdd();
  ComScreenAddCreateCallback(screen_game_ads, CreateGameAdsMuiBoxes);
  ComScreenAddStartingCallback(screen_game_ads, GameAdsStartingCB);
  ComScreenAddTickCallback(screen_game_ads, GameAdsTickCB);
}

void GameAdsSetGetPicFilenameCB(char* (*cb)(int ad, int picture)) { state.pic_cb = cb; }

// Both required texts are checked before anything is stored, so a bad call leaves the earlier
// settings intact. The path affects only the home-page link; the tell-a-friend link is built on
// WebServerHost().
void GameAdsSetInternetLinksPath(const char* base, const char* program_id, const char* user_name) {
  const size_t n = base ? std::strlen(base) : 0;
  if (n < 5 || n > 400 || base[n - 1] != '/') return DebugError("GameAdsSetInternetLinksPath", "Invalid path");
  const size_t p = program_id ? std::strlen(program_id) : 0;
  if (p < 5 || p > 63) return DebugError("GameAdsSetInternetLinksPath", "Invalid from prog");
  std::snprintf(state.path, sizeof state.path, "%s", base);
  std::snprintf(state.from_prog, sizeof state.from_prog, "%s", program_id);
  const size_t u = user_name ? std::strlen(user_name) : 0;
  // A name that is missing, empty or over 79 characters is stored as empty rather than cut short,
  // and isn't an error.
  if (u >= 1 && u <= 79)
    std::snprintf(state.user_name, sizeof state.user_name, "%s", user_name);
  else
    state.user_name[0] = 0;
}

// A negative scale leaves that axis as it was. The values take effect the next time
// GameAdsStartingCB runs, not on texts already shown.
void GameAdsCustomiseAppearence(float scale_x, float scale_y) {
  if (scale_x >= 0) state.scale_x = scale_x;
  if (scale_y >= 0) state.scale_y = scale_y;
}

// Advances from *ad, or from cur_game_ad when ad is null, to the next enabled entry, wrapping from
// the last to 0. A negative start becomes -1, so the search begins at entry 0.
int GameAdsGoOnToNextGameAd(int* ad) {
  if (ad) cur_game_ad = *ad;
  int i = cur_game_ad < 0 ? -1 : cur_game_ad;
  // At most one full circle, so the loop ends even with every entry disabled; a valid start then
  // comes back to itself. If only the current entry is enabled, the last step finds it again.
  for (int step = 0; step < GAME_ADS_COUNT; step++) {
    i++;
    if (i >= GAME_ADS_COUNT) i = 0;
    if (game_ads[i].enabled) break;
  }
  cur_game_ad = i;
  if (ad) *ad = i;
  return i;
}

char GameAdsSetCurGameAd(int ad) {
  if (ad < 0 || ad >= GAME_ADS_COUNT) {
    DebugError("GameAdsSetCurGameAd", "Invalid ad num %d", ad);
    return 0;
  }
  cur_game_ad = ad;
  return 1;
}

// Only the rotation skips a disabled entry; GameAdsSetCurGameAd still accepts it. GameAdsReset
// enables it again.
void GameAdsDisable(int ad) {
  if (ad >= 0 && ad < GAME_ADS_COUNT) game_ads[ad].enabled = 0;
}

const char* GameAdsGetPicName(int ad) {
  if (ad < 0 || ad >= GAME_ADS_COUNT) return nullptr;
  return game_ads_catalogue[ad].pic_name;
}

void GameAdsDestroyGraphics() {
  // The buttons must let go of the textures before these are released. The ids belong to this
  // screen's boxes, so they are used only while it is current.
  if (OnThisScreen()) {
    MuiPictureRemoveTextureFromButton(muiGameAdsPic1);
    MuiPictureRemoveTextureFromButton(muiGameAdsPic2);
  }
  ComGlTextureRelease(&game_ads_tex1);
  ComGlTextureRelease(&game_ads_tex2);
}

void GameAdsCreateGraphics() {
  // Releasing first keeps repeated calls from leaking textures, and means that a call made off
  // this screen just frees them.
  GameAdsDestroyGraphics();
  if (!OnThisScreen()) return;
  if (!state.pic_cb) return DebugError("GameAdsCreateGraphics", "No pic filename callback specified");
  // Both names must exist before either picture is loaded, so a missing second name leaves both
  // spaces empty.
  for (int pic = 0; pic < 2; pic++)
    if (!state.pic_cb(cur_game_ad, pic))
      return DebugError("GameAdsCreateGraphics", "No pic filename for pic %d:%d", cur_game_ad, pic);
  // The second picture is tried only if the first loads. Nothing is attached here:
  // GameAdsStartingCB does that, testing each texture's created flag.
  if (ComGlTextureLoadFromJpegFile(state.pic_cb(cur_game_ad, 0), 0, 0, 0, &game_ads_tex1))
    ComGlTextureLoadFromJpegFile(state.pic_cb(cur_game_ad, 1), 0, 0, 0, &game_ads_tex2);
}

void DoCreateGameAdsMuiBoxes() { MuiLayoutCreate(kRows); }

void CreateGameAdsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateGameAdsMuiBoxes();
}

// Adds the boxes on top of those already present, where CreateGameAdsMuiBoxes clears them first.
void CreateGameAdsMuiBoxesNoRemove() { DoCreateGameAdsMuiBoxes(); }

// Needs the boxes to exist already, since it fills them in through their ids. With an invalid
// entry it stops before the texts, the pictures, the countdown and the scaling.
void GameAdsStartingCB() {
  if (cur_game_ad < 0 || cur_game_ad >= GAME_ADS_COUNT) {
    DebugError("GameAdsSetCurGameAd", "Invalid ad num %d", cur_game_ad);
    return;
  }
  const _GameAd& a = game_ads[cur_game_ad];
  MuiSetText(muiGameAdsTitle, a.title);
  const int desc[4] = {muiGameAdsDesc1, muiGameAdsDesc2, muiGameAdsDesc3, muiGameAdsDesc4};
  for (int k = 0; k < 4; k++) MuiSetText(desc[k], a.description[k][0] ? a.description[k] : " ");
  GameAdsCreateGraphics();
  if (game_ads_tex1.created) MuiPictureAttachTextureToButton(muiGameAdsPic1, &game_ads_tex1, 0);
  if (game_ads_tex2.created) MuiPictureAttachTextureToButton(muiGameAdsPic2, &game_ads_tex2, 0);
  if (!state.shown) {
    state.shown = 1;
    state.exit_start_time = n3d_current_time;
    state.exit_ready = 0;
    MuiSetActiveState(muiGameAdsExit, 0);
    ShowExitCountdown(3);
  } else {
    // Back-dates the start so that the tick sees a finished countdown. Unsigned wrap is harmless:
    // at time 1000 the start wraps below zero, yet 1000 minus it still gives 3000. With exit_ready
    // set, the tick leaves the button alone.
    state.exit_start_time = n3d_current_time - kCountdownMs;
    state.exit_ready = 1;
  }
  // Multiplies the sizes the boxes have now, so they must be freshly created or the scale would
  // compound. A height of 16 with scale_y 1.5 becomes 24.
  if (state.scale_x != 1.0f || state.scale_y != 1.0f) {
    for (const _MuiBoxRow& r : kRows) {
      const int id = *r.id;
      if (!MuiIsValidId(id)) continue;
      int h = 0, w = 0;
      MuiGetTextSize(id, &h, &w);
      MuiSetTextSize(id, ComMathRound(static_cast<float>(h) * state.scale_y),
                     ComMathRound(static_cast<float>(w) * state.scale_x));
    }
  }
}

void GameAdsTickCB() {
  // Unsigned subtraction stays right when the clock wraps. 0 to 999 ms shows 3, 1000 to 1999 shows
  // 2, 2000 to 2999 shows 1, and at 3000 the button is enabled once.
  const uint32_t elapsed = n3d_current_time - state.exit_start_time;
  if (elapsed < kCountdownMs) {
    ShowExitCountdown(3 - static_cast<int>(elapsed / 1000));
  } else if (!state.exit_ready) {
    state.exit_ready = 1;
    MuiSetTextColourFloat(muiGameAdsExit, 1, 1, 1, 1, 1, 1);
    MuiSetText(muiGameAdsExit, "Exit");
    MuiSetActiveState(muiGameAdsExit, 1);
  }
}

void GameAdsHomePageCB(signed char) {
  const bool listed = cur_game_ad >= 0 && cur_game_ad < GAME_ADS_COUNT;
  const char* code = listed ? game_ads_catalogue[cur_game_ad].page_code : "all";
  if (SetLink(std::string(state.path) + "m_" + code + ".html")) GameAdsGoOnline();
}

void GameAdsTellAFriendCB(signed char) {
  const bool listed = cur_game_ad >= 0 && cur_game_ad < GAME_ADS_COUNT;
  const char* code = listed ? game_ads_catalogue[cur_game_ad].game_code : "All";
  // The three values are escaped so that a space or an ampersand in a user name can't break up the
  // query.
  const std::string link = std::string("http://") + WebServerHost() +
                           "/cgi-bin/common/friend/ShowTellAFriend.cgi?from_prog=" + Escape(state.from_prog) +
                           "&rec=" + Escape(code) + "&user_name=" + Escape(state.user_name);
  if (SetLink(link)) GameAdsGoOnline();
}

void GameAdsExitCB(signed char) { ComCall(MpUi().close_program); }

void GameAdsGoOnline() {
  // The hook is registered before closing begins, so that it is in place when the exit reaches it.
  ComCall(MpUi().set_after_exit2, GameAdsDoGoOnline);
  ComCall(MpUi().close_program);
}

void GameAdsDoGoOnline() {
  if (!WebServerIsWebLink(game_ads_buffer)) return DebugError("GameAdsDoGoOnline", "Not a web link <%s>", game_ads_buffer);
  ComWinOpenDocument(game_ads_buffer);
}

// Returns the module to its start-up values, so the picture callback, scales and link data must be
// set again and the countdown runs anew.
void GameAdsReset() {
  ComGlTextureRelease(&game_ads_tex1);
  ComGlTextureRelease(&game_ads_tex2);
  state = {};
  // Must follow the clearing of state, which would otherwise wipe the default path written here.
  FillTable();
  cur_game_ad = 0;
  game_ads_buffer[0] = 0;
}
