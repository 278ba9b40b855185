#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include <optional>

class KLDate;

// The narrative card of one individual (card kind 3): the person written as
// prose, in the order of the model's block list. "individu" writes the
// identity paragraph and then one paragraph per union, "personnes_liees"
// the related persons, "photos" a table of the pictures of the person and
// the spouses, "chrono" the base card's chronology after a page break;
// every other code writes nothing. The family book is built on it and
// reuses its sentence builders.
//
// The class is split by family of sentences, one file each:
//   KLDocFicheIndiRedac.cpp             run, person hooks, related persons, photos
//   KLDocFicheIndiRedacNoms.cpp         name phrases, French elision
//   KLDocFicheIndiRedacNotes.cpp        the footnotes of an event
//   KLDocFicheIndiRedacEvenements.cpp   event clauses, compact event lines
//   KLDocFicheIndiRedacAutresInfos.cpp  other information, minor events
//   KLDocFicheIndiRedacIdentite.cpp     identity paragraph, filiation
//   KLDocFicheIndiRedacUnions.cpp       union paragraphs, spouses and children
//
// Nothing writes to the family file; a record that cannot be loaded leaves
// its piece out.
class KLDocFicheIndiRedac : public KLDocFicheIndiCouple
{
public:
    explicit KLDocFicheIndiRedac(int format = kFormatTexte);
    ~KLDocFicheIndiRedac() override;

    void contentDoc() override;

    // --- Person hooks (the book answers some from what it wrote) ------------------------------
    virtual bool isIndiInfosMasquees(const KLIndividu &person) const;
    virtual bool isIndiHidden(const KLIndividu &person) const;
    virtual bool isIndiDejaVu(const KLIndividu &person) const;

    // --- Blocks: each answers its closing empty paragraph, or null when it
    // wrote nothing ----------------------------------------------------------------------------
    KLDocTarget blocIdentite(KLDocTarget target) override;
    KLDocTarget blocConjoints(KLDocTarget target) override;
    KLDocTarget blocPersonnesLiees(KLDocTarget target) override;
    KLDocTarget blocPhotos(KLDocTarget target) override;

    // --- Unions, spouses and children (KLDocFicheIndiRedacUnions.cpp) ----------------------
    // The widowhood phrase of the person in one of its unions; empty when
    // none is to be told.
    virtual QString _strVeuvageIndi(KLIndividu &person, KLUnion &famille, const QString &prenom);
    // The paragraphs of one union under the parent: placeUnion 1 for the
    // principal person's first union; no principal person writes the couple.
    virtual void addInfosUnion(KLUnion &famille, KLDocTarget parent, qint64 placeUnion,
        KLIndividu *conjointPrincipal, bool withEnfants);
    // A child of a union: its line, its spouses and its descendants.
    void indiConjointsDesc(KLIndividu *person, KLDocTarget parent, bool withListeNum) override;
    // The spouse and the children of a union, seen from the person indiID.
    virtual void conjointEnfantsOfUnion(KLUnion &famille, qint64 indiID, KLDocTarget parent);

    // --- Filiation (KLDocFicheIndiRedacIdentite.cpp) --------------------------------------
    virtual QString strFormatFiliation(KLIndividu &person);
    virtual void addTxtFiliation(
        KLIndividu &person, KLDocTarget paragraph, bool redactionComplete, bool modeDesc);

    // --- Other information and minor events (KLDocFicheIndiRedacAutresInfos.cpp) -------------
    // Each block opens with its italic heading in the container, writes its
    // items and closes with an empty paragraph, which it answers; a block
    // without items writes nothing, not even its heading, and answers null.
    virtual KLDocTarget addAutresInfos(KLIndividu &person, KLDocTarget container);
    virtual KLDocTarget addEventsMineurs(KLIndividu &person, KLDocTarget container);
    // One minor event as a compact line (its type, date and place) and its
    // footnotes: after a line break in the paragraph on the card, in a list
    // paragraph of its own in the book.
    virtual void addInfosEvent(KLEvenement &event, KLDocTarget paragraph);

    // --- Footnotes (KLDocFicheIndiRedacNotes.cpp) -----------------------------------------
    // The cause, the note, the persons cited and the sources of an event,
    // as footnotes at the end of the paragraph, in that order; a source
    // cited alone twice in a row is the second time "ibidem".
    virtual void addEventFootnotes(KLEvenement *event, KLDocTarget paragraph);

