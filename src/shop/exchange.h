// The three offers of the gem exchange, counted from 0. Each takes its coins at once, and pays its gems after
// a wait by the wall clock, which goes on while the game is closed.
#pragma once

#include "core/globals.h"

namespace omb {

struct Game;

inline constexpr int exchangeCount = 3;

struct ExchangeOffer {
    Amount Globals::*price;
    Amount Globals::*gems;
    double Globals::*minutes;
    DateTime Globals::*endTime;
    /// False from the payment until the gems are collected.
    bool Globals::*done;
};

enum class ExchangeState { idle, running, ready };

const ExchangeOffer& exchangeOffer(int index);
ExchangeState exchangeState(const Game& game, int index);

/// Starts an idle offer, or tells the player that the coins fall short. Any other offer is left alone.
void buyExchange(Game& game, int index);
/// Pays the gems of an offer that was paid for, by its terms as they are now.
void collectExchange(Game& game, int index);

}  // namespace omb
