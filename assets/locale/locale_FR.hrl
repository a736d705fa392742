French texts. The line after a key is its text, spaces at either end included; a hash sign in a text breaks the line.

#Text1,
Vous n’avez pas assez de pièces.

#Text2,
Aimez-vous ce niveau ?

#Text3,
Merci de votre vote !

#Text4,
Prendre

#Text5,
Vous avez ramené l’aube#dans la vallée !

#Text6,
Noter

#Text7,
Voulez-vous noter Ombrevale ? Vous recevrez 2 gemmes en remerciement.

#Text10,
Oui

#Text11,
Non

#Text12,
Voulez-vous vraiment quitter ?

#Text13,
Il faut être connecté pour jouer aux niveaux des autres joueurs. Se connecter maintenant ?

#Text14,
Passer un niveau coûte une gemme, et il ne vous en reste aucune.

#Text15,
Vos niveaux gagnent

#Text16,
pièces !

#Text17,
Chargement...

#Text18,
Jouer

#Text19,
Prêt !

#Text20,
Voir

#Text21,
Ouvert

#Text22,
Équiper

#Text23,
Équipé

#error1,
Un problème est survenu avec votre sauvegarde. S’il se reproduit, vérifiez que le disque n’est ni plein ni protégé en écriture.

#error2,
Votre sauvegarde est illisible. Une nouvelle a été créée.

#error3,
La connexion à votre compte de jeu a échoué. Réessayez plus tard.

#error3b,
La connexion a échoué. Réessayez plus tard.

#error4,
Le partage n’est pas disponible dans la version bêta.

#error5,
Le téléchargement a échoué. Vérifiez votre connexion et réessayez.

#error6,
Aucune vidéo n’est disponible. Vérifiez votre connexion et réessayez.

#refused1,
Une autre partie utilise déjà ce dossier de données. Fermez-la, puis relancez le jeu.

#refused2,
Ce dossier de données ne peut pas être verrouillé : une deuxième partie pourrait l’utiliser en même temps et abîmer vos sauvegardes. Le jeu ne démarre pas dessus.

#refused3,
Une sauvegarde de ce dossier de données ne peut pas être lue, bien qu’elle soit peut-être intacte : le jeu la laisse telle quelle et se ferme. Vérifiez que le fichier vous appartient : une partie lancée une fois par un autre utilisateur, ou en administrateur, a pu le créer.

#edit1,
Partager un niveau coûte une gemme, et il ne vous en reste aucune.

#edit2,
Le niveau n’a pas de départ.

#edit3,
Le niveau a plus d’un départ.

#edit4,
Le niveau n’a pas de sortie.

#edit5,
Le niveau a plus d’une sortie.

#edit6,
Le niveau n’a pas de clé.

#edit7,
Le niveau a plus d’une clé.

#edit8,
Un niveau peut contenir 25 pièces au plus.

#edit9,
Un niveau ne peut contenir qu’un seul coffre.

#edit10,
Le niveau a été enregistré.

#edit12,
Il faut un seul départ, une clé et une sortie. Pour partager : 25 pièces et un coffre au plus, et un essai réussi.

#edit13,
Donnez un nom à votre niveau.

#edit14,
Terminez votre niveau lors d’un essai avant de le partager.

#edit15,
Votre niveau est partagé. Tout le monde peut y jouer !

#edit16,
Votre niveau n’a pas pu être partagé. Réessayez plus tard.

#edit17,
Vous n’êtes pas encore connecté. Réessayez dans un instant.

#edit19,
Envoi de votre niveau...

#edit20,
Ce nom ne peut pas être utilisé. Choisissez-en un autre.

#edit21,
Partager ce niveau avec les autres joueurs pour une gemme ?

#edit22,
Ce niveau est trop grand pour être partagé. Un niveau partagé peut contenir 20 000 éléments au plus.

#levSel1,
Récents

#levSel2,
Meilleurs

#levSel3,
De A à Z

#levSel4,
Au hasard

#Facebook1,
Merci d’avoir partagé !

#Facebook3,
Facebook n’est pas disponible.#Réessayez plus tard.

#Facebook4,
Dans Ombrevale, je viens de finir le niveau 

#Facebook5,
Un petit chevalier que rien n’arrête

#Gacha1,
Regardez une vidéo pour ouvrir un coffre de pièces ou de gemmes. Chaque coffre est plus riche que le précédent.

#Exchange1,
Payez le mineur et il extraira vos gemmes en 

#Exchange2,
 minutes, même si le jeu est fermé.

#A1a,
Givre

#A1b,
Bouclier de givre : votre charge vainc aussi les ennemis lourds de face.

#A2a,
Flamme

#A2b,
Bouclier de flamme : votre charge vainc tous les ennemis, même le chevalier noir.

#A3a,
Tempête

#A3b,
Bouclier de tempête : vos sauts comme votre charge viennent à bout de tous les ennemis.

#B1a,
1 cœur

#B1b,
Commencez chaque niveau avec un cœur de plus.

#B2a,
2 cœurs

#B2b,
Commencez chaque niveau avec deux cœurs de plus.

#B3a,
3 cœurs

#B3b,
Commencez chaque niveau avec trois cœurs de plus.

#C1a,
Aimant

#C1b,
Amulette aimant : les pièces proches volent vers vous.

#C2a,
Fortune

#C2b,
Amulette de fortune : chaque pièce compte double.

#C3a,
Royale

#C3b,
Amulette royale : les pièces proches volent vers vous et comptent double.

#D1a,
Niveaux

#D1b,
Ouvre les 60 niveaux.

#D2a,
Écuyer

#D2b,
Équipe le bouclier de givre et l’amulette aimant, et donne un cœur de plus.

#D3a,
Champion

#D3b,
Équipe le bouclier de flamme et l’amulette de fortune, et donne deux cœurs de plus.

#E1x,
Regardez des vidéos pour obtenir

#E1a,
Bourse

#E1b,
 pièces dans une bourse.

#E2a,
Sac

#E2b,
 pièces dans un sac.

#E3a,
Trésor

#E3b,
 pièces, un trésor de roi.

#F1a,
Poignée

#F1b,
 gemmes, pour passer et partager des niveaux.

#F2a,
Coupe

#F2b,
 gemmes dans une coupe, pour passer et partager des niveaux.

#F3a,
Wagonnet

#F3b,
 gemmes, tout un wagonnet, pour passer et partager des niveaux.