    // --- Event clauses (KLDocFicheIndiRedacEvenements.cpp) --------------------------------
    // The clause of an event about the person: its wording by type and sex,
    // its date (relative to the previous exact day written, when it is one
    // of the two next days or the same), its place ("the same place" for
    // the previous one's) and, with withAge, the age. typeEvt serves for a
    // missing event; prevLieu 0 or less is none. Never writes.
    virtual QString strEventRedac(const KLEvenement *event, const KLIndividu &person, qint64 typeEvt,
        const KLDate *prevDate, qint64 prevLieu, bool withAge, bool formatCourt, bool withEvtsVides);

    // --- Name phrases (KLDocFicheIndiRedacNoms.cpp) ---------------------------------------
    KLAttributedString attStrRedacNomPrenoms(const KLIndividu &person) const override;
    QString strRedacNomPrenoms(const KLIndividu &person) const override;
    QString strRedacNomPrenomUsuel(const KLIndividu &person) const override;

    // --- State --------------------------------------------------------------------------
    bool modeLivre() const { return m_modeLivre; }
    void setModeLivre(bool modeLivre) { m_modeLivre = modeLivre; }
    qint32 tabSize() const { return m_tabSize; }
    void setTabSize(qint32 tabSize) { m_tabSize = tabSize; }
    qint64 prevSourceFootnote() const { return m_prevSourceFootnote; }
    void setPrevSourceFootnote(qint64 codeID) { m_prevSourceFootnote = codeID; }
    bool firstSosa() const { return m_firstSosa; }
    void setFirstSosa(bool firstSosa) { m_firstSosa = firstSosa; }

    // The photo size of the photos block, in points.
    static constexpr double kTaillePhoto = 108;

protected:
    // Takes a paragraph or a table out of the document again; nothing for
    // the text output, which answers no such objects.
    virtual void detachTarget(KLDocTarget target);
    // The part or cell that holds a paragraph (docx); the body for another
    // back end.
    KLDocTarget parentTarget(KLDocTarget paragraph);
    // French elision of the connecting word "of" before a name beginning
    // with a vowel: in a heading its last occurrence, in a sentence only an
    // occurrence at its very end (atEndOnly); unchanged in another language
    // or before any other name. Whether the word was elided goes to elided.
    static QString elision(const QString &text, const QString &nom, bool atEndOnly, bool *elided = nullptr);
    // Whether "de" takes its elided form before the name in the document's
    // language: in French before any vowel, accented or not, and before a
    // mute h ("d’Élise", "d’Henri", but "de Hugues").
    static bool elidesBefore(const QString &nom);
    // The elided form of "de" ("d’", with the typographic apostrophe).
    static QString elidedDe();
    // A format filled with its arguments, each "de %n" elided when the
    // argument n takes the elision ("Mariage d’Antoine et Élise").
    static QString argsElided(const QString &format, const QStringList &args);
    // A heading key's text with a no-break space before each colon.
    static QString headingText(const char *key);
    // The subject pronoun of the person, capitalised.
    static QString pronom(const KLIndividu &person);
    // A new paragraph of the narrative blocks, opened with a tab when tabSize
    // is not 0.
    KLDocTarget addParagrapheTab(
        KLDocTarget container, const QString &align, bool modeTbl, int modeList, bool keepNext);
    // The closing paragraph of a block: an empty run at the normal size.
    KLDocTarget addClosingParagraph(KLDocTarget container);
    // The written-out date of an event by the model (display format and
    // calendar); empty for none.
    QString strDateRedigee(const KLEvenement &event) const;
    // The place of an event by the model's place format, as a heading.
    QString strLieuRedige(const KLEvenement &event) const;
    // Whether a date is one exact day: a day, a month and a year, no
    // keyword, no range.
    static bool isJourExact(const KLDate &date);

private:
    // The heading paragraph of a block of the person, and the current item
    // paragraph in the book.
    KLDocTarget openBlocPersonne(KLDocTarget container, const QString &heading);
    KLDocTarget itemParagraph(KLDocTarget container, KLDocTarget current, const QString &align);

    bool m_modeLivre = false;
    qint32 m_tabSize = 0;
    qint64 m_prevSourceFootnote = 0;
    bool m_firstSosa = false;
};
