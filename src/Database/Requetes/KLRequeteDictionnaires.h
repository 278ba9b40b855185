#pragma once

#include "Database/Requetes/KLRequete.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

// The dictionaries of a family file, for their searches, variant groups,
// unused entries, statistics, usage lists and replacement.
enum class KLDictionnaire { Prenoms, Noms, Professions, Lieux, Sources, Medias };

// The criteria of a dictionary search. The order and the limit come from the
// program's own lists: no SQL text reaches the statement from a caller, and
// the searched text is bound, its "%" and "_" matching literally.
struct KLDictionarySearch {
    enum class OrderBy {
        None, // the database's order
        Texte, // the entry's search or sort text
        Note, // entries with a note first (descending: without first), then the text
        Media, // entries with a media link first, then the text
        Variante, // grouped entries first, then the text
        Ville, // places with a town first, then the town
        DateUtilisation, // sources and media by their last use, as instants
        CodeID,
        VilleCodeLieu, // places by town, then by place code (search forms)
        // Places by one of their other search columns.
        LieuCode,
        LieuDepartement,
        LieuRegion,
        LieuPays,
        // Sources by one of their other search columns, then the title.
        SourceDocument,
        SourceAuteur,
        SourceCote,
        // Places by a coordinate, as numbers, then the town.
        LieuLatitude,
        LieuLongitude,
    };
    // The fields of a place or source condition.
    enum ChampLieu : int {
        LieuVille = 1,
        LieuDepartement = 2,
        LieuRegion = 4,
        LieuPays = 8,
        LieuCode = 16,
        LieuGlobal = 31,
    };
    enum ChampSource : int {
        SourceTitre = 1,
        SourceDocument = 2,
        SourceCote = 4,
        SourceArchive = 8,
        SourceNumero = 16,
        SourceAuteur = 32,
        SourceRepository = 64,
        SourceGlobale = 127,
    };
    // What a media text is matched against.
    enum class MediaMatch { FileName, FilePath, FileNameAndDate };

    // The text in search form (the folded form; surnames take their key
    // form); none or empty: no text condition.
    std::optional<QString> texte;
    // 0 contains, 1 begins with, any other value the whole text.
    int typeRecherche = 1;
    // Also every member of a variant group that holds a match.
    bool showVariantes = false;
    // Only the entries that no record uses.
    bool onlyNonUsed = false;
    // Sources and media: only private ones.
    bool prive = false;
    // Sources and media: only those used at least once, at most this many.
    std::optional<qint64> derniers;
    // Sources and media: only those reachable from the person.
    std::optional<qint64> onePerson;
    int champsLieu = LieuGlobal;
    int champsSource = SourceGlobale;
    MediaMatch mediaMatch = MediaMatch::FileName;
    OrderBy orderBy = OrderBy::None;
    bool descending = false;
    // By a place's or a source's other search column: the entries without
    // it come last in both directions (the dictionaries' lists), instead of
    // first when ascending (the pickers' lists).
    bool emptyTextsLast = false;
    // At most this many identifiers (bound as an integer).
    std::optional<qint64> limit;

    // The criteria of a parameter dictionary: the begins-with and contains
    // keys of the dictionary ("PrenomTriBeginWith", "NomTriContains",
    // "LieuTriBeginsWith" …), "ShowVariantes", "OnlyNonUsed", "Private",
    // "LastSources" / "LastMedias" and "OnePerson" and "Limit" as integers,
    // "ParamsLieu" and "ParamsSource" as dictionaries of field keys,
    // "SearchFilePath", "SearchFileNameAndDate", and "OrderBy" as a value
    // of the enumeration above ("OrderDescending" for the direction). A
    // text given for "OrderBy", or a number that is no whole number, is
    // refused: no value.
    static std::optional<KLDictionarySearch> fromParams(
        KLDictionnaire dictionnaire, const QVariantMap &params);
};
Q_DECLARE_METATYPE(KLDictionarySearch::OrderBy)

