#pragma once

#include "Dates/KLDate.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

#include <deque>
#include <optional>

class KLMedia;
class KLModeleLivre;

// The family book (card kinds 4, ascendance, and 5, descendance): the
// narrative card in book mode, written as one docx from cover to back
// cover in the order of the book model's block list: "couverture" the
// cover, dedication and introduction pages, "sommaire" the contents page,
// "ascendance" the ancestors of the root person generation by generation,
// "descendance" its descendants branch by branch, "photos" the album;
// the back cover always closes the book. Every block has its own section
// and page header; even pages carry the book's title (the output's
// alternate headers, which the book dialog switches on).
//
// The walks report to the document's progress monitor (begin with the
// number of entries, step) and stop once it is cancelled; a cancelled book
// writes nothing further and leaves no file.
//
// The class is split by part of the book, one file each:
//   KLDocLivreRedige.cpp             run, cover, contents, headers, back cover
//   KLDocLivreRedigeNoms.cpp         name lines under confidentiality, numbering
//   KLDocLivreRedigeEntree.cpp       a person's entry, other unions, related persons
//   KLDocLivreRedigeAscendance.cpp   the ancestors by generation
//   KLDocLivreRedigeDescendance.cpp  the descendants by branches
//   KLDocLivreRedigeAlbum.cpp        the photo album
class KLDocLivreRedige : public KLDocFicheIndiRedac
{
public:
    explicit KLDocLivreRedige(int format = kFormatDocx);
    ~KLDocLivreRedige() override;

    void contentDoc() override;
    void contentHeader() override;

    // --- Frame (KLDocLivreRedige.cpp) -------------------------------------------------------
    // Each answers the section it closed last, or null when it wrote none.
    KLDocTarget blocCouverture(KLDocTarget body);
    KLDocTarget blocSommaire(KLDocTarget body);
    KLDocTarget bloc3emeCouv(KLDocTarget body);
    // The side of the cover picture's box, in points: the text width of the
    // oriented page less the binding, or two thirds of its text height when
    // smaller.
    double tailleImageCouverture() const;
    // The title of the cover, page headers and back cover: the model's, or
    // when it has none the default title of the book's kind.
    QString titreLivre() const;

    // --- Name lines (KLDocLivreRedigeNoms.cpp) ----------------------------------------------
    // A person marked confidential is named by the book's level (1 surname
    // and the confidential word, 2 usual first name and surname, 3 the word
    // alone, above nothing) and never gets dates, profession, title or age.
    // The entry writes the numbers itself: the number lines name only.
    void addTxtNom(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique) override;
    void addTxtNomDates(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique) override;
    void addTxtNumNom(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique) override;
    void addTxtNumNomDates(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique) override;
    void addTxtNumNomDatesProf(KLIndividu *person, KLDocTarget paragraph, int level) override;
    void addTxtNumNomDatesProfAge(KLIndividu *person, KLDocTarget paragraph, int level) override;
    bool isConfidentiel(const KLIndividu &person) const;
    // The name texts of the narrative card, each made once per person and
    // book: a book names most persons several times (entry, filiation,
    // children lists, cross references). A person read with other fields
    // (a light read) gets its own text.
    KLAttributedString attStrRedacNomPrenoms(const KLIndividu &person) const override;
    QString strPrenomConfidentiel(const KLIndividu &person) const override;

    // Roman numerals (empty for 0 and below; digits above 3999) and
    // lower-case letters (1 "a" … 26 "z", 27 "aa" … 52 "az", 53 "ba" …;
    // empty for 0 and below).
    static QString _intToRomain(qint64 number);
    static QString _intToChar(qint64 number);

    // --- Entry (KLDocLivreRedigeEntree.cpp) ---------------------------------------------------
    // One person's entry in the container: portrait, number and name with
    // profession, title and main events, filiation, other information and
    // minor events, in the ascendance book the other unions (the root its
    // spouses block), related persons. Level 1 numbers in Roman numerals,
    // 2 "n)", 3 letters, any other "n -".
    void addInfosIndividu(
        KLIndividu &person, KLDocTarget container, qint64 num, KLUnion *mainUnion, qint64 niveau);
    void conjointEnfantsOfUnion(KLUnion &famille, qint64 indiID, KLDocTarget container) override;
    void addPersonnesLiees(KLIndividu &person, KLDocTarget container);
    // Whether the book has written the person already.
    bool isIndiDejaVu(const KLIndividu &person) const override;

