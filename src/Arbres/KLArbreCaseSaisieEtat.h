#pragma once

#include "Arbres/Arbre/KLArbreCaseSaisieMaker.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class KLArbreCaseView;
class KLArbreFrameContenu;
class KLArbreFrameView;

// What the box text dialog decides without drawing: one tab per text frame
// of a person box (the person's first, then one per union it shows), the
// title of each union tab, one row per field that is not a separator with
// its vertical offset in the tab's scrolling document and that document's
// height, whether a row's restore button shows, and, on validation, the
// texts to write into the box's fields and the copies of those fields taken
// before the change, for the tree's undo.
//
// Offsets run downwards from the top of the document. The box is held
// weakly: a box closed or loaded again while the dialog is open is left
// alone, and its validation answers as a cancel.
class KLArbreCaseSaisieEtat
{
public:
    // The first row's offset, the room of each row, the margin under the
    // last one; labels and restore buttons sit a little lower than the
    // text fields, to line up with their text.
    static constexpr double kOffsetInitial = 12;
    static constexpr double kHauteurLigne = 27;
    static constexpr double kMargeBas = 8;
    static constexpr double kDecalageLibelle = 3;
    static constexpr double kDecalageBouton = 3;

    struct Ligne {
        int typeChamp = 0;
        QString libelle;
        // The field's text when the dialog opened.
        QString texte;
        // The text built from the family file.
        QString texteOriginal;
        // The user had already typed over it: the restore button shows.
        bool modifie = false;
        // The text field's top in the document.
        double offset = 0;
    };
    struct Onglet {
        // The person's frame, shown in the tab the layout prepares.
        bool frameIndi = false;
        // The title of a union tab (empty for the person's).
        QString titre;
        QList<Ligne> lignes;
        double hauteurDocument = 0;
        // Two rows or more: their text fields follow each other on Tab, the
        // last going back to the first, and the first takes the focus.
        bool chaineClavier = false;
    };

    // The tabs of a box; a box that shows no person has none.
    explicit KLArbreCaseSaisieEtat(KLArbreCaseView *caseView);

    const QList<Onglet> &onglets() const { return m_onglets; }

    // Whether the restore button of a row hides for the text in its field:
    // exactly when the text is the one built from the family file.
    bool retablirCache(qsizetype onglet, qsizetype ligne, const QString &texte) const;

    // Validation with the texts of the rows, tab by tab and row by row. Each
    // row whose text differs from its text at opening has its field copied,
    // then given the text and marked as typed over; the copies are answered,
    // one list per tab in tab order (possibly empty). A box that is gone, or
    // whose frames are no longer those the dialog showed, is left alone and
    // the answer is a cancel.
    KLArbreCaseSaisieMaker::Resultat valider(const QList<QStringList> &textes) const;

    // --- The rules, one by one ------------------------------------------------------
    // A union tab's title: the union title filled with the union's number,
    // or, without a number, the unnamed spouse's by the frame's person's sex.
    static QString titreUnion(qint64 numeroLit, qint64 sexe);
    // The tab title of a frame that is not the person's.
    static QString titreOnglet(const KLArbreFrameView &frame);
    // The rows of a field list, in its order, separators left out.
    static QList<Ligne> lignes(const KLArbreFrameContenu &contenu);
    // The height of a document of rows.
    static double hauteurDocument(qsizetype nombreLignes);
    // Applies the typed texts of one tab's rows to its field list; answers
    // the copies taken before the changes.
    static QList<std::shared_ptr<KLArbreFrameContenuChamp>> appliquer(
        const KLArbreFrameContenu &contenu, const QList<Ligne> &lignes, const QStringList &textes);

private:
    std::weak_ptr<KLArbreCaseView> m_case;
    QList<std::weak_ptr<KLArbreFrameView>> m_frames;
    QList<Onglet> m_onglets;
};
