#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Outils/Categories/KLAttributedString.h"

#include <QString>

#include <memory>
#include <optional>

class KLDocDocx;
class KLNameTextMemo;
class KLTransaction;
class MyDocument;

// The printed card of one individual or one couple, shaped by a card
// model: the base of every kind of card and, by itself, the individual
// detail card.
//
// The run (contentDoc) defines the character styles from the model's
// colours, opens one section, loads the card's individual and union, and
// writes the active blocks of the model's block list in order, each by its
// block operation; in text output every entry of the list, written or not,
// is followed by one empty line. For docx the page header holds the
// model's title and the footer the date, the author and the page number.
//
// The class is split by block family, one file each:
//   KLDocFicheIndiCouple.cpp          run, dispatch, header, footer, notes, ages
//   KLDocFicheIndiCoupleNoms.cpp      name lines and the spouses-and-descendants summary
//   KLDocFicheIndiCoupleIdentite.cpp  identity block
//   KLDocFicheIndiCoupleFamille.cpp   couple, spouses, children, parents, siblings
//   KLDocFicheIndiCoupleChrono.cpp    chronology and source citations
//   KLDocFicheIndiCoupleAnnexes.cpp   notes, sources, photos, related persons
//   KLDocFicheIndiCoupleSynthese.cpp  the pieces the two synthesis cards share
// Subclasses (the synthesis and couple cards, the narrative documents)
// replace contentDoc or some block operations and reuse the rest.
//
// Every writer given no person writes nothing. Private data (events,
// dates, pictures marked private) is left out unless the model's
// donneesPrivees is on.
class KLDocFicheIndiCouple : public KLDocument
{
public:
    // Sizes of runs, in percent of the model's font size.
    static constexpr qint64 kTxtSizeSmall = 90;
    static constexpr qint64 kTxtSizeNormal = 100;
    static constexpr qint64 kTxtSizeBig = 120;
    static constexpr qint64 kTxtSizeVeryBig = 140;

    explicit KLDocFicheIndiCouple(int format = kFormatTexte);
    ~KLDocFicheIndiCouple() override;

    // The page and the tables of a docx as the model sets them: paper,
    // margins (in the user's unit, given in points), orientation, base font,
    // table colours and borders, and footnotes. The dialog that starts a
    // card gives them to the back end before the run; the card itself sets
    // no page geometry.
    static void miseEnPageDocx(KLDocDocx &docx, const KLModeleFiche &modele);

    void contentDoc() override;
    void contentHeader() override;
    void contentFooter() override;

    // --- Name lines (KLDocFicheIndiCoupleNoms.cpp) -------------------------------------------
    // Levels: 0 the name at 140 % in bold, 1 bold, 2 plain, 3 at 90 % in
    // italics; the other runs of level 0 stay at 100 %. forceItalique slants
    // every level.
    virtual void addTxtNom(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique);
    virtual void addTxtNomDates(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique);
    virtual void addTxtNumNom(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique);
    virtual void addTxtNumNomDates(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique);
    virtual void addTxtNumNomDatesProf(KLIndividu *person, KLDocTarget paragraph, int level);
    // With the person's age at the birth of the card's individual.
    virtual void addTxtNumNomDatesProfAge(KLIndividu *person, KLDocTarget paragraph, int level);
    // A child or sibling listed in a table cell: its line, its spouses
    // (conjointsEnfants) and the count and names of its children
    // (descendanceEnfants).
    virtual void indiConjointsDesc(KLIndividu *person, KLDocTarget cell, bool withListeNum);

    // A text of several lines as runs separated by line breaks.
    virtual void addNote(const QString &text, KLDocTarget paragraph, qint64 sizePercent);
    // An age as written on an act: digits get their unit ("1 year",
    // "30 years"); any other text stays as it is.
    virtual QString strAgeActe(const QString &age) const;

    // --- Blocks ------------------------------------------------------------------------------
    // Each takes the body and answers what it built (as a rule its table).
    virtual KLDocTarget blocIdentite(KLDocTarget target);
    virtual KLDocTarget blocCouple(KLDocTarget target);
    virtual KLDocTarget blocConjoints(KLDocTarget target);
    virtual KLDocTarget blocConjointsEnfants(KLDocTarget target);
    virtual KLDocTarget blocEnfants(KLDocTarget target);
    virtual KLDocTarget blocParents(KLDocTarget target);
    virtual KLDocTarget blocFratrie(KLDocTarget target);
    virtual KLDocTarget blocChrono(KLDocTarget target);
    virtual KLDocTarget blocNotes(KLDocTarget target);
    virtual KLDocTarget blocSources(KLDocTarget target);
    virtual KLDocTarget blocPhotos(KLDocTarget target);
    virtual KLDocTarget blocPersonnesLiees(KLDocTarget target);

