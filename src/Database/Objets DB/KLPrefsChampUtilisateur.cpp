/*
 * Turns edits of a user-defined field's definition into stored rows. The setters change the member
 * first, then pass through saveChampUtilisateur, which hands the whole definition to
 * KLRequeteAdresses and posts the notification only once the write has succeeded. The tag is kept
 * as text, and positions are converted at the edge through one shared list.
 */
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"

#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

const QStringList &KLPrefsChampUtilisateur::arrTagsGedcom()
{
    // The empty first entry makes a definition without a tag map to position 0 instead of -1;
    // "DSCR" maps to 2.
    static const QStringList tags { QString(), QStringLiteral("CAST"), QStringLiteral("DSCR"),
        QStringLiteral("EDUC"), QStringLiteral("HEAL"), QStringLiteral("IDNO"), QStringLiteral("NAMR"),
        QStringLiteral("NATI"), QStringLiteral("PAGE"), QStringLiteral("PLAC"), QStringLiteral("PROP"),
        QStringLiteral("RELI"), QStringLiteral("RESI"), QStringLiteral("SSN") };
    return tags;
}

QString KLPrefsChampUtilisateur::tagGedcomByIndex(qint64 position)
{
    const QStringList &tags = arrTagsGedcom();
    // The bounds test comes first because at() requires a valid index; -1 gives the same empty tag
    // as position 0.
    return position >= 0 && position < tags.size() ? tags.at(position) : QString();
}

qint64 KLPrefsChampUtilisateur::indexbyTagGedcom(const QString &tag)
{
    return arrTagsGedcom().indexOf(tag);
}

QString KLPrefsChampUtilisateur::bLabel() const
{
    QString label = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_CHAMP_NUMERO"));
    return label.replace(QStringLiteral("%1"), QString::number(m_numOrdre + 1));
}

KLResult<void> KLPrefsChampUtilisateur::setBInUseSave(bool value)
{
    m_inUse = value;
    if (auto stored = saveChampUtilisateur(); !stored)
        return stored.error();
    // With a blank label the save above wrote nothing, so the flag reaches the file only through
    // this second save, together with the label.
    if (value && m_intitule.trimmed().isEmpty())
        return setBIntituleSave(bLabel());
    return {};
}

KLResult<void> KLPrefsChampUtilisateur::setBIntituleSave(const QString &value)
{
    m_intitule = value;
    if (auto stored = saveChampUtilisateur(); !stored)
        return stored.error();
    return {};
}

KLResult<void> KLPrefsChampUtilisateur::setBIndexGedcomSave(qint64 position)
{
    m_tagGedcom = tagGedcomByIndex(position);
    if (auto stored = saveChampUtilisateur(); !stored)
        return stored.error();
    return {};
}

QString KLPrefsChampUtilisateur::textShouldEndEditing(const QString &edited) const
{
    return m_inUse && edited.trimmed().isEmpty() ? bLabel() : edited;
}

KLResult<bool> KLPrefsChampUtilisateur::saveChampUtilisateur()
{
    // Tested before the document, so a blank definition without one gives false, not an error.
    if (m_intitule.trimmed().isEmpty())
        return false;
    if (!m_document)
        return klError(
            KLErrorCode::RecordIncomplete, {}, QStringLiteral("a definition without its document"));
    KLRequeteAdresses requete(m_document);
    if (auto saved = requete.saveChampUtilisateur(*this); !saved)
        return saved.error();
    KLNotificationCenter::defaultCenter().post(
        KLPrefsChampsUtilChanged, nullptr, { { KLDOCUMENT_URL, m_document->fileURL() } });
    return true;
}
