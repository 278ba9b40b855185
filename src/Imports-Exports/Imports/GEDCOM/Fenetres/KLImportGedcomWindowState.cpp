/*
 * Derives button and panel answers from the stored import state, and builds the end-alert and
 * media texts. Both text builders read only their arguments, so they do not depend on the state,
 * and fill the placeholders of localised strings through text().
 */
#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindowState.h"

#include "Database/Objets DB/KLMediaImportCandidates.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}
} // namespace

bool KLImportGedcomWindowState::launchEnabled() const
{
    // Aborted allows another launch; Finished does not, so a committed import is not run again
    // from there.
    return m_state == State::Ready || m_state == State::Aborted;
}

bool KLImportGedcomWindowState::cancelEnabled() const
{
    // Stays true in Finished and Aborted; only a stop already under way disables it.
    return m_state != State::Stopping;
}

bool KLImportGedcomWindowState::placeOrderShown(bool askedForByFile) const
{
    return askedForByFile && m_state != State::Preparing && m_state != State::NotValid;
}

QString KLImportGedcomWindowState::endText(const KLImportGedcomReport &report)
{
    QString result = text("KLLOC_IMPORT_GEDCOM_OPERATION").arg(report.localizedPlaces);
    if (!report.decoding.isEmpty())
        result += QLatin1Char('\n') + text("KLLOC_IMPORT_GEDCOM_DECODAGE").arg(report.decoding);
    if (report.droppedLines > 0)
        result += QLatin1Char('\n') + text("KLLOC_IMPORT_GEDCOM_LIGNES_IGNOREES").arg(report.droppedLines);
    return result;
}

QStringList KLImportGedcomWindowState::mediaLines(const QList<KLMediaImportCandidate> &candidates)
{
    QStringList lines;
    for (const KLMediaImportCandidate &candidate : candidates) {
        // Refusal is the default, so a status other than NotFound that is not accepted reads as
        // refused.
        const char *key = "KLLOC_IMPORT_GEDCOM_MEDIA_REFUSE";
        if (candidate.accepted())
            key = "KLLOC_IMPORT_GEDCOM_MEDIA_TROUVE";
        else if (candidate.status == KLMediaImportCandidate::Status::NotFound)
            key = "KLLOC_IMPORT_GEDCOM_MEDIA_MANQUANT";
        // Without a resolved path, the line shows the path as the GEDCOM file wrote it.
        const QString path = candidate.resolvedPath.isEmpty() ? candidate.gedcomPath : candidate.resolvedPath;
        lines << text(key).arg(path);
    }
    return lines;
}