// One row of a page of a dictionary list: the entry's own columns and the
// flags of its attachments, as one statement reads them.
struct KLDictionaryPageRow {
    qint64 codeID = 0;
    qint64 rattachement = 0;
    // Nom, Prenom or NomProfession.
    QString texte;
    // NomTri (surnames).
    QString texteTri;
    // NomUCD, PrenomUCD or NomProfessionUCD.
    QString texteUCD;
    // SexeDefaut (first names).
    qint64 sexeDefaut = 0;
    // UppercaseByUser (surnames and first names).
    bool uppercaseByUser = false;
    bool hasNote = false;
    bool hasNotePrivee = false;
    bool hasMedia = false;
    bool hasMediaPrive = false;
};

// Data access for the dictionaries as lists: their searches, variant groups,
// unused entries, statistics, usage lists and the replacement of one entry
// by another. Created for one document like KLRequete; README.md lists the
// operations it holds.
//
// Searches answer identifiers only. The writes register no undo and post
// nothing: the dictionary windows mark the document edited. A write of
// several statements runs in one transaction.
class KLRequeteDictionnaires : public KLRequete
{
public:
    explicit KLRequeteDictionnaires(MyDocument *document);

    // --- Dictionary searches ------------------------------------------------------------
    QList<qint64> arrayCodeIDWithParams(KLDictionnaire dictionnaire, const KLDictionarySearch &search);
    // The dictionary form (KLDictionarySearch::fromParams); a refused
    // dictionary gives no identifier.
    QList<qint64> arrayCodeIDWithParams(KLDictionnaire dictionnaire, const QVariantMap &params);
    QList<qint64> arrayCodeIDPrenomsWithParams(const QVariantMap &p)
    {
        return arrayCodeIDWithParams(KLDictionnaire::Prenoms, p);
    }
    QList<qint64> arrayCodeIDNomsWithParams(const QVariantMap &p)
    {
        return arrayCodeIDWithParams(KLDictionnaire::Noms, p);
    }
    QList<qint64> arrayCodeIDProfessionsWithParams(const QVariantMap &p)
    {
        return arrayCodeIDWithParams(KLDictionnaire::Professions, p);
    }
    QList<qint64> arrayCodeIDLieuxWithParams(const QVariantMap &p)
    {
        return arrayCodeIDWithParams(KLDictionnaire::Lieux, p);
    }
    QList<qint64> arrayCodeIDSourcesWithParams(const QVariantMap &p)
    {
        return arrayCodeIDWithParams(KLDictionnaire::Sources, p);
    }
    QList<qint64> arrayCodeIDMediasWithParams(const QVariantMap &p)
    {
        return arrayCodeIDWithParams(KLDictionnaire::Medias, p);
    }

    // The members of a variant group (of the four dictionaries with groups),
    // by text; none for group 0.
    QList<qint64> arrayCodeIDVariantes(KLDictionnaire dictionnaire, qint64 groupe);
    QList<qint64> arrayCodeIDPrenomsVariantes(qint64 g)
    {
        return arrayCodeIDVariantes(KLDictionnaire::Prenoms, g);
    }
    QList<qint64> arrayCodeIDNomsVariantes(qint64 g) { return arrayCodeIDVariantes(KLDictionnaire::Noms, g); }
    QList<qint64> arrayCodeIDProfessionsVariantes(qint64 g)
    {
        return arrayCodeIDVariantes(KLDictionnaire::Professions, g);
    }
    QList<qint64> arrayCodeIDLieuxVariantes(qint64 g)
    {
        return arrayCodeIDVariantes(KLDictionnaire::Lieux, g);
    }
    // The candidates for joining a group: ungrouped entries other than the
    // one given whose text matches (surnames: search type 0 or 1 only).
    QList<qint64> arrayCodeIDNoVariantes(
        KLDictionnaire dictionnaire, qint64 codeID, const QString &texte, int typeRecherche);
    // Surnames whose key form, or one of its words, begins with (1) or
    // contains (0) the text's, by sort form.
    QList<qint64> arrayCodeIDNomsSearchedString(const QString &texte, int typeRecherche);

