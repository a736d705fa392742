English texts. The line after a key is its text, spaces at either end included; a hash sign in a text breaks the line.

#Text1,
You do not have enough coins.

#Text2,
Do you like this level?

#Text3,
Thanks for voting!

#Text4,
Collect

#Text5,
You have brought the dawn#back to the valley!

#Text6,
Rate us

#Text7,
Would you like to rate Ombrevale? You get 2 gems as a thank-you.

#Text10,
Yes

#Text11,
No

#Text12,
Do you really want to quit?

#Text13,
You must be signed in to play other players' levels. Sign in now?

#Text14,
Skipping a level costs one gem, and you have none left.

#Text15,
Your levels earned you

#Text16,
coins!

#Text17,
Loading...

#Text18,
Play

#Text19,
Ready!

#Text20,
Watch

#Text21,
Opened

#Text22,
Equip

#Text23,
In use

#error1,
Something went wrong with your save file. If this happens again, check that the disk is not full or write-protected.

#error2,
Your save file could not be read, so a new one was made.

#error3,
Signing in to your games account failed. Please try again later.

#error3b,
Signing in failed. Please try again later.

#error4,
Sharing is not available in the beta.

#error5,
The download failed. Check your connection and try again.

#error6,
No video is available right now. Check your connection and try again.

#refused1,
Another game is already using this data folder. Close it, then start the game again.

#refused2,
This data folder cannot be locked, so a second game could use it at the same time and damage your saves. The game does not start on it.

#refused3,
A save in this data folder cannot be read, although it may be whole, so the game leaves it as it is and closes. Check that the file belongs to you: a game once run as another user, or as administrator, may have made it.

#edit1,
Sharing a level costs one gem, and you have none left.

#edit2,
The level has no start.

#edit3,
The level has more than one start.

#edit4,
The level has no exit.

#edit5,
The level has more than one exit.

#edit6,
The level has no key.

#edit7,
The level has more than one key.

#edit8,
A level may hold at most 25 coins' worth.

#edit9,
A level may hold only one chest.

#edit10,
The level has been saved.

#edit12,
A level needs exactly one start, one key and one exit. To share it, use at most 25 coins and one chest, and finish it in a test.

#edit13,
Please give your level a name.

#edit14,
Finish your level in a test before you share it.

#edit15,
Your level has been shared. Now everyone can play it!

#edit16,
Your level could not be shared. Please try again later.

#edit17,
You are not signed in yet. Please try again in a moment.

#edit19,
Sending your level...

#edit20,
That name cannot be used. Please choose another.

#edit21,
Share this level with other players for one gem?

#edit22,
This level is too large to share. Shared levels hold at most 20,000 pieces.

#levSel1,
Newest

#levSel2,
Best

#levSel3,
A to Z

#levSel4,
Random

#Facebook1,
Thanks for sharing!

#Facebook3,
Facebook is not available.#Please try again later.

#Facebook4,
In Ombrevale I have just finished level 

#Facebook5,
A small knight who cannot stop

#Gacha1,
Watch a video to open a chest of coins or gems. Each chest is richer than the one before.

#Exchange1,
Pay the miner, and he digs up your gems in 

#Exchange2,
 minutes, even while the game is closed.

#A1a,
Frost

#A1b,
Frost shield: your dash defeats heavy enemies from the front too.

#A2a,
Flame

#A2b,
Flame shield: your dash defeats every enemy, even the black knight.

#A3a,
Storm

#A3b,
Storm shield: your jumps and your dash both defeat every enemy.

#B1a,
1 heart

#B1b,
Start every level with one more heart.

#B2a,
2 hearts

#B2b,
Start every level with two more hearts.

#B3a,
3 hearts

#B3b,
Start every level with three more hearts.

#C1a,
Magnet

#C1b,
Magnet amulet: nearby coins fly to you.

#C2a,
Fortune

#C2b,
Fortune amulet: every coin counts double.

#C3a,
Royal

#C3b,
Royal amulet: nearby coins fly to you, and every coin counts double.

#D1a,
All levels

#D1b,
Opens all 60 levels.

#D2a,
Squire

#D2b,
Equips the frost shield and the magnet amulet, and gives one more heart.

#D3a,
Champion

#D3b,
Equips the flame shield and the fortune amulet, and gives two more hearts.

#E1x,
Watch videos to get

#E1a,
Purse

#E1b,
 coins in a purse.

#E2a,
Sack

#E2b,
 coins in a sack.

#E3a,
Hoard

#E3b,
 coins, a king's hoard.

#F1a,
Handful

#F1b,
 gems, for skipping and sharing levels.

#F2a,
Goblet

#F2b,
 gems in a goblet, for skipping and sharing levels.

#F3a,
Cartload

#F3b,
 gems, a whole cartload, for skipping and sharing levels.
