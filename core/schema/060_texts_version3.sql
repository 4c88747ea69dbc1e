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


-- The desktop: dialogs, captions and headers (320-339).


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