    // The text condition of places and of sources over the fields given,
    // with the columns prefixed by the table (none for an empty name);
    // empty without a field.
    static KLSqlClause strFiltreLieuWithString(
        const QString &texte, const QString &table, int typeRecherche, int champs);
    static KLSqlClause strFiltreSourcesWithString(
        const QString &texte, const QString &table, int typeRecherche, int champs);

    // The rows of the identifiers of a surname, first-name or profession
    // list page, with their note, private note, media and private media
    // flags, in one statement; by identifier, those without a row left out.
    QList<KLDictionaryPageRow> pageRows(KLDictionnaire dictionnaire, const QList<qint64> &codeIDs);

    // --- Variant groups, unused entries, usage and replacement --------------------------
    // Puts the entry in the group (0: the entry leads a new group of its own).
    KLResult<void> addVariante(KLDictionnaire dictionnaire, qint64 codeID, qint64 groupe);
    // Takes the entry out of its group: a group of two is dissolved, and a
    // group that loses its principal goes on under the lowest of the
    // identifiers left, so that no entry points at one outside the group.
    KLResult<void> removeVariante(KLDictionnaire dictionnaire, qint64 codeID, qint64 groupe);
    KLResult<void> removeGroupOfVariantes(KLDictionnaire dictionnaire, qint64 groupe);
    // The same for an entry about to be deleted or replaced, whatever its
    // group, inside the caller's transaction.
    bool leaveGroup(KLDictionnaire dictionnaire, qint64 codeID);
    KLResult<void> removeAllVariantes(KLDictionnaire dictionnaire);
    // The entries that no record uses (media: none).
    QList<qint64> arrayUnused(KLDictionnaire dictionnaire);
    // Deletes each of them with the dictionary's own deletion, in one
    // transaction; the number deleted.
    KLResult<qint64> deleteUnused(KLDictionnaire dictionnaire);
    // The sort values of the dates behind an entry, ascending, undated ones
    // left out: births of the bearers of a surname, first name or
    // profession, dates of the events at a place.
    QList<double> getStatistique(KLDictionnaire dictionnaire, qint64 codeID);
    // The persons who use a first name or a profession (once per link), by surname.
    QList<qint64> utilisations(KLDictionnaire dictionnaire, qint64 codeID);
    // Every row that points at the old entry points at the new one: its
    // users, its media links and its notes (a note of the old entry is
    // appended to the new entry's own, when that has one), and the members
    // of its variant group; then the follow-up of the dictionary (the
    // bearers' sort form, the persons' first-names texts). One transaction.
    // The old entry stays, used by nothing; the caller deletes it.
    KLResult<void> replace(KLDictionnaire dictionnaire, qint64 oldID, qint64 newID);

