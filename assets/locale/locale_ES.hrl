Spanish texts. The line after a key is its text, spaces at either end included; a hash sign in a text breaks the line.

#Text1,
No tienes suficientes monedas.

#Text2,
¿Te gusta este nivel?

#Text3,
¡Gracias por votar!

#Text4,
Recoger

#Text5,
¡Has devuelto el alba#al valle!

#Text6,
Valorar

#Text7,
¿Quieres valorar Ombrevale? Te regalamos 2 gemas por ello.

#Text10,
Sí

#Text11,
No

#Text12,
¿Seguro que quieres salir?

#Text13,
Necesitas iniciar sesión para jugar los niveles de otros jugadores. ¿Iniciar sesión ahora?

#Text14,
Saltar un nivel cuesta una gema, y no te queda ninguna.

#Text15,
Tus niveles te dan

#Text16,
monedas.

#Text17,
Cargando...

#Text18,
Jugar

#Text19,
¡Listo!

#Text20,
Ver

#Text21,
Abierto

#Text22,
Equipar

#Text23,
En uso

#error1,
Ha habido un problema con tu partida guardada. Si se repite, comprueba que el disco no esté lleno ni protegido contra escritura.

#error2,
No se pudo leer tu partida guardada, así que se ha creado una nueva.

#error3,
No se pudo iniciar sesión en tu cuenta de juegos. Inténtalo más tarde.

#error3b,
No se pudo iniciar sesión. Inténtalo más tarde.

#error4,
No se puede compartir en la versión beta.

#error5,
La descarga ha fallado. Comprueba tu conexión y vuelve a intentarlo.

#error6,
Ahora no hay ningún vídeo disponible. Comprueba tu conexión y vuelve a intentarlo.

#refused1,
Otra partida ya está usando esta carpeta de datos. Ciérrala y vuelve a iniciar el juego.

#refused2,
Esta carpeta de datos no se puede bloquear, así que otra partida podría usarla a la vez y dañar tus partidas guardadas. El juego no se inicia en ella.

#refused3,
No se puede leer una partida guardada de esta carpeta de datos, aunque puede estar intacta, así que el juego la deja como está y se cierra. Comprueba que el archivo te pertenece: una partida iniciada alguna vez por otro usuario, o como administrador, puede haberlo creado.

#edit1,
Compartir un nivel cuesta una gema, y no te queda ninguna.

#edit2,
El nivel no tiene inicio.

#edit3,
El nivel tiene más de un inicio.

#edit4,
El nivel no tiene salida.

#edit5,
El nivel tiene más de una salida.

#edit6,
El nivel no tiene llave.

#edit7,
El nivel tiene más de una llave.

#edit8,
Un nivel puede tener 25 monedas como máximo.

#edit9,
Un nivel solo puede tener un cofre.

#edit10,
El nivel se ha guardado.

#edit12,
Hace falta un solo inicio, una llave y una salida. Para compartir: 25 monedas y un cofre como máximo, y superar una prueba.

#edit13,
Ponle un nombre a tu nivel.

#edit14,
Supera tu nivel en una prueba antes de compartirlo.

#edit15,
Tu nivel se ha compartido. ¡Ya pueden jugarlo todos!

#edit16,
No se pudo compartir tu nivel. Inténtalo más tarde.

#edit17,
Aún no has iniciado sesión. Inténtalo de nuevo en un momento.

#edit19,
Enviando tu nivel...

#edit20,
No se puede usar ese nombre. Elige otro.

#edit21,
¿Compartir este nivel con otros jugadores por una gema?

#edit22,
Este nivel es demasiado grande para compartirlo. Un nivel compartido puede tener 20.000 piezas como máximo.

#levSel1,
Recientes

#levSel2,
Mejores

#levSel3,
De A a Z

#levSel4,
Al azar

#Facebook1,
¡Gracias por compartir!

#Facebook3,
Facebook no está disponible.#Inténtalo más tarde.

#Facebook4,
En Ombrevale acabo de superar el nivel 

#Facebook5,
Un pequeño caballero que no puede parar

#Gacha1,
Mira un vídeo para abrir un cofre de monedas o gemas. Cada cofre es mejor que el anterior.

#Exchange1,
Paga al minero y extraerá tus gemas en 

#Exchange2,
 minutos, aunque el juego esté cerrado.

#A1a,
Escarcha

#A1b,
Escudo de escarcha: tu embestida también vence de frente a los enemigos pesados.

#A2a,
Llama

#A2b,
Escudo de llama: tu embestida vence a cualquier enemigo, incluso al caballero negro.

#A3a,
Tormenta

#A3b,
Escudo de tormenta: tus saltos y tu embestida vencen a cualquier enemigo.

#B1a,
1 vida

#B1b,
Empieza cada nivel con una vida más.

#B2a,
2 vidas

#B2b,
Empieza cada nivel con dos vidas más.

#B3a,
3 vidas

#B3b,
Empieza cada nivel con tres vidas más.

#C1a,
Imán

#C1b,
Amuleto imán: las monedas cercanas vuelan hacia ti.

#C2a,
Fortuna

#C2b,
Amuleto de la fortuna: cada moneda vale el doble.

#C3a,
Real

#C3b,
Amuleto real: las monedas cercanas vuelan hacia ti y valen el doble.

#D1a,
Niveles

#D1b,
Abre los 60 niveles.

#D2a,
Escudero

#D2b,
Equipa el escudo de escarcha y el amuleto imán, y da una vida más.

#D3a,
Campeón

#D3b,
Equipa el escudo de llama y el amuleto de la fortuna, y da dos vidas más.

#E1x,
Mira vídeos para conseguir

#E1a,
Bolsa

#E1b,
 monedas en una bolsa.

#E2a,
Saco

#E2b,
 monedas en un saco.

#E3a,
Tesoro

#E3b,
 monedas, el tesoro de un rey.

#F1a,
Puñado

#F1b,
 gemas, para saltar y compartir niveles.

#F2a,
Copa

#F2b,
 gemas en una copa, para saltar y compartir niveles.

#F3a,
Vagoneta

#F3b,
 gemas, una vagoneta entera, para saltar y compartir niveles.
