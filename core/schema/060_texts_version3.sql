PRAGMA user_version = 3;
-- Interface texts new in version 3, with their translations into every language of the frame's
-- flags. An update adds them to a user's database; the texts a user already has keep their words.
--
-- Each group of texts is one INSERT into NEW_TEXT below, in the section of its subject, numbered
-- within the range that section names. A text with "%1", "%2" ... takes its values where the
-- program shows it, in whichever order the language puts them.
CREATE TEMP TABLE NEW_TEXT (
    LANG_TEXT_ID INTEGER PRIMARY KEY,
    LANG_CONSTANT_TX TEXT NOT NULL,
    ENGLISH TEXT NOT NULL,
    GERMAN TEXT NOT NULL,
    SPANISH TEXT NOT NULL,
    FRENCH TEXT NOT NULL
);

-- Jet files from Windows (300-319).
-- A planner's Jet file whose reading was stopped: the message at start-up (%1 the edition, %2 the
-- file, %3 the reader program) and the words beside the edition in the source tree.
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (300, 'JET_READ_TOO_MUCH_WORK',
        'The database of %1 (%2) could not be read: reading it took far more work than a file of its size needs, so it is probably damaged.' || char(13, 10, 13, 10) || 'Its names are left out; the file is read again at the next start.',
        'Die Datenbank von %1 (%2) konnte nicht gelesen werden: Das Lesen erforderte weit mehr Arbeit, als eine Datei dieser Größe braucht; sie ist daher wahrscheinlich beschädigt.' || char(13, 10, 13, 10) || 'Ihre Namen werden ausgelassen; die Datei wird beim nächsten Start erneut gelesen.',
        'No se pudo leer la base de datos de %1 (%2): leerla requirió mucho más trabajo del que necesita un archivo de su tamaño, por lo que probablemente está dañada.' || char(13, 10, 13, 10) || 'Sus nombres se omiten; el archivo se volverá a leer en el próximo inicio.',
        'La base de données de %1 (%2) n''a pas pu être lue : sa lecture a demandé bien plus de travail qu''il n''en faut pour un fichier de cette taille ; elle est donc probablement endommagée.' || char(13, 10, 13, 10) || 'Ses noms sont omis ; le fichier sera relu au prochain démarrage.'),
    (301, 'JET_READ_TOO_MUCH_MEMORY',
        'The database of %1 (%2) could not be read: reading it took far more memory than a file of its size needs, so it is probably damaged.' || char(13, 10, 13, 10) || 'Its names are left out; the file is read again at the next start.',
        'Die Datenbank von %1 (%2) konnte nicht gelesen werden: Das Lesen erforderte weit mehr Speicher, als eine Datei dieser Größe braucht; sie ist daher wahrscheinlich beschädigt.' || char(13, 10, 13, 10) || 'Ihre Namen werden ausgelassen; die Datei wird beim nächsten Start erneut gelesen.',
        'No se pudo leer la base de datos de %1 (%2): leerla requirió mucha más memoria de la que necesita un archivo de su tamaño, por lo que probablemente está dañada.' || char(13, 10, 13, 10) || 'Sus nombres se omiten; el archivo se volverá a leer en el próximo inicio.',
        'La base de données de %1 (%2) n''a pas pu être lue : sa lecture a demandé bien plus de mémoire qu''il n''en faut pour un fichier de cette taille ; elle est donc probablement endommagée.' || char(13, 10, 13, 10) || 'Ses noms sont omis ; le fichier sera relu au prochain démarrage.'),
    (302, 'JET_READER_CRASHED',
        'The database of %1 (%2) could not be read: the program that reads Jet files crashed on it, so the file may be damaged.' || char(13, 10, 13, 10) || 'Its names are left out; the file is read again at the next start.',
        'Die Datenbank von %1 (%2) konnte nicht gelesen werden: Das Programm, das Jet-Dateien liest, ist dabei abgestürzt; die Datei ist daher möglicherweise beschädigt.' || char(13, 10, 13, 10) || 'Ihre Namen werden ausgelassen; die Datei wird beim nächsten Start erneut gelesen.',
        'No se pudo leer la base de datos de %1 (%2): el programa que lee los archivos Jet se bloqueó al leerla, por lo que es posible que el archivo esté dañado.' || char(13, 10, 13, 10) || 'Sus nombres se omiten; el archivo se volverá a leer en el próximo inicio.',
        'La base de données de %1 (%2) n''a pas pu être lue : le programme qui lit les fichiers Jet s''est arrêté brutalement en la lisant ; le fichier est donc peut-être endommagé.' || char(13, 10, 13, 10) || 'Ses noms sont omis ; le fichier sera relu au prochain démarrage.'),
    (303, 'JET_READER_STALLED',
        'The database of %1 (%2) could not be read: the program that reads Jet files neither worked nor ended for minutes, and was stopped. Is the file on a drive or a network share that no longer answers?' || char(13, 10, 13, 10) || 'Its names are left out; the file is read again at the next start.',
        'Die Datenbank von %1 (%2) konnte nicht gelesen werden: Das Programm, das Jet-Dateien liest, hat minutenlang weder gearbeitet noch geendet und wurde beendet. Liegt die Datei auf einem Laufwerk oder einer Netzwerkfreigabe, die nicht mehr antwortet?' || char(13, 10, 13, 10) || 'Ihre Namen werden ausgelassen; die Datei wird beim nächsten Start erneut gelesen.',
        'No se pudo leer la base de datos de %1 (%2): el programa que lee los archivos Jet no trabajó ni terminó durante minutos y se detuvo. ¿Está el archivo en una unidad o un recurso compartido de red que ya no responde?' || char(13, 10, 13, 10) || 'Sus nombres se omiten; el archivo se volverá a leer en el próximo inicio.',
        'La base de données de %1 (%2) n''a pas pu être lue : le programme qui lit les fichiers Jet n''a ni travaillé ni terminé pendant plusieurs minutes, et a été arrêté. Le fichier se trouve-t-il sur un lecteur ou un partage réseau qui ne répond plus ?' || char(13, 10, 13, 10) || 'Ses noms sont omis ; le fichier sera relu au prochain démarrage.'),
    (304, 'JET_READER_MISSING',
        'The database of %1 (%2) could not be read: the program that reads Jet files (%3) could not be started. Installing Quenbrook again puts it back.' || char(13, 10, 13, 10) || 'Its names are left out; the file is read again at the next start.',
        'Die Datenbank von %1 (%2) konnte nicht gelesen werden: Das Programm, das Jet-Dateien liest (%3), konnte nicht gestartet werden. Eine erneute Installation von Quenbrook stellt es wieder her.' || char(13, 10, 13, 10) || 'Ihre Namen werden ausgelassen; die Datei wird beim nächsten Start erneut gelesen.',
        'No se pudo leer la base de datos de %1 (%2): no se pudo iniciar el programa que lee los archivos Jet (%3). Al volver a instalar Quenbrook se restablece.' || char(13, 10, 13, 10) || 'Sus nombres se omiten; el archivo se volverá a leer en el próximo inicio.',
        'La base de données de %1 (%2) n''a pas pu être lue : le programme qui lit les fichiers Jet (%3) n''a pas pu être lancé. Réinstaller Quenbrook le rétablit.' || char(13, 10, 13, 10) || 'Ses noms sont omis ; le fichier sera relu au prochain démarrage.'),
    (305, 'JET_TAG_PROBABLY_DAMAGED',
        'database unreadable, probably damaged',
        'Datenbank nicht lesbar, wahrscheinlich beschädigt',
        'base de datos ilegible, probablemente dañada',
        'base de données illisible, probablement endommagée'),
    (306, 'JET_TAG_READER_CRASHED',
        'database reader crashed',
        'Datenbank-Leseprogramm abgestürzt',
        'el lector de la base de datos se bloqueó',
        'le lecteur de la base de données s''est arrêté brutalement'),
    (307, 'JET_TAG_READER_STALLED',
        'database reader stopped responding',
        'Datenbank-Leseprogramm reagierte nicht mehr',
        'el lector de la base de datos dejó de responder',
        'le lecteur de la base de données ne répondait plus'),
    (308, 'JET_TAG_READER_MISSING',
        'database reader missing',
        'Datenbank-Leseprogramm fehlt',
        'falta el lector de la base de datos',
        'lecteur de la base de données manquant');


