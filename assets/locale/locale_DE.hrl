German texts. The line after a key is its text, spaces at either end included; a hash sign in a text breaks the line.

#Text1,
Du hast nicht genug Münzen.

#Text2,
Gefällt dir dieses Level?

#Text3,
Danke für deine Wahl!

#Text4,
Abholen

#Text5,
Du hast dem Tal#den Morgen zurückgebracht!

#Text6,
Bewerten

#Text7,
Möchtest du Ombrevale bewerten? Zum Dank bekommst du 2 Juwelen.

#Text10,
Ja

#Text11,
Nein

#Text12,
Willst du das Spiel beenden?

#Text13,
Für die Level anderer Spieler musst du angemeldet sein. Jetzt anmelden?

#Text14,
Ein Level zu überspringen kostet ein Juwel, und du hast keins mehr.

#Text15,
Deine Level bringen

#Text16,
Münzen!

#Text17,
Wird geladen...

#Text18,
Spielen

#Text19,
Bereit!

#Text20,
Video

#Text21,
Offen

#Text22,
Anlegen

#Text23,
Angelegt

#error1,
Mit deinem Spielstand ist etwas schiefgegangen. Passiert das wieder, prüfe, ob der Speicher voll oder schreibgeschützt ist.

#error2,
Dein Spielstand war nicht lesbar. Ein neuer wurde angelegt.

#error3,
Die Anmeldung bei deinem Spielekonto ist fehlgeschlagen. Versuch es später noch einmal.

#error3b,
Die Anmeldung ist fehlgeschlagen. Versuch es später noch einmal.

#error4,
In der Beta ist das Teilen nicht möglich.

#error5,
Der Download ist fehlgeschlagen. Prüfe deine Verbindung und versuch es noch einmal.

#error6,
Gerade ist kein Video verfügbar. Prüfe deine Verbindung und versuch es noch einmal.

#refused1,
Ein anderes Spiel verwendet diesen Datenordner bereits. Schließe es und starte das Spiel dann erneut.

#refused2,
Dieser Datenordner lässt sich nicht sperren, sodass ein zweites Spiel ihn gleichzeitig nutzen und deine Spielstände beschädigen könnte. Das Spiel startet darauf nicht.

#refused3,
Ein Spielstand in diesem Datenordner kann nicht gelesen werden, obwohl er vielleicht unversehrt ist. Das Spiel lässt ihn, wie er ist, und wird beendet. Prüfe, ob die Datei dir gehört: Ein Spiel, das einmal als anderer Benutzer oder als Administrator lief, kann sie angelegt haben.

#edit1,
Ein Level zu teilen kostet ein Juwel, und du hast keins mehr.

#edit2,
Das Level hat keinen Start.

#edit3,
Das Level hat mehr als einen Start.

#edit4,
Das Level hat keinen Ausgang.

#edit5,
Das Level hat mehr als einen Ausgang.

#edit6,
Das Level hat keinen Schlüssel.

#edit7,
Das Level hat mehr als einen Schlüssel.

#edit8,
Ein Level darf höchstens Münzen im Wert von 25 enthalten.

#edit9,
Ein Level darf nur eine Truhe enthalten.

#edit10,
Das Level wurde gespeichert.

#edit12,
Ein Level braucht je einen Start, Schlüssel und Ausgang. Zum Teilen: höchstens 25 Münzen, eine Truhe und ein geschaffter Test.

#edit13,
Bitte gib deinem Level einen Namen.

#edit14,
Schaffe dein Level in einem Test, bevor du es teilst.

#edit15,
Dein Level wurde geteilt. Jetzt können es alle spielen!

#edit16,
Dein Level konnte nicht geteilt werden. Versuch es später noch einmal.

#edit17,
Du bist noch nicht angemeldet. Versuch es gleich noch einmal.

#edit19,
Dein Level wird gesendet...

#edit20,
Dieser Name ist nicht möglich. Bitte wähle einen anderen.

#edit21,
Dieses Level für ein Juwel mit anderen Spielern teilen?

#edit22,
Dieses Level ist zu groß zum Teilen. Ein geteiltes Level darf höchstens 20.000 Teile enthalten.

#levSel1,
Neueste

#levSel2,
Beste

#levSel3,
A bis Z

#levSel4,
Zufällig

#Facebook1,
Danke fürs Teilen!

#Facebook3,
Facebook ist nicht verfügbar.#Versuch es später noch einmal.

#Facebook4,
In Ombrevale gerade geschafft: Level 

#Facebook5,
Ein kleiner Ritter, der nie stehen bleibt

#Gacha1,
Sieh dir ein Video an, um eine Truhe mit Münzen oder Juwelen zu öffnen. Jede Truhe ist wertvoller als die vorige.

#Exchange1,
Bezahle den Bergmann, und er schürft deine Juwelen in 

#Exchange2,
 Minuten, auch wenn das Spiel geschlossen ist.

#A1a,
Frost

#A1b,
Frostschild: Dein Sturmangriff besiegt schwere Gegner auch von vorn.

#A2a,
Flamme

#A2b,
Flammenschild: Dein Sturmangriff besiegt jeden Gegner, sogar den schwarzen Ritter.

#A3a,
Sturm

#A3b,
Sturmschild: Sprung und Sturmangriff besiegen jeden Gegner.

#B1a,
1 Herz

#B1b,
Beginne jedes Level mit einem Herzen mehr.

#B2a,
2 Herzen

#B2b,
Beginne jedes Level mit zwei Herzen mehr.

#B3a,
3 Herzen

#B3b,
Beginne jedes Level mit drei Herzen mehr.

#C1a,
Magnet

#C1b,
Magnetamulett: Münzen in der Nähe fliegen zu dir.

#C2a,
Glück

#C2b,
Glücksamulett: Jede Münze zählt doppelt.

#C3a,
König

#C3b,
Königsamulett: Münzen in der Nähe fliegen zu dir und zählen doppelt.

#D1a,
Alle Level

#D1b,
Öffnet alle 60 Level.

#D2a,
Knappe

#D2b,
Legt Frostschild und Magnetamulett an und gibt ein Herz mehr.

#D3a,
Held

#D3b,
Legt Flammenschild und Glücksamulett an und gibt zwei Herzen mehr.

#E1x,
Sieh dir Videos an und erhalte

#E1a,
Beutel

#E1b,
 Münzen im Beutel.

#E2a,
Sack

#E2b,
 Münzen im Sack.

#E3a,
Schatz

#E3b,
 Münzen, einen Königsschatz.

#F1a,
Handvoll

#F1b,
 Juwelen zum Überspringen und Teilen von Leveln.

#F2a,
Kelch

#F2b,
 Juwelen im Kelch, zum Überspringen und Teilen von Leveln.

#F3a,
Lore

#F3b,
 Juwelen, eine ganze Lore, zum Überspringen und Teilen von Leveln.
