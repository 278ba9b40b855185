// The media link rows of two owners, and one main media per owner of the
// individual who remains.
#include "Doublons/KLFusionIndividus.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLImageCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QSizeF>

namespace
{
// Used for the height of the row and for its picture, which the image maker draws one unit lower
// than the row.
constexpr qint64 kMediaRowHeight = 70;
}

// Pairs the links by the media they point to, since the two owners hold different link records for
// the same media. The shared ones come first, then those of A alone, then those of B alone, so
// each link ends up in at least one row.
void KLFusionIndividus::traiteLiensMediasA(
    const QList<qint64> &liensMediasA, const QList<qint64> &liensMediasB, qint64 level)
{
    if (liensMediasA.isEmpty() && liensMediasB.isEmpty())
        return;
    QList<qint64> matched;
    // Runs parallel to liensMediasB: mediasB.at(j) is the media of liensMediasB.at(j), so both
    // must keep the same order and length.
    QList<qint64> mediasB;
    for (qint64 idB : liensMediasB)
        mediasB << KLLienMedia(idB, m_document).xrefMedia();
    for (qint64 idA : liensMediasA) {
        const qint64 mediaA = KLLienMedia(idA, m_document).xrefMedia();
        // The search goes on after a match. With A holding media 5 once and B holding it twice,
        // two rows result, both with the same link of A.
        for (qsizetype j = 0; j < liensMediasB.size(); ++j) {
            if (mediaA != mediasB.at(j))
                continue;
            addLienMediaWithIdA(idA, liensMediasB.at(j), level);
            matched << idA << liensMediasB.at(j);
        }
    }
    for (qint64 idA : liensMediasA) {
        if (!matched.contains(idA))
            addLienMediaWithIdA(idA, 0, level);
    }
    for (qint64 idB : liensMediasB) {
        if (!matched.contains(idB))
            addLienMediaWithIdA(0, idB, level);
    }
}

// Builds one row from up to two link codes, where 0 means that side lacks the media. At least one
// must be set, because the link is loaded from idA, or from idB when idA is 0.
void KLFusionIndividus::addLienMediaWithIdA(qint64 idA, qint64 idB, qint64 level)
{
    auto lien = std::make_shared<KLLienMedia>(idA != 0 ? idA : idB, m_document);
    KLMedia media(lien->xrefMedia(), m_document);

    KLFusionLigne ligne(m_document);
    ligne.setLevel(level);
    ligne.setHeightOfRow(kMediaRowHeight);
    ligne.setIsWrapable(true);
    ligne.setTitre(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_FUSION_NOM_MEDIA")));
    ligne.setStrKVC(QStringLiteral("xrefProprietaire"));
    ligne.setIsConcatenable(false);
    ligne.setIsLockable(true);
    // The slide is drawn when the table first shows the row.
    MyDocument *document = m_document;
    // The maker runs after this function has returned, so it captures the code and loads the media
    // again instead of referring to the local one.
    const qint64 mediaID = media.codeID();
    ligne.setImageMaker([document, mediaID]() {
        KLMedia shown(mediaID, document);
        return KLImageCat::diapoWithImage(shown.vignette(), QSizeF(100, kMediaRowHeight - 1), 1, 1, 1);
    });
    const QString note = media.hasNote() ? media.note().note() : QString();
    // The three texts go in with a single arg call, so a file name that itself contains %2 is not
    // replaced a second time.
    const QString text
        = QStringLiteral("%1\r%2\r%3")
              .arg(media.fileName(), KLDate::dateTextFromGedcom(media.dateGed(), 7, false, false), note);
    // A media of both owners holds side A's link on both sides.
    if (idA != 0) {
        ligne.setStrIndiA(text);
        ligne.setObjectA(lien);
    }
    if (idB != 0) {
        ligne.setStrIndiB(text);
        ligne.setObjectB(lien);
    }
    if (idA != 0 && idB != 0)
        ligne.setIsLinkedAB(true);
    addValueRow(ligne);
}

// Leaves one main media among the links of one owner: the first one flagged stays, later ones lose
// the flag. With flags no, yes, yes the third is cleared; with none flagged the first link gets
// it; an empty list changes nothing.
KLResult<void> KLFusionIndividus::majMediaPrincipal(const QList<qint64> &liensMedias)
{
    KLLienMedia lien(m_document);
    bool found = false;
    for (qint64 id : liensMedias) {
        lien.loadLienMedia(id);
        if (!lien.mediaPrincipal())
            continue;
        if (!found) {
            found = true;
            continue;
        }
        lien.setMediaPrincipal(false);
        if (auto saved = lien.saveLienMedia(); !saved)
            return saved;
    }
    if (!found && !liensMedias.isEmpty()) {
        lien.loadLienMedia(liensMedias.first());
        lien.setMediaPrincipal(true);
        if (auto saved = lien.saveLienMedia(); !saved)
            return saved;
    }
    return {};
}

// Applies the one-main rule separately to A, to A's events, to A's unions and to the events of
// those unions. It reads the links from the database, so the links moved from B must be saved
// before it runs.
KLResult<void> KLFusionIndividus::controlMainMedias()
{
    KLRequeteMedias medias(m_document);
    KLIndividu a(m_codeIndiA, m_document);
    QList<QList<qint64>> owners;
    owners << medias.liensMediaIdForProprietaire(a.codeID());
    for (qint64 event : a.orderedEvents(0))
        owners << medias.liensMediaIdForProprietaire(event);
    for (const KLUnion &unionRecord : a.unions()) {
        owners << medias.liensMediaIdForProprietaire(unionRecord.codeID());
        for (qint64 event : unionRecord.orderedEvents(0))
            owners << medias.liensMediaIdForProprietaire(event);
    }
    for (const QList<qint64> &liens : std::as_const(owners)) {
        if (auto done = majMediaPrincipal(liens); !done)
            return done;
    }
    return {};
}