-- The desktop: dialogs, captions and headers (320-339).
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (320, 'FILES_CSV', 'Comma Separated Values', 'Kommagetrennte Werte', 'Valores separados por comas',
        'Valeurs séparées par des virgules'),
    (321, 'FILES_ALL', 'All Files', 'Alle Dateien', 'Todos los archivos', 'Tous les fichiers');


-- Contacts' addresses and the order of names (340-359).


-- Printed documents and printer nudges (360-379).

-- A printer nudge that would cut a label's text or an address at the paper's edge, or move it from
-- its place: nothing is printed, and the user is given the nudges that keep every text whole.
INSERT INTO NEW_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH, GERMAN, SPANISH, FRENCH) VALUES
    (360, 'NUDGE_CUTS_LABEL_TEXT',
     'The print nudge %1 of %2 inches would move the text of some labels past the edge of the paper or from its place on the label, where it is cut off. Nothing was printed: set %1 to between %3 and %4 inches, which keeps the text of every label whole on the paper.',
     'Die Druckverschiebung %1 von %2 Zoll würde den Text einiger Etiketten über den Rand des Papiers oder von seinem Platz auf dem Etikett schieben, wo er abgeschnitten wird. Es wurde nichts gedruckt: Stellen Sie %1 auf einen Wert von %3 bis %4 Zoll, bei dem der Text jedes Etiketts vollständig auf dem Papier bleibt.',
     'El desplazamiento de impresión %1 de %2 pulgadas llevaría el texto de algunas etiquetas más allá del borde del papel o fuera de su lugar en la etiqueta, donde queda cortado. No se ha impreso nada: ajuste %1 a un valor entre %3 y %4 pulgadas, que mantiene entero sobre el papel el texto de cada etiqueta.',
     'Le décalage d''impression %1 de %2 pouces pousserait le texte de certaines étiquettes au-delà du bord du papier ou hors de sa place sur l''étiquette, où il est coupé. Rien n''a été imprimé : réglez %1 entre %3 et %4 pouces, ce qui garde le texte de chaque étiquette entier sur le papier.'),
    (361, 'NUDGE_CUTS_ENVELOPE_ADDRESS',
     'The print nudge %1 of %2 inches would move an address past the edge of the envelope or from its place, where it is cut off. Nothing was printed: set %1 to between %3 and %4 inches, which keeps both addresses whole on the envelope.',
     'Die Druckverschiebung %1 von %2 Zoll würde eine Adresse über den Rand des Umschlags oder von ihrem Platz schieben, wo sie abgeschnitten wird. Es wurde nichts gedruckt: Stellen Sie %1 auf einen Wert von %3 bis %4 Zoll, bei dem beide Adressen vollständig auf dem Umschlag bleiben.',
     'El desplazamiento de impresión %1 de %2 pulgadas llevaría una dirección más allá del borde del sobre o fuera de su lugar, donde queda cortada. No se ha impreso nada: ajuste %1 a un valor entre %3 y %4 pulgadas, que mantiene enteras sobre el sobre las dos direcciones.',
     'Le décalage d''impression %1 de %2 pouces pousserait une adresse au-delà du bord de l''enveloppe ou hors de sa place, où elle est coupée. Rien n''a été imprimé : réglez %1 entre %3 et %4 pouces, ce qui garde les deux adresses entières sur l''enveloppe.');


-- Texts as stored, imported files, the settings store and the user's database (380-399).


INSERT INTO LANG_TEXT (LANG_TEXT_ID, LANG_CONSTANT_TX, LANG_TEXT_TX)
    SELECT LANG_TEXT_ID, LANG_CONSTANT_TX, ENGLISH FROM NEW_TEXT;

INSERT INTO LANG_TEXT_TO_LANG (LANG_TEXT_ID, LANG_ID, TRANSLATED_TX)
    SELECT LANG_TEXT_ID, 2, GERMAN FROM NEW_TEXT
    UNION ALL SELECT LANG_TEXT_ID, 3, SPANISH FROM NEW_TEXT
    UNION ALL SELECT LANG_TEXT_ID, 4, FRENCH FROM NEW_TEXT;

DROP TABLE NEW_TEXT;