    // --- Names by the model ------------------------------------------------------------------
    virtual KLAttributedString attStrRedacNomPrenoms(const KLIndividu &person) const;
    virtual QString strRedacNomPrenoms(const KLIndividu &person) const;
    virtual QString strRedacNomPrenomUsuel(const KLIndividu &person) const;
    virtual QString strPrenomConfidentiel(const KLIndividu &person) const;

    // --- Properties --------------------------------------------------------------------------
    qint64 idIndi() const { return m_idIndi; }
    void setIdIndi(qint64 idIndi) { m_idIndi = idIndi; }
    qint64 idUnion() const { return m_idUnion; }
    void setIdUnion(qint64 idUnion) { m_idUnion = idUnion; }
    // Never null: a card without a model of its own has an empty one.
    KLModeleFiche *modelProperties() const { return m_modelProperties.get(); }
    void setModelProperties(std::shared_ptr<KLModeleFiche> modele);
    // Loaded when the content is written; none without an identifier.
    KLIndividu *mainIndi() { return m_mainIndi ? &*m_mainIndi : nullptr; }
    KLUnion *mainUnion() { return m_mainUnion ? &*m_mainUnion : nullptr; }

    qint64 txtSizeSmall() const { return m_txtSizeSmall; }
    qint64 txtSizeNormal() const { return m_txtSizeNormal; }
    qint64 txtSizeBig() const { return m_txtSizeBig; }
    qint64 txtSizeVeryBig() const { return m_txtSizeVeryBig; }

protected:
    // The character style of a person's name by sex; empty for an unknown sex.
    static QString styleForSexe(qint64 sexe);
    // The profession and the title that the model prints, joined by " - ".
    QString strProfessionTitre(const KLIndividu &person) const;
    // The width of the text area of the model's page, in points.
    double largeurUtileModele() const;
    // Loads the card's individual and union from their identifiers.
    void loadMainRecords();
    // The unions of the card's individual (KLIndividu::unions), read once
    // per run; none without an individual.
    const QList<KLUnion> &unionsMainIndi();

    const KLModeleFiche &modele() const { return *m_modelProperties; }

    // --- Notes, sources, photos, related persons (KLDocFicheIndiCoupleAnnexes.cpp) -----------
    // The photo grid's columns on the model's page: one per 85 points of
    // usable width, at least one.
    int nbColsPhotos() const;
    // One group of the photo grid under its heading row: kind 0 the person's
    // own pictures, 7 or 8 those of all or of the main events, 1 one group
    // per union; the number of pictures written.
    virtual qint32 addMediasType(qint32 kind, KLDocTarget table, qint32 nbCols);
    // The picture cells of the media in rows of nbCols, the last row filled
    // with empty cells; with infosEvents, the names of the card's events
    // each picture belongs to under its date. The number of pictures written.
    qint32 addMediasFromArray(
        const QList<qint64> &medias, KLDocTarget table, qint32 nbCols, bool infosEvents);
    // A table of the columns (percent widths) under the block's heading row.
    KLDocTarget addTableBloc(KLDocTarget target, const QList<double> &columns, const QString &heading);
    // The spouse of the card's individual in the union.
    std::optional<KLIndividu> conjointDe(const KLUnion &famille) const;

    // --- Chronology and source citations (KLDocFicheIndiCoupleChrono.cpp) ----------------------
    // The description of a source citation (a KLLienSource): the source's
    // title, " / " and its document, " - " and its repository, then the
    // nature of the act in parentheses; empty for a private source unless
    // private data is printed.
    virtual QString strSource(qint64 codeLienSource) const;
    // The cited sources and the persons named in an event, into its cell of
    // the chronology.
    void addSourcesChrono(qint64 eventID, KLDocTarget cell);
    void addTemoinsChrono(qint64 eventID, KLDocTarget cell);