    // --- Ascendance (KLDocLivreRedigeAscendance.cpp) -------------------------------------------
    // The couples of the generation and the following ones, added to count.
    qint64 addNbCouplesGenerationAsc(qint64 generation, const QList<qint64> &unions, qint64 count);
    // Null when the book was cancelled during the walk.
    KLDocTarget blocAscendance(KLDocTarget body);
    // unions: union of the couple to the husband's number (the wife's is one more).
    void addAscendanceGeneration(qint64 generation, const QMap<qint64, qint64> &unions, KLDocTarget body);

    // --- Descendance (KLDocLivreRedigeDescendance.cpp) ------------------------------------------
    // The persons the walk writes from the person at that generation, added to count.
    qint64 addNbIndisDesc(qint64 generation, KLIndividu &person, qint64 count);
    // Null when the book was cancelled during the walk.
    KLDocTarget blocDescendance(KLDocTarget body);
    // The generations below the person, counted from depth, at most 3.
    qint64 _profondeurBranche(KLIndividu &person, qint64 depth);
    // The name of a sub-branch headed by the person: the person and the
    // spouses it had children with.
    QString _nomBranche(KLIndividu &person);
    // One person of the walk and, recursively, its descendants.
    void addDescendanceIndi(KLIndividu &person, qint64 generation, qint64 ordreFratrie, qint64 niveau,
        const QString &titreBranche, KLDocTarget container);
    // The last of the branch to die, from the person down.
    void rechercheExtinctionBranche(const QString &titre, KLIndividu &person);
    bool premiereCesure() const { return m_premiereCesure; }

    // --- Album (KLDocLivreRedigeAlbum.cpp) ------------------------------------------------------
    // The album's section: the pictures of the persons and couples the
    // book walks, two a row beside a label cell.
    KLDocTarget blocPhotos(KLDocTarget body) override;
    // The side of an album picture: 35 % of the text width of the oriented page.
    double taillePhotoAlbum() const;

    // --- State ---------------------------------------------------------------------------------
    bool modeAsc() const { return m_modeAsc; }
    void setModeAsc(bool modeAsc) { m_modeAsc = modeAsc; }
    qint64 nbColonnes() const { return m_nbColonnes; }
    bool withAlbum() const { return m_withAlbum; }
    qint64 nbMax() const { return m_nbMax; }
    qint64 modulo() const { return m_modulo; }
    // The book's persons already written, each with the number (ascendance)
    // or the branch title (descendance) it was written under, in the order
    // they were first written.
    const QList<qint64> &ordreIndisTraites() const { return m_ordreIndis; }
    QVariant valeurIndiTraite(qint64 codeID) const { return m_indisTraites.value(codeID); }
    const QList<qint64> &unionsTraitees() const { return m_unionsTraiteesOrdre; }

    // The book model; an empty one when the model is a card's.
    const KLModeleLivre &modeleLivre() const;
    // The model's column spacing, kept in the user's unit, in centimetres as
    // the section writer takes it.
    double colSpaceEnCm() const;

protected:
    // An album table: its container, its rows (header rows included) and
    // whether it is to be taken out once the album is written.
    struct TableAlbum {
        KLDocTarget container = nullptr;
        KLDocTarget table = nullptr;
        qint64 rows = 0;
        qint64 entetes = 0; // the heading rows among them
        bool retiree = false;
    };
    // The current row of a subject: pictures written and continuation rows.
    struct LigneAlbum {
        TableAlbum *table = nullptr;
        KLDocTarget row = nullptr;
        qint64 nbReel = 0;
        qint64 numLigne = 0;
    };
    void addPhotosAscendanceGeneration(
        qint64 generation, const QMap<qint64, qint64> &unions, KLDocTarget body);
    void addPhotosIndi(KLIndividu &person, TableAlbum &table, qint64 num, qint64 niveau, KLUnion *mainUnion);
    void addPhotosUnion(KLUnion &famille, TableAlbum &table);
    void addMedia(KLMedia &media, LigneAlbum &ligne, double size, KLIndividu *personne, qint64 proprietaire,
        const QString &prefixe, bool infosEvents, bool withNom);
    void addPhotosDescendanceIndi(KLIndividu &person, qint64 generation, qint64 ordreFratrie, qint64 niveau,
        const QString &titreBranche, TableAlbum &table);

    // The walk's progress: the maximum (doubled when the album follows) and
    // the current value; whether the user cancelled, after pumping events.
    void debutProgression(qint64 maximum, const QString &texte);
    void avancerProgression(qint64 value);
    // Ends the walk's pass, when one is open.
    void finProgression();
    bool annulationDemandee();

