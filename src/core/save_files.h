// The main save, the advert save and the change stamp. The globals are the live copy: a write makes the whole
// file from them, and only the start-up reads.
#pragma once

#include <optional>

namespace omb {

struct Game;

/// Progress, settings, the shop's terms and the timers. `create` writes the file whether or not there is one.
/// `write` and `read` expect one: when it is missing they tell the player and create it. A key that is
/// missing, of the wrong kind or out of its range leaves its global as it is, which at start-up is the
/// default.
void JSON_ini_create(Game& game);
void JSON_ini_write(Game& game);
void JSON_ini_read(Game& game);

/// The same for the advert counters, the owned items and the level statuses.
void JSON_vAd_create(Game& game);
void JSON_vAd_write(Game& game);
void JSON_vAd_read(Game& game);

/// Stamps the progress as changed now. Without it, the next sync lets the backup undo the change. A stamp
/// that the files or the backup already hold would let it too, so the stamp is one more than theirs where
/// the clock says no later.
void JSON_ini_fechaUpdateEnLocal(Game& game);
/// In seconds since 1970, UTC. The first with a change that waits for the disk, the second as the disk holds
/// it.
std::optional<double> readChangeStamp(Game& game);
std::optional<double> readSavedChangeStamp(Game& game);

/// Finishes or drops a change that a kill cut short, then reads both saves, or makes them for a new player;
/// sets `game_veryFirstRun`.
void loadOrCreateSaves(Game& game);

}  // namespace omb
