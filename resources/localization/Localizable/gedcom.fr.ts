<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_CAST</source>
        <translation>Caste</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_DSCR</source>
        <translation>Description physique</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_EDUC</source>
        <translation>Études</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_IDNO</source>
        <translation>Numéro d’identification</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_NATI</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_NCHI</source>
        <translation>Nombre d’enfants</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_NMR</source>
        <translation>Nombre de mariages</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_PROP</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_RELI</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ATTRIBUTE_SSN</source>
        <translation>Numéro de sécurité sociale</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ERR_EMPTY</source>
        <translation>« %1 » est vide : il n’y a rien à importer.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ERR_INVALID</source>
        <translation>« %1 » n’est pas un fichier GEDCOM valide : il doit commencer par un enregistrement HEAD et finir par un enregistrement TRLR. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ERR_TOO_LARGE</source>
        <translation>« %1 » est trop volumineux pour être importé.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_ERR_UNREADABLE</source>
        <translation>« %1 » ne peut pas être lu comme fichier GEDCOM : ce n’est pas un fichier ordinaire ou il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_ADDRESS_DROPPED</source>
        <translation>Ligne d’adresse %1 non importée : seules les adresses des personnes sont gardées, pas celles des événements ou des familles</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_AFTER_TRAILER</source>
        <translation>Les %1 lignes d’ici à la fin suivent la fin du fichier (0 TRLR) : non lues</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_BAD_BYTES</source>
        <translation>%1 octets n’étaient pas valides dans le jeu de caractères du fichier et ont été lus en Windows-1252</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_BAD_DATE</source>
        <translation>Date « %1 » non lue : gardée telle quelle, sans valeur de tri</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_BAD_LEVEL</source>
        <translation>Ligne sans niveau valide (0 à 99) : « %1 », ignorée</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_CITATION_DROPPED</source>
        <translation>Citation de la source %1 sur une personne ou une union non importée : seules les citations des événements sont gardées</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_CITATION_MEDIA</source>
        <translation>Média d’une citation lié à ce que la citation documente : une citation n’a pas de média</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_CONTROL_CHARACTERS</source>
        <translation>%1 caractères de contrôle (NUL, ESC…) retirés des textes, le premier sur cette ligne</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_COORDINATES_DROPPED</source>
        <translation>%1 d’un lieu non importé : les lieux sont retrouvés par leur texte</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_DECODING</source>
        <translation>Lu en %1</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_DUPLICATE_XREF</source>
        <translation>La référence %1 est définie deux fois : les liens vont au premier enregistrement, le second est importé à part</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_EMPTY_FAMILY</source>
        <translation>Famille %1 non importée : elle ne nomme ni partenaire ni enfant et ne contient rien</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_FAMC_IN_NOTE</source>
        <translation>Lien familial « %1 » sans type correspondant : gardé dans la note de la personne</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_KEPT_IN_CITATION</source>
        <translation>%1 d’une citation gardé dans le texte de la citation : une citation n’a pas de champ pour cela</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_KEPT_IN_MEDIA_NOTE</source>
        <translation>« %1 » d’un média conservé dans la note du média</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_KEPT_IN_NOTE</source>
        <translation>La balise %1 n’a pas de champ : gardée comme une ligne de la note de son propriétaire</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_LEVEL_JUMP</source>
        <translation>Le niveau %1 saute plus d’un niveau : la ligne et ses sous-lignes sont ignorées</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_LINES_DROPPED</source>
        <translation>%1 lignes du fichier non importées, ou pas entièrement : chacune est indiquée ci-dessus</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_LINE_TOO_LONG</source>
        <translation>Ligne de %1 caractères, trop longue : ignorée</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_NAME_IN_NOTE</source>
        <translation>Autre nom de la personne, « %1 », gardé dans sa note</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_NO_TAG</source>
        <translation>Ligne sans balise : « %1 », ignorée</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_NO_USER_FIELD</source>
        <translation>Aucun champ utilisateur n’est lié à la balise %1 : sa valeur n’est pas importée</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_PARENT_LOOP</source>
        <translation>Un enfant qui est son propre parent ou ancêtre : non lié à ces parents</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_REPO_AS_SOURCE</source>
        <translation>Dépôt %1, qu’aucune source ne nomme : gardé comme une source de son nom</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_REPO_NOTE_KEPT</source>
        <translation>Note d’un dépôt gardée dans la note de chaque source qui le nomme, après « REPO NOTE: »</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_RESI_DROPPED</source>
        <translation>Le %1 d’une résidence avec un texte n’a pas de champ : non importé</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_SAME_SPOUSES</source>
        <translation>Famille %1 non importée : son mari et sa femme sont une seule personne</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_TAG_DROPPED</source>
        <translation>Balise %1 non lue : la ligne et ses sous-lignes ne sont pas importées</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_TOO_MANY_LINES</source>
        <translation>Plus de %1 lignes : la suite du fichier est ignorée</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_UNDER_DROPPED</source>
        <translation>%1 sous une ligne non lue : non importé</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_UNKNOWN_XREF</source>
        <translation>Le pointeur %1 ne désigne aucun enregistrement : aucun lien créé</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_VALUE_DROPPED</source>
        <translation>Valeur « %1 » inconnue : non importée</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOG_WRONG_KIND</source>
        <translation>Le pointeur %1 désigne un enregistrement d’une autre sorte : aucun lien créé</translation>
    </message>
</context>
</TS>
