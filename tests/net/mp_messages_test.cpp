// The peer protocol between the program (as host) and a scripted client on
// loopback: every message type both ways, a table of malformed messages with
// their log lines and the connection's end, the end of a game's result texts,
// and the lost connection.
#include "tests/net/net_fixture.h"

#include "tests/game/game_helpers.h"

#include "core/com_text.h"
#include "engine/calc.h"
#include "game/reversi_game_state.h"
#include "game/reversi_moves.h"
#include "screens/screens.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Copies the record's memory as it stands, padding bytes included, because the messages compared
// here are the structs' own layout. It suits plain structs without pointers. The builders below
// zero their records first, so unused bytes are equal on both sides of a comparison.
template <typename T>
std::string Bytes(const T& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// The result is the header followed by file_size pattern bytes. The overhead is 24 bytes, so
// Photo(1000, ".jpg") is 1024 long. The extension is written as given, without checking, which
// lets the malformed cases pass bad ones.
std::string Photo(uint32_t file_size, const char* ext, size_t extra = 0) {
  std::string m(MP_PHOTO_OVERHEAD + file_size + extra, '\0');
  _MpMsgPhoto head = {};
  head.number = MP_MSG_PHOTO;
  head.file_size = file_size;
  std::snprintf(head.extension, sizeof head.extension, "%s", ext);
  std::memcpy(&m[0], &head, sizeof head);
  // Each byte is the low eight bits of i * 7: i = 36 gives 252 and i = 37 gives 259, stored as 3.
  // A shifted or shortened payload therefore fails a byte comparison, which a run of zeros might
  // not.
  for (uint32_t i = 0; i < file_size; i++) m[sizeof head + i] = static_cast<char>(i * 7);
  return m;
}

// A game in progress that the game could resume.
std::unique_ptr<_MpMsgLoadedGame> LoadedGame() {
  // These two calls replace the global game with a new one that has a move played, and the record
  // is filled from it. A test that needs its own game state must set it after calling this.
  TestNewSingleGame();
  TestPlayFirstLegal();
  auto m = std::make_unique<_MpMsgLoadedGame>();
  std::memset(m.get(), 0, sizeof *m);
  m->number = MP_MSG_LOADED_GAME;
  MiscFillStoredGame(&m->game);
  return m;
}

// The values are in range, so a test that spoils one field knows which one caused the result.
// Zeroing first matters because snprintf writes the text and its terminator and leaves the rest of
// each name field alone.
_MpMsgOppDetails Details() {
  _MpMsgOppDetails d = {};
  d.number = MP_MSG_OPP_DETAILS;
  std::snprintf(d.details.first_name, sizeof d.details.first_name, "Ann");
  std::snprintf(d.details.last_name, sizeof d.details.last_name, "Lee");
  d.details.colour_choice = MP_COLOUR_WHITE;
  d.details.game_type = 3;
  d.details.allow_chat = 1;
  return d;
}

_MpMsgChatText Chat() {
  _MpMsgChatText c = {};
  c.number = MP_MSG_CHAT_TEXT;
  std::snprintf(c.name, sizeof c.name, "Ann");
  std::snprintf(c.text, sizeof c.text, "Hello there");
  return c;
}

_MpMsgWantToLoad WantToLoad() {
  _MpMsgWantToLoad w = {};
  w.number = MP_MSG_WANT_TO_LOAD;
  std::snprintf(w.name, sizeof w.name, "Sunday game");
  return w;
}

// One valid message of every number.
std::vector<std::string> EveryMessage() {
  std::vector<std::string> all;
  // Built in number order, so message n is at index n - 1. The tests below index by that rule.
  for (int n = 1; n <= MP_MSG_COUNT; n++) {
    switch (n) {
      case MP_MSG_OPP_DETAILS: all.push_back(Bytes(Details())); break;
      case MP_MSG_CHAT_TEXT: all.push_back(Bytes(Chat())); break;
      case MP_MSG_MOVE: all.push_back(Bytes(_MpMsgMove{MP_MSG_MOVE, 2, 3, 0})); break;
      case MP_MSG_CURSOR_POS: {
        _MpMsgCursorPos c = {};
        c.number = MP_MSG_CURSOR_POS;
        c.x = 0.25f;
        c.y = -1.5f;
        all.push_back(Bytes(c));
        break;
      }
      case MP_MSG_PHOTO: all.push_back(Photo(1000, ".jpg")); break;
      case MP_MSG_WANT_TO_LOAD: all.push_back(Bytes(WantToLoad())); break;
      case MP_MSG_LOADED_GAME: all.push_back(Bytes(*LoadedGame())); break;
      // The types not named above are a lone number byte with no body.
      default: all.push_back(std::string(1, static_cast<char>(n))); break;
    }
  }
  return all;
}

// A network game in play on 8 x 8 from the start position: the local player
// black, the opponent white; mover and state as given.
enum { PLAYER_LOCAL = 0, PLAYER_OPPONENT = 1 };
// TestNewSingleGame must come first, since the lines after it turn the single game into a network
// one. With mp_game_in_play set, incoming moves and cursors are acted on; at 0 they are dropped,
// as a later test checks.
void NetworkGame(int mover, uint32_t state) {
  TestNewSingleGame();
  game_type = GAME_TYPE_NETWORK;
  player_type[PLAYER_LOCAL] = PLAYER_TYPE_NET_LOCAL;
  player_type[PLAYER_OPPONENT] = PLAYER_TYPE_NET_OPPONENT;
  player = static_cast<int8_t>(mover);
  game_state = state;
  pre_anim_game_state = GAME_STATE_TO_PLAY;
  mp_game_in_play = 1;
}

using PeerMessages = HostWithPeer;

TEST_F(PeerMessages, EveryMessageTypeArrivesWholeAtItsHandlerInOrder) {
  // Built before NetworkGame because the saved-game message starts a game of its own, which would
  // overwrite the turn and state set on the next line.
  const std::vector<std::string> all = EveryMessage();
  NetworkGame(PLAYER_OPPONENT, GAME_STATE_AWAIT_NET_MOVE);
  for (const std::string& m : all) ASSERT_TRUE(peer_->Send(m));
  ASSERT_TRUE(PumpUntil([&] { return Handled().size() == all.size(); }));
  for (int n = 1; n <= MP_MSG_COUNT; n++) {
    const HandledMessage& h = Handled()[n - 1];
    EXPECT_EQ(h.number, n);
    // The answers to a load offer reach their handler as a result code and not as their own byte:
    // 12 is recorded as 1, 13 as 0 and the rest of the range as 2.
    if (n >= MP_MSG_LOAD_ACCEPTED && n <= MP_MSG_LOAD_CANCELLED)
      EXPECT_EQ(h.bytes, std::string(1, static_cast<char>(n == 12 ? 1 : n == 13 ? 0 : 2)));
    else
      EXPECT_EQ(h.bytes, all[n - 1]) << "message " << n;
  }
  // The move sent was (2, 3). It is stored because the game was set to await the opponent's move;
  // in other states the same message can end the connection.
  EXPECT_EQ(mp_got_move_from_opponent, 1);
  EXPECT_EQ(mp_opp_move_x, 2);
  EXPECT_EQ(mp_opp_move_y, 3);
  EXPECT_FLOAT_EQ(mp_opp_cursor_pos_x, 0.25f);
  EXPECT_FLOAT_EQ(mp_opp_cursor_pos_y, -1.5f);
  EXPECT_EQ(mp_is_server, 1);  // still connected
  EXPECT_EQ(peer_->Disconnects(), 0);
}

TEST_F(PeerMessages, EveryMessageTypeLeavesWithItsLayout) {
  // The move and the cursor go through their own send functions before the prepared messages, so
  // they are received at 0 and 1, and prepared message i is received at i + 2.
  ASSERT_EQ(MpMainSendMove(4, 5, 0), 1);
  ASSERT_EQ(MpMainSendCursorPos(1.5f, -2.0f), 1);
  std::vector<std::string> all = EveryMessage();
  for (const std::string& m : all)
    ASSERT_EQ(MpSystemMainSendGuarenteedMessage(reinterpret_cast<const unsigned char*>(m.data()), m.size()), 1);
  ASSERT_TRUE(PumpUntil([&] { return peer_->Received().size() == all.size() + 2; }));
  const std::vector<std::string> received = peer_->Received();
  // The length 4 is given because the last byte, the pass flag, is zero and would otherwise be
  // lost as the end of the literal.
  EXPECT_EQ(received[0], std::string("\x06\x04\x05\x00", 4));
  _MpMsgCursorPos cursor;
  ASSERT_EQ(received[1].size(), sizeof cursor);
  std::memcpy(&cursor, received[1].data(), sizeof cursor);
  // Bytes 1 to 3 lie between the one-byte number and the first float, which starts at offset 4.
  // They must be sent as zeros, not as whatever the memory held.
  EXPECT_EQ(std::string(received[1].data() + 1, 3), std::string(3, '\0'));  // padding zero
  EXPECT_FLOAT_EQ(cursor.x, 1.5f);
  EXPECT_FLOAT_EQ(cursor.y, -2.0f);
  for (size_t i = 0; i < all.size(); i++) EXPECT_EQ(received[i + 2], all[i]);
}

// Bad values in the details are corrected and the message is still handled, unlike a bad move or
// photo, which ends the connection. Colour 7 becomes "don't care" and game type 200 becomes 0.
TEST_F(PeerMessages, OpponentDetailsOutOfRangeAreHeldInsideTheirTables) {
  _MpMsgOppDetails d = Details();
  d.details.colour_choice = 7;
  d.details.game_type = 200;
  // Fills the field to its last byte. The length of 15 checked below shows that a terminator is
  // put in before the handler sees the name, so string functions stop inside the field.
  std::memset(d.details.first_name, 'A', sizeof d.details.first_name);  // no terminator
  LogCapture log;
  ASSERT_TRUE(peer_->Send(Bytes(d)));
  ASSERT_TRUE(PumpUntil([] { return !Handled().empty(); }));
  _MpMsgOppDetails seen;
  std::memcpy(&seen, Handled()[0].bytes.data(), sizeof seen);
  EXPECT_EQ(seen.details.colour_choice, MP_COLOUR_DONT_CARE);
  EXPECT_EQ(seen.details.game_type, 0);
  EXPECT_EQ(std::strlen(seen.details.first_name), 15u);
  EXPECT_TRUE(log.Has("MpMessageIncomingMessage", "Opponent's colour choice 7 out of range"));
  EXPECT_EQ(mp_is_server, 1);
}

// Three cursor messages go out, and each counts as handled whether or not its position is used.
// None of them may end the connection.
TEST_F(PeerMessages, CursorThatIsNoNumberIsIgnoredAndAHugeOneHeld) {
  NetworkGame(PLAYER_OPPONENT, GAME_STATE_AWAIT_NET_MOVE);
  mp_opp_cursor_pos_x = mp_opp_cursor_pos_y = 1.0f;
  _MpMsgCursorPos c = {};
  c.number = MP_MSG_CURSOR_POS;
  c.x = std::numeric_limits<float>::quiet_NaN();
  c.y = 2.0f;
  ASSERT_TRUE(peer_->Send(Bytes(c)));
  c.x = 1e30f;
  c.y = -std::numeric_limits<float>::infinity();
  ASSERT_TRUE(peer_->Send(Bytes(c)));
  // Only y changes, so x is still 1e30 from the send before. Both values are now finite, and this
  // last message decides the result: 1e30 is held to 10000 and -3e20 to -10000.
  c.y = -3e20f;
  ASSERT_TRUE(peer_->Send(Bytes(c)));
  ASSERT_TRUE(PumpUntil([] { return Handled().size() == 3; }));
  EXPECT_FLOAT_EQ(mp_opp_cursor_pos_x, 10000.0f);
  EXPECT_FLOAT_EQ(mp_opp_cursor_pos_y, -10000.0f);
  EXPECT_EQ(mp_is_server, 1);
}

TEST_F(PeerMessages, AnOversizedMessageIsDroppedAndTheConnectionGoesOn) {
  // The size takes this message to the large-message dispatcher, which does not know number 3,
  // although details of the normal length are handled elsewhere. The one-byte message sent after
  // it shows that the connection survived, and being first in the handled list shows that the big
  // one reached no handler.
  LogCapture log;
  std::string big(70000, '\0');
  big[0] = MP_MSG_OPP_DETAILS;
  ASSERT_TRUE(peer_->Send(big));
  ASSERT_TRUE(peer_->Send("\x01"));
  ASSERT_TRUE(PumpUntil([] { return !Handled().empty(); }));
  EXPECT_TRUE(log.Has("MpMessageIncomingLargeMessage", "Unknown Message 3"));
  EXPECT_EQ(Handled()[0].number, 1);
  EXPECT_EQ(mp_is_server, 1);
  EXPECT_EQ(peer_->Disconnects(), 0);
}

// A refused message: its log line, the transport down (the peer told), the
// main menu and the lost-connection popup, and no handler reached.
struct Malformed {
  const char* what;
  // A function and not a finished string, because the table is built while tests are registered.
  // The saved-game cases start a game when called, and that has to happen inside the running test.
  std::function<std::string()> bytes;
  const char* function;
  const char* line;
  bool direct = false;  // past what ENet carries: handed to the dispatcher itself
};

class MalformedMessages : public HostWithPeer, public testing::WithParamInterface<Malformed> {};

TEST_P(MalformedMessages, EndTheConnectionWithTheirLogLine) {
  // Fixes the range of squares at 0 to 7, so the move cases with an 8 are just off the board.
  BOARD_SIZE = 8;
  std::string bytes = GetParam().bytes();
  // Cleared after the bytes are built, since building a saved game starts one. With a game in
  // progress the lost connection would offer a save instead of the plain message expected at the
  // end.
  game_in_progress = 0;
  LogCapture log;
  if (GetParam().direct)
    MpMessageIncomingLargeMessage(reinterpret_cast<unsigned char*>(&bytes[0]), bytes.size());
  else
    ASSERT_TRUE(peer_->Send(bytes));
  // mp_is_server goes negative when the connection is down; 1 means connected as host.
  ASSERT_TRUE(PumpUntil([] { return mp_is_server < 0; }));
  EXPECT_TRUE(log.Has(GetParam().function, GetParam().line)) << log.Text();
  EXPECT_TRUE(Handled().empty());
  EXPECT_EQ(mp_got_move_from_opponent, 0);
  EXPECT_EQ(MpSystemMainHasBeenInitialised(), 0);
  ASSERT_TRUE(PumpUntil([&] { return peer_->Disconnects() == 1; }));
  // The whole list is compared, so a second popup or an extra screen change would fail too.
  EXPECT_EQ(Ui().calls, (std::vector<std::string>{"start " + std::to_string(screen_main),
                                                  std::string("message ") + LT(268) + "|" + LT(445)}));
}

// The details keep valid contents, so the length is their one fault; the other types are zeros
// apart from the number. The number is written last, and n + delta must be at least 1 for it to
// have a place, which the caller sees to.
std::string Resized(int number, int delta) {
  const unsigned long n = MpMessageLength(number);
  std::string m = number == MP_MSG_OPP_DETAILS ? Bytes(Details()) : std::string(n, '\0');
  m.resize(n + delta, '\0');
  m[0] = static_cast<char>(number);
  return m;
}

std::vector<Malformed> MalformedCases() {
  std::vector<Malformed> cases;
  for (int n = 1; n <= MP_MSG_COUNT; n++) {
    // These two types are handled by the large-message dispatcher and log under its name, so they
    // have their own cases further down.
    if (n == MP_MSG_PHOTO || n == MP_MSG_LOADED_GAME) continue;
    for (int delta : {-1, 1}) {
      // A one-byte type therefore gets only the two-byte case, while a move of 4 bytes is tried
      // with 3 and with 5.
      if (MpMessageLength(n) + delta == 0) continue;  // no data is no message
      cases.push_back({"length", [n, delta] { return Resized(n, delta); }, "MpMessageIncomingMessage",
                       "Problem in message"});
    }
  }
  // 0 is below the first number and 17 is past the accepted ones. 0x80 and 0xFF have the top bit
  // set, so they turn negative where char is signed, and a check against the upper bound alone
  // would let them through.
  for (int number : {0, 17, 0x80, 0xFF})
    cases.push_back({"number", [number] { return std::string(1, static_cast<char>(number)); },
                     "MpMessageIncomingMessage", "Problem in message"});
  // The first move has a good square but a non-zero last byte. Each of the others has one
  // coordinate outside 0 to 7, with -128 the lowest a signed byte can hold.
  for (const _MpMsgMove& m : {_MpMsgMove{6, 2, 3, 1}, _MpMsgMove{6, -1, 3, 0}, _MpMsgMove{6, 2, 8, 0},
                              _MpMsgMove{6, 8, 0, 0}, _MpMsgMove{6, 0, -128, 0}})
    cases.push_back({"move", [m] { return Bytes(m); }, "MpMessageIncomingMessage", "Problem in message"});
  const char* large = "Problem in large message";
  // One byte less than the 24-byte header, so the header's fields cannot all be read.
  cases.push_back({"photo of 23 bytes", [] { return Photo(0, ".jpg").substr(0, 23); }, "MpMessageIncomingLargeMessage",
                   large});
  cases.push_back({"photo bigger than its message",
                   [] {
                     // The header still claims 100 bytes while 95 follow, so trusting the claimed
                     // size would read past the message.
                     std::string m = Photo(100, ".jpg");
                     m.resize(m.size() - 5);
                     return m;
                   },
                   "MpMessageIncomingLargeMessage", large});
  // The photos accepted in these tests have a dot and three letters, such as .jpg or .TGA. These
  // break that form by a missing dot, too few letters, a slash, a space, a trailing dot, a second
  // dot, or no text at all.
  for (const char* ext : {"jpg", ".jp", ".j/g", ".j g", ".jpg.", "..jp", ""})
    cases.push_back({"photo extension", [ext] { return Photo(10, ext); }, "MpMessageIncomingLargeMessage", large});
  // 499,977 + 24 = 500,001, one byte over the limit. ALargestPhotoIsTaken covers the other side
  // with exactly 500,000.
  cases.push_back({"photo over 500,000 bytes", [] { return Photo(499977, ".bmp"); }, "MpMessageIncomingLargeMessage",
                   large, true});
  // The record is 22,640 bytes. This case and the next show that only the exact length is taken.
  cases.push_back({"saved game one byte short", [] { return Bytes(*LoadedGame()).substr(0, 22639); },
                   "MpMessageIncomingLargeMessage", large});
  cases.push_back({"saved game one byte long", [] { return Bytes(*LoadedGame()) + std::string(1, '\0'); },
                   "MpMessageIncomingLargeMessage", large});
  cases.push_back({"saved game of board type 12",
                   [] {
                     // The length is right here and in the next case, so the refusal has to come
                     // from checking the stored values.
                     auto m = LoadedGame();
                     m->game.board_type = 12;
                     return Bytes(*m);
                   },
                   "MpMessageIncomingLargeMessage", large});
  cases.push_back({"saved game with a square of 5",
                   [] {
                     auto m = LoadedGame();
                     m->game.board[33] = 5;
                     return Bytes(*m);
                   },
                   "MpMessageIncomingLargeMessage", large});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedMessages, testing::ValuesIn(MalformedCases()));

// The opponent's move by the state of the game it arrives in: kept for the
// game, or refused as out of turn (the connection ends as for a bad move).
struct MoveArrival {
  const char* when;
  int mover;
  uint32_t state;
  bool waiting;        // a move of the opponent's already waits
  bool local_blocked;  // the local player has no legal square
  // True if the move is stored and the connection stays; false if the move is refused and the
  // connection ends.
  bool kept;
};

class MovesInAndOutOfTurn : public HostWithPeer, public testing::WithParamInterface<MoveArrival> {};

TEST_P(MovesInAndOutOfTurn, AreKeptOrEndTheConnection) {
  const MoveArrival& c = GetParam();
  NetworkGame(c.mover, c.state);
  if (c.local_blocked) {
    // White all over but two empty corners: black captures nothing.
    for (int x = 0; x < 8; x++)
      for (int y = 0; y < 8; y++) board_slot[x * 10 + y] = 1;
    // A slot is x * 10 + y, so 0 and 77 are the corners (0, 0) and (7, 7). With no black disc to
    // close a line, neither empty corner is a legal square for black.
    board_slot[0] = board_slot[77] = SQUARE_EMPTY;
  }
  if (c.waiting) {
    // The waiting move (5, 4) differs from the (2, 3) sent below, so the checks can tell which of
    // the two is held afterwards.
    mp_got_move_from_opponent = 1;
    mp_opp_move_x = 5;
    mp_opp_move_y = 4;
  }
  LogCapture log;
  ASSERT_TRUE(peer_->Send(Bytes(_MpMsgMove{MP_MSG_MOVE, 2, 3, 0})));
  if (c.kept) {
    ASSERT_TRUE(PumpUntil([] { return !Handled().empty(); }));
    EXPECT_EQ(mp_got_move_from_opponent, 1);
    EXPECT_EQ(mp_opp_move_x, 2);
    EXPECT_EQ(mp_opp_move_y, 3);
    EXPECT_EQ(mp_is_server, 1);
  } else {
    ASSERT_TRUE(PumpUntil([] { return mp_is_server < 0; }));
    // Two lines are logged for one refusal: the move handler gives the reason, then the dispatcher
    // reports the message as a problem.
    EXPECT_TRUE(log.Has("MpMainIncomingMove", "Move out of turn")) << log.Text();
    EXPECT_TRUE(log.Has("MpMessageIncomingMessage", "Problem in message"));
    EXPECT_TRUE(Handled().empty());
    EXPECT_EQ(mp_opp_move_x, c.waiting ? 5 : 0) << "a waiting move is not replaced";
    ASSERT_TRUE(PumpUntil([&] { return peer_->Disconnects() == 1; }));
  }
}

// The two turn-pause rows differ only in whether the local player can move. If he must pass, the
// opponent's move is the next one due and is kept; if he can move, it is out of turn.
INSTANTIATE_TEST_SUITE_P(
    Table, MovesInAndOutOfTurn,
    testing::Values(MoveArrival{"awaited", PLAYER_OPPONENT, GAME_STATE_AWAIT_NET_MOVE, false, false, true},
                    MoveArrival{"before the wait", PLAYER_OPPONENT, GAME_STATE_TO_PLAY, false, false, true},
                    MoveArrival{"after the own move, flipping", PLAYER_LOCAL, GAME_STATE_FLIPPING, false, false, true},
                    MoveArrival{"turn to a local player who passes", PLAYER_LOCAL, GAME_STATE_TURN_PAUSE, false, true,
                                true},
                    MoveArrival{"local player to move", PLAYER_LOCAL, GAME_STATE_TO_PLAY, false, false, false},
                    MoveArrival{"own piece flying to the hand", PLAYER_LOCAL, GAME_STATE_FLYING, false, false, false},
                    MoveArrival{"turn to a local player who can move", PLAYER_LOCAL, GAME_STATE_TURN_PAUSE, false,
                                false, false},
                    MoveArrival{"a move already waits", PLAYER_OPPONENT, GAME_STATE_AWAIT_NET_MOVE, true, false,
                                false},
                    MoveArrival{"the game is over", PLAYER_OPPONENT, GAME_STATE_GAME_OVER, false, false, false}),
    [](const testing::TestParamInfo<MoveArrival>& info) {
      // Test names may hold only letters, digits and underscores and must differ within the suite,
      // so spaces and commas are dropped: "before the wait" becomes "beforethewait".
      std::string name;
      for (const char* c = info.param.when; *c; c++)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// A move of the opponent's that still waits when the local player moves came
// out of turn (it arrived while the opponent's last move was still being
// played): the local move is not sent and the connection ends.
TEST_F(PeerMessages, AWaitingMoveWhenTheLocalPlayerMovesEndsTheConnection) {
  NetworkGame(PLAYER_LOCAL, GAME_STATE_TO_PLAY);
  mp_got_move_from_opponent = 1;
  // Starts from a copy of the calls in force, so only the two replaced below change. The record is
  // local to this test, hence the reset to null once the move has been made.
  _ReversiGameCalls calls = *ReversiGetGameCalls();
  calls.mp_send_move = [](int x, int y, char pass) { return MpMainSendMove((char)x, (char)y, pass); };
  calls.mp_connection_lost = MpMainIncomingConnectionLost;
  ReversiSetGameCalls(&calls);
  int x = 0, y = 0;
  // Goes up each column, y first and then the next x, to the first legal square. It relies on
  // there being one, as in the start position; with none it would run off the board.
  while (!ReversiCheckIfValidMove(x, y))
    if (++y == BOARD_SIZE) y = 0, x++;
  LogCapture log;
  ASSERT_TRUE(ReversiHumanMoved(x, y));
  ReversiSetGameCalls(nullptr);
  EXPECT_TRUE(log.Has("MpMainSendMove", "Opponent moved out of turn")) << log.Text();
  EXPECT_LT(mp_is_server, 0);
  ASSERT_TRUE(PumpUntil([&] { return peer_->Disconnects() == 1; }));
  EXPECT_TRUE(peer_->Received().empty()) << "the local move was not sent";
}

// Outside a game (a move or a cursor under way when either side ended it) the
// messages of play are dropped and the connection goes on.
TEST_F(PeerMessages, MovesAndCursorsOutsideAGameAreDropped) {
  NetworkGame(PLAYER_OPPONENT, GAME_STATE_AWAIT_NET_MOVE);
  mp_game_in_play = 0;
  // Values unlike the 1 and 2 sent below, so a cursor that was applied would show.
  mp_opp_cursor_pos_x = mp_opp_cursor_pos_y = 10000.0f;
  LogCapture log;
  _MpMsgCursorPos c = {};
  c.number = MP_MSG_CURSOR_POS;
  c.x = 1.0f;
  c.y = 2.0f;
  ASSERT_TRUE(peer_->Send(Bytes(_MpMsgMove{MP_MSG_MOVE, 2, 3, 0})));
  ASSERT_TRUE(peer_->Send(Bytes(c)));
  ASSERT_TRUE(PumpUntil([] { return Handled().size() == 2; }));
  EXPECT_EQ(mp_got_move_from_opponent, 0);
  EXPECT_FLOAT_EQ(mp_opp_cursor_pos_x, 10000.0f);
  EXPECT_FLOAT_EQ(mp_opp_cursor_pos_y, 10000.0f);
  EXPECT_TRUE(log.Has("MpMainIncomingMove", "Move outside a game ignored"));
  EXPECT_EQ(mp_is_server, 1);
  EXPECT_EQ(peer_->Disconnects(), 0);
}

TEST_F(PeerMessages, ALargestPhotoIsTaken) {
  ASSERT_TRUE(peer_->Send(Photo(499976, ".TGA")));
  ASSERT_TRUE(PumpUntil([] { return !Handled().empty(); }));
  EXPECT_EQ(Handled()[0].bytes.size(), 500000u);
  EXPECT_EQ(mp_is_server, 1);
}

TEST_F(PeerMessages, LostOpponentDuringAGameOffersTheSaveOnceOnly) {
  game_in_progress = 1;
  // With the menus on, the recorder notes the change of screen as "goto"; the malformed cases
  // above see "start".
  Ui().menus_on = 1;
  peer_->Disconnect();
  ASSERT_TRUE(PumpUntil([] { return mp_is_server < 0; }));
  ASSERT_EQ(Ui().calls, (std::vector<std::string>{"goto " + std::to_string(screen_main),
                                                  std::string("yesno ") + LT(268) + "|" + LT(498)}));
  // The popup's callback is called directly as the answer. No adds nothing to the two calls so
  // far, and OK adds the save as the third.
  Ui().last_cb(MUI_POPUP_RESULT_NO);
  EXPECT_EQ(Ui().calls.size(), 2u);
  Ui().last_cb(MUI_POPUP_RESULT_OK);
  EXPECT_EQ(Ui().calls.back(), "save");
  // A second report of the same loss is ignored.
  MpMainOppPlayerDestroyed();
  EXPECT_EQ(Ui().calls.size(), 3u);
  game_in_progress = 0;
}

class GameOver : public testing::Test {
 protected:
  void SetUp() override {
    // The counters are checked as exact totals, so they have to start from zero.
    MpMainReset();
    InstallUiRecorder();
    options.first_names_only = 1;
    std::snprintf(player_first_name[0], 15, "Me");
    std::snprintf(player_first_name[1], 15, "Zoe");
  }
  // The recorder and calc_anti are global and would carry over into the tests that follow.
  void TearDown() override {
    MpUiSetSeams(nullptr);
    calc_anti = 0;
  }
};

TEST_F(GameOver, ResultTextsAndCountersFromTheLocalSide) {
  mp_colours[0] = 0;
  mp_colours[1] = 1;
  mp_got_move_from_opponent = 1;
  calc_anti = 1;  // fewer discs win
  // The arguments are the black count, then the white. Local black has 20 against 44 and wins
  // because fewer discs count here, so mp_wins[0] goes up and the local count is printed first.
  MpMainGameOver(20, 44);
  EXPECT_STREQ(mp_result_str, (std::string(LT(500)) + " Zoe !   ( 20 - 44 )").c_str());
  EXPECT_EQ(mp_wins[0], 1);
  EXPECT_EQ(mp_wins[1], 0);
  EXPECT_EQ(mp_got_move_from_opponent, 0);
  EXPECT_EQ(Ui().calls, (std::vector<std::string>{"start " + std::to_string(screen_mp_pregame)}));

  calc_anti = 0;
  MpMainGameOver(20, 44);
  // The same counts with the normal rule: the opponent wins, and his 44 comes first in the text.
  EXPECT_STREQ(mp_result_str, (std::string("Zoe ") + LT(284) + ".   ( 44 - 20 )").c_str());
  EXPECT_EQ(mp_wins[1], 1);

  MpMainGameOver(32, 32);
  EXPECT_STREQ(mp_result_str, (std::string(LT(134)) + " - 32 " + LT(357)).c_str());
  // A draw adds one to both counters, so each goes from 1 to 2.
  EXPECT_EQ(mp_wins[0], 2);
  EXPECT_EQ(mp_wins[1], 2);

  // Playing white: the white count is the local one; the opponent is black.
  mp_colours[0] = 1;
  // Names are looked up by colour and not by local or opponent. The opponent is now colour 0, so
  // the text below names him "Me", the name stored for that side.
  mp_colours[1] = 0;
  MpMainGameOver(10, 50);
  EXPECT_STREQ(mp_result_str, (std::string(LT(500)) + " Me !   ( 50 - 10 )").c_str());
}

}  // namespace