    // The names of the operations, for the four dictionaries with groups.
    KLResult<void> addVariantePrenom(qint64 c, qint64 g)
    {
        return addVariante(KLDictionnaire::Prenoms, c, g);
    }
    KLResult<void> removeVariantePrenom(qint64 c, qint64 g)
    {
        return removeVariante(KLDictionnaire::Prenoms, c, g);
    }
    KLResult<void> removeGroupOfVariantesPrenom(qint64 g)
    {
        return removeGroupOfVariantes(KLDictionnaire::Prenoms, g);
    }
    KLResult<void> removeAllVariantesPrenom() { return removeAllVariantes(KLDictionnaire::Prenoms); }
    QList<qint64> arrayUnusedPrenom() { return arrayUnused(KLDictionnaire::Prenoms); }
    KLResult<qint64> deleteUnusedPrenom() { return deleteUnused(KLDictionnaire::Prenoms); }
    QList<double> getStatistiqueForIdPrenom(qint64 c) { return getStatistique(KLDictionnaire::Prenoms, c); }
    QList<qint64> utilisationsPourPrenomID(qint64 c) { return utilisations(KLDictionnaire::Prenoms, c); }
    KLResult<void> replacePrenom(qint64 o, qint64 n) { return replace(KLDictionnaire::Prenoms, o, n); }
    KLResult<void> addVarianteNom(qint64 c, qint64 g) { return addVariante(KLDictionnaire::Noms, c, g); }
    KLResult<void> removeVarianteNom(qint64 c, qint64 g)
    {
        return removeVariante(KLDictionnaire::Noms, c, g);
    }
    KLResult<void> removeGroupOfVariantesNom(qint64 g)
    {
        return removeGroupOfVariantes(KLDictionnaire::Noms, g);
    }
    KLResult<void> removeAllVariantesNom() { return removeAllVariantes(KLDictionnaire::Noms); }
    QList<qint64> arrayUnusedNom() { return arrayUnused(KLDictionnaire::Noms); }
    KLResult<qint64> deleteUnusedNom() { return deleteUnused(KLDictionnaire::Noms); }
    QList<double> getStatistiqueForIdNom(qint64 c) { return getStatistique(KLDictionnaire::Noms, c); }
    KLResult<void> replaceNom(qint64 o, qint64 n) { return replace(KLDictionnaire::Noms, o, n); }
    KLResult<void> addVarianteLieu(qint64 c, qint64 g) { return addVariante(KLDictionnaire::Lieux, c, g); }
    KLResult<void> removeVarianteLieu(qint64 c, qint64 g)
    {
        return removeVariante(KLDictionnaire::Lieux, c, g);
    }
    KLResult<void> removeGroupOfVariantesLieu(qint64 g)
    {
        return removeGroupOfVariantes(KLDictionnaire::Lieux, g);
    }
    KLResult<void> removeAllVariantesLieu() { return removeAllVariantes(KLDictionnaire::Lieux); }
    QList<qint64> arrayUnusedLieu() { return arrayUnused(KLDictionnaire::Lieux); }
    QList<double> getStatistiqueForIdLieu(qint64 c) { return getStatistique(KLDictionnaire::Lieux, c); }
    KLResult<void> replaceLieu(qint64 o, qint64 n) { return replace(KLDictionnaire::Lieux, o, n); }
    KLResult<void> addVarianteProfession(qint64 c, qint64 g)
    {
        return addVariante(KLDictionnaire::Professions, c, g);
    }
    KLResult<void> removeVarianteProfession(qint64 c, qint64 g)
    {
        return removeVariante(KLDictionnaire::Professions, c, g);
    }
    KLResult<void> removeGroupOfVariantesProfession(qint64 g)
    {
        return removeGroupOfVariantes(KLDictionnaire::Professions, g);
    }
    KLResult<void> removeAllVariantesProfession() { return removeAllVariantes(KLDictionnaire::Professions); }
    QList<qint64> arrayUnusedProfession() { return arrayUnused(KLDictionnaire::Professions); }
    KLResult<qint64> deleteUnusedProfession() { return deleteUnused(KLDictionnaire::Professions); }
    QList<double> getStatistiqueForIdProfession(qint64 c)
    {
        return getStatistique(KLDictionnaire::Professions, c);
    }
    QList<qint64> utilisationsPourProfessionID(qint64 c)
    {
        return utilisations(KLDictionnaire::Professions, c);
    }
    QList<qint64> arrayUnusedSource() { return arrayUnused(KLDictionnaire::Sources); }
    KLResult<qint64> deleteUnusedSource() { return deleteUnused(KLDictionnaire::Sources); }
    KLResult<void> replaceSource(qint64 o, qint64 n) { return replace(KLDictionnaire::Sources, o, n); }
};
