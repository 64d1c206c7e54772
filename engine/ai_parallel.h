// The root search on several threads (inside the engine; AiSearchRoot calls it).
// Without randomness the threads share the tree: the root and every node far
// enough from the depth limit hand their later children to idle threads once the
// first child is searched, under shared bounds; the root first searches two plies
// less to try its likely best square first. The answer and the root value are the
// serial search's: the first square in the move order with the best value. With
// randomness the threads search the root squares in rounds, one each, against
// the best of the rounds before, each with a generator of its own, so that a seed
// and a thread count give one answer.
// State: none between searches; a search keeps its threads' state in one block.
#pragma once

#include <cstdint>

// Searches ai_board[0] for variant as AiSearchRoot does, on up to `threads`
// threads (the caller's and pool threads). Returns the root value; writes
// best_move[0] (unless aborted), adds to ai_nodes and sets the variant's factor.
int AiParallelRoot(int variant, int last, uint8_t me, uint8_t opp, int threads);
