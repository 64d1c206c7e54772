// The maker's catalogue shown on the other-games screen: per entry its texts,
// its page code (the game's page "m_<code>.html"), its game code (sent with
// the tell-a-friend link) and the short name of its two pictures. Entry 4 is
// this game; entry 11 stands for the whole catalogue. No state.
#pragma once

struct _GameAdEntry {
  const char* title;
  const char* description[4];
  const char* page_code;
  const char* game_code;
  const char* pic_name;
};

extern const _GameAdEntry game_ads_catalogue[12];