    void enregistrerIndi(qint64 codeID, const QVariant &value);
    void oublierIndis();
    bool uniontraitee(qint64 codeID) const { return m_unionsTraiteesSet.contains(codeID); }
    void ajouterUnionTraitee(qint64 codeID);
    void viderUnionsTraitees();

private:
    // The page of a fill-in text: its title, the text to replace and an empty line.
    void addPageTexte(KLDocTarget body, const char *titreKey, const char *placeholderKey);
    void addTexteTaille(
        KLDocTarget paragraph, const QString &text, const QString &style, qint64 size, bool bold = false);
    void addParagrapheVide(KLDocTarget body, const QString &align);
    void addTitreGeneration(KLDocTarget body, qint64 generation);
    // The main events of the entry after the name, and their footnotes.
    void addEvenementsPrincipaux(KLIndividu &person, KLDocTarget paragraph, bool apresProfTitre);
    void addAutresUnions(KLIndividu &person, KLUnion &mainUnion, KLDocTarget container);
    void addLigneVide(KLDocTarget container);
    QString professionMinuscules(KLIndividu &person) const;
    // The branch heads among the person's children: not written yet, with
    // grandchildren, far enough from the generation limit.
    QList<qint64> tetesDeBranche(KLIndividu &person, qint64 generation);
    // The children list of one union of the descendant; brancheIndex counts
    // the descendant's branch heads met so far, titres their titles.
    void addEnfantsUnion(KLUnion &famille, KLDocTarget container, KLIndividu &descendant, qint64 generation,
        qint64 niveau, const QString &titreBranche, const QList<qint64> &tetes, qint64 &brancheIndex,
        QHash<qint64, QString> &titres);
    void addRenvoi(KLIndividu &person, KLDocTarget container, const QString &titre);
    void addExtinction(KLDocTarget container);
    bool rechercheExtinction(const QString &titre, KLIndividu &person);
    bool horsLimite(qint64 generation) const;
    // The title of a branch head met in its parent's children lists.
    QString titreDeBranche(KLIndividu &enfant, qint64 nbTetes, qint64 &brancheIndex);
    // Album pieces.
    TableAlbum &nouvelleTableAlbum(KLDocTarget container);
    void retirerTableAlbum(TableAlbum &table);
    void addEnteteAlbum(TableAlbum &table, const QString &titre, bool cantSplit);
    KLDocTarget addLigneAlbum(TableAlbum &table, KLDocTarget *label);
    void retirerLigneAlbum(TableAlbum &table, KLDocTarget row);
    // A row whose label cell holds the caption in bold.
    LigneAlbum ouvrirLigneLegende(TableAlbum &table, const QString &legende);
    // Neither spouse of the union is hidden.
    bool conjointsVisibles(const KLUnion &famille) const;
    void completerLigneAlbum(LigneAlbum &ligne);
    QString legendeCouple(const char *key, const QString &epoux, const QString &epouse) const;
    void nomsEpoux(const KLUnion &famille, QString &epoux, QString &epouse) const;
    void addPhotosListe(const QList<qint64> &medias, LigneAlbum &ligne, qint64 proprietaire, bool events);
    void addPhotoPrincipale(KLIndividu &person, LigneAlbum &ligne, const QString &prefixe);

    bool m_modeAsc = false;
    qint64 m_nbColonnes = 1;
    bool m_withAlbum = false;
    qint64 m_nbMax = 0;
    qint64 m_modulo = 1;
    bool m_passeOuverte = false;
    // Processed persons and unions, in insertion order.
    QHash<qint64, QVariant> m_indisTraites;
    QList<qint64> m_ordreIndis;
    QSet<qint64> m_unionsTraiteesSet;
    QList<qint64> m_unionsTraiteesOrdre;
    // Descendance walk.
    bool m_premiereCesure = false;
    bool m_nouvelleBranche = false;
    qint64 m_nbBrancheConjointNonConnu = 1;
    qint64 m_idDernierMortBranche = 0;
    std::optional<KLDate> m_dateDecesDernierMort;
    QHash<qint64, qint64> m_profondeurs; // person and starting depth -> depth
    // Album.
    bool m_separatorHere = false;
    QString m_lastTitreAlbum;
    bool m_curUnionHasPhoto = false;
    qint64 m_curLvl1 = 0;
    qint64 m_curLvl2 = 0;
    std::deque<TableAlbum> m_tablesAlbum;
    // Name texts made, by person, with what they were made from.
    struct NomFait {
        qint64 codeNom = 0;
        qint64 sexe = 0;
        qint64 prenomUsuelID = 0;
        QString prenoms;
        QString prefixe;
        QString suffixe;
        QString surnom;
        bool pour(const KLIndividu &person) const;
        void prendre(const KLIndividu &person);
    };
    mutable QHash<qint64, std::pair<NomFait, KLAttributedString>> m_nomsFaits;
    mutable QHash<qint64, std::pair<NomFait, QString>> m_prenomsFaits;
};