    // --- Reading the card's records (card base) ------------------------------------------------
    // While one lives, the card's statements read the family file as one
    // snapshot, and the surname texts and first-name forms of the persons it
    // names are read once each: a card names many persons over a short span.
    // contentDoc holds one over its blocks; a subclass that replaces
    // contentDoc holds its own.
    class LectureFiche
    {
    public:
        explicit LectureFiche(MyDocument *document);
        ~LectureFiche();
        LectureFiche(const LectureFiche &) = delete;
        LectureFiche &operator=(const LectureFiche &) = delete;

    private:
        std::unique_ptr<KLTransaction> m_lecture;
        std::unique_ptr<KLNameTextMemo> m_noms;
    };

    // --- Shared with the couple detail card (KLDocFicheIndiCoupleIdentite.cpp) ----------------
    // The lines of a person's identity under the name, into the cell: the
    // numbers, the generation, the profession and title between two empty
    // lines (italic with italicSpacers), the signature, the labels of the
    // person's flags and the user-defined fields, as the model shows them.
    void addLignesIdentite(KLIndividu &person, KLDocTarget cell, bool italicSpacers);
    // --- Synthesis cards: KLDocFicheIndiSynth, KLDocFicheCoupleSynth (KLDocFicheIndiCoupleSynthese.cpp)
    // The start of a run: the character styles of the model's colours, list
    // mode off, the card's section opened on the body; the body
    // (KLDocFicheIndiCouple.cpp).
    KLDocTarget debutContenu(KLDocImpression &doc);
    // The line of an event: the format of KLLOC_DOC_FORMAT_EVT filled with
    // its type and "date - place", or the one of them it has followed by a
    // space (a single space with neither).
    QString strLigneEvenementSynthese(const KLEvenement &event) const;
    // One event in a cell of a synthesis card: a paragraph holding its line
    // and, each after a line break, its cause and note, its witnesses and
    // its cited sources as the model asks; nothing for a private event
    // unless private data is printed.
    void addEvenementSynthese(KLEvenement &event, KLDocTarget cell);
    // The citations of a record that a card prints, in order: those citing
    // a source, a private source's only with private data.
    QList<qint64> citationsImprimees(qint64 codeID) const;
    // The person's main picture when the model prints pictures and this one
    // may be printed (private only with private data, printable).
    std::optional<KLMedia> imageImprimable(const KLIndividu &person) const;
    // The user-defined fields in use that the person fills, one tabbed line
    // each, then an empty line when one was written.
    void addChampsSynthese(const KLIndividu &person, KLDocTarget cell);
    // One paragraph of the labels of the person's set flags, each followed
    // by a line break; nothing without a set flag.
    void addEtiquettesSynthese(const KLIndividu &person, KLDocTarget cell);
    // A paragraph holding one empty italic run at the normal size.
    void addEspaceur(KLDocTarget target, bool modeTbl);
    // The key of the signature code: 1 signed, 2 did not sign, else may have.
    static const char *cleSignature(int signature);
    // Every word with a capital first letter and its other letters in lower
    // case.
    static QString motsCapitalises(const QString &text);
    // The summary of a listed person's descendants: without posterity, no
    // known child, or the count and the usual first names of the children.
    QString strResumeDescendance(KLIndividu &person) const;
    // One related person into a cell: a kept tabbed line with the relation
    // and the person, then the link's comment after a line break
    // (KLDocFicheIndiCoupleAnnexes.cpp; the summary above in ...Noms.cpp).
    void addPersonneLiee(qint64 lienID, KLDocTarget cell);

private:
    struct Niveau {
        qint64 tailleNom = kTxtSizeNormal;
        qint64 tailleAutres = kTxtSizeNormal;
        bool gras = false;
        bool italique = false;
    };
    Niveau niveau(int level, bool forceItalique) const;
    void addNumeros(KLIndividu &person, KLDocTarget paragraph, const Niveau &n);
    void addDates(KLIndividu &person, KLDocTarget paragraph, const Niveau &n);
    void runBloc(const QString &code, KLDocTarget target);
    void writeFooter(KLDocImpression &doc);

    qint64 m_idIndi = 0;
    qint64 m_idUnion = 0;
    std::shared_ptr<KLModeleFiche> m_modelProperties;
    std::optional<KLIndividu> m_mainIndi;
    std::optional<KLUnion> m_mainUnion;
    std::optional<QList<KLUnion>> m_unionsMainIndi;
    qint64 m_txtSizeSmall = kTxtSizeSmall;
    qint64 m_txtSizeNormal = kTxtSizeNormal;
    qint64 m_txtSizeBig = kTxtSizeBig;
    qint64 m_txtSizeVeryBig = kTxtSizeVeryBig;
};
