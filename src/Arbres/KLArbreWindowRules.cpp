/*
 * Gathers the decisions a tree window makes without drawing: what each tree type allows, its
 * titles and file names, the alerts it puts up and the lists of models it offers. The functions
 * keep no state and mostly turn their arguments into a value, a request or a list for the caller
 * to act on. Some work in pairs: the buttons set by saveQuestion() are read back by closeChoice(),
 * and the separator index found by listeContenus() tells cellText() which names to translate.
 */
#include "Arbres/KLArbreWindowRules.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFileInfo>

const QString KLArbreModelList::kSeparatorText = QStringLiteral("\t--  User  --");
const QString KLArbreModelList::kColumnNom = QStringLiteral("nom");
const QString KLArbreWindowRules::kExtension = QStringLiteral("kax");

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// A list without a user section has all its names translated. With one, rows before the separator
// are translated, the separator row or a null name shows the separator text, and later rows show
// the name as it is. Another column or a row out of range gives a null string.
QString KLArbreModelList::cellText(int row, const QString &column) const
{
    if (column != kColumnNom || row < 0 || row >= names.size())
        return {};
    const QString &name = names.at(row);
    if (!hasUserSection)
        return KLStringCat::localizedStringForKey(name);
    // This comes before the translation, so a null name is never looked up as a key.
    if (row == separatorIndex || name.isNull())
        return kSeparatorText;
    // Built-in models are named by keys; the user's by their own names.
    if (separatorIndex == kNoSeparator || row < separatorIndex)
        return KLStringCat::localizedStringForKey(name);
    return name;
}

// --- Kinds ----------------------------------------------------------------------------------

bool KLArbreWindowRules::makesTree(int type)
{
    switch (type) {
    case KLArbre::kTypeAscendanceComplet:
    case KLArbre::kTypeAscendanceTravail:
    case KLArbre::kTypeIllustre:
    case KLArbre::kTypeMixte:
    case KLArbre::kTypeEventail:
    case KLArbre::kTypeEventail12:
    case KLArbre::kTypeEventailMixte:
    case KLArbre::kTypeDescendanceGroupe:
        return true;
    default:
        return false;
    }
}

// The mixed type answers yes here and in hasNombreDescendance(), as it has both counts.
bool KLArbreWindowRules::hasNombreAscendance(int type)
{
    return type == KLArbre::kTypeAscendanceComplet || type == KLArbre::kTypeMixte;
}

bool KLArbreWindowRules::hasNombreDescendance(int type)
{
    return type == KLArbre::kTypeIllimite3 || type == KLArbre::kTypeMixte;
}

// Types fall into three groups: ancestors, descendants, or both added together. An extent of 4 up
// and 3 down gives 4 for type 0, 3 for type 3 and 7 for type 6. A type not listed counts 0.
qint64 KLArbreWindowRules::nombreGenerations(int type, const KLArbreEtendue &etendue)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 8:
    case 9:
    case 15:
        return etendue.ascendance;
    case 3:
    case 4:
    case 5:
    case 12:
    case 13:
    case 14:
    case 16:
    case 17:
        return etendue.descendance;
    case 6:
    case 7:
    case 18:
        return etendue.ascendance + etendue.descendance;
    default:
        return 0;
    }
}

bool KLArbreWindowRules::needsWaitingOverlay(int type, const KLArbreEtendue &etendue)
{
    // The threshold itself already brings up the overlay. The number compared is the one for this
    // type, so a large descendant extent does not matter for an ancestor tree.
    return nombreGenerations(type, etendue) >= kGenerationsAvecAttente;
}

// --- Titles and labels ----------------------------------------------------------------------

QString KLArbreWindowRules::titreArbre(int type, const QString &nomPersonnageCentral)
{
    return KLArbre::arbreWindowTitleByType(type, nomPersonnageCentral);
}

QString KLArbreWindowRules::windowTitle(const QString &documentFileName, const QString &titre)
{
    // Both values are filled in by one call, so a file name that itself contains "%2" is not
    // replaced by the title.
    return QStringLiteral("%1 - %2").arg(documentFileName, titre);
}

QString KLArbreWindowRules::archiveName(const QString &path)
{
    // Only the last extension goes: "arbre.v2.kax" gives "arbre.v2".
    return QFileInfo(path).completeBaseName();
}

QString KLArbreWindowRules::hudLabel(qint64 count, qint64 total)
{
    // Equal counts mean that the boxes are done and placement begins; 0 of 0 therefore shows the
    // placement text too.
    if (count == total)
        return text("KLLOC_ARBRE_HUD_PLACEMENT");
    return text("KLLOC_ARBRE_HUD_CREATION_CASES") + QStringLiteral(" %1").arg(count);
}

// --- Tree files -----------------------------------------------------------------------------

KLArbreWindowRules::SaveStep KLArbreWindowRules::saveStep(
    bool isArchivedFile, const QString &filePath, bool premierEnregistrement, qint64 compteur)
{
    // This test comes first, so a tree with neither archive nor path asks for a name even when it
    // has no changes.
    if (!isArchivedFile && filePath.isEmpty())
        return SaveStep::SaveAs;
    // A first save is written even with the counter at 0; afterwards an unchanged tree is left
    // alone.
    if (!premierEnregistrement && compteur == 0)
        return SaveStep::Nothing;
    return SaveStep::Write;
}

// The first non-empty choice wins: the title, then the archive name, then a localized default.
// Only the title has its slashes replaced, so "A/B" is proposed as "A-B".
QString KLArbreWindowRules::proposedSaveName(
    const QString &nomPremierEnregistrement, const QString &archiveName)
{
    // A title is a file name: no folder separator in it.
    if (!nomPremierEnregistrement.isEmpty())
        return QString(nomPremierEnregistrement).replace(QLatin1Char('/'), QLatin1Char('-'));
    if (!archiveName.isEmpty())
        return archiveName;
    return text("KLLOC_ARBRE_SAVE_AS_NOM_ASCENDANCE");
}

// Case is ignored, so "arbre.KAX" is kept. Another suffix is not replaced but followed by the
// extension: "arbre.v2" becomes "arbre.v2.kax".
QString KLArbreWindowRules::withTreeExtension(const QString &path)
{
    if (QFileInfo(path).suffix().compare(kExtension, Qt::CaseInsensitive) == 0)
        return path;
    return path + QLatin1Char('.') + kExtension;
}

QString KLArbreWindowRules::nameFilter()
{
    // The pattern in brackets is the form Qt's file dialogs read their filters in.
    return QStringLiteral("%1 (*.%2)").arg(text("KLLOC_ARBRE_FICHIER_TYPE"), kExtension);
}

// closeChoice() relies on this button order: yes is the default button and saves, no is the
// alternate one and discards. Swapping them here without changing it would turn a yes into lost
// changes.
KLAlertRequest KLArbreWindowRules::saveQuestion(const QString &windowTitle)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = text("KLLOC_ARBRE_ALERT_ENREGISTREMENT_MESS");
    request.informativeText = text("KLLOC_ARBRE_ALERT_ENREGISTREMENT_INFO").arg(windowTitle);
    request.defaultButton = text("KLLOC_OUI_CAP");
    request.alternateButton = text("KLLOC_NON_CAP");
    request.otherButton = text("KLLOC_ANNULER");
    return request;
}

KLArbreWindowRules::CloseChoice KLArbreWindowRules::closeChoice(KLAlertButton button)
{
    switch (button) {
    case KLAlertButton::Default:
        return CloseChoice::Save;
    case KLAlertButton::Alternate:
        return CloseChoice::Discard;
    // Cancel lands here along with any other answer, so only an explicit no discards the changes.
    default:
        return CloseChoice::StayOpen;
    }
}

KLAlertRequest KLArbreWindowRules::alreadyOpenAlert()
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = text("KLLOC_KINLOOM_REMPLACE_BASE_MESS");
    request.informativeText = text("KLLOC_KINLOOM_REMPLACE_BASE_ERREUR");
    request.defaultButton = QStringLiteral("OK");
    return request;
}

KLAlertRequest KLArbreWindowRules::saveFailedAlert(const QString &path, const KLError &error)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    // The message names the file without its folder; the error's detail is shown below it
    // untranslated.
    request.messageText = text("KLLOC_ARBRE_ALERT_ECHEC_ENREGISTREMENT").arg(QFileInfo(path).fileName());
    request.informativeText = error.detail;
    return request;
}

KLAlertRequest KLArbreWindowRules::openFailedAlert(const QString &path, const KLError &error)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    // For this one key the error's own text becomes the main message, without a file name, and the
    // function returns before the general wording is set.
    if (error.messageKey == QLatin1String("KLLOC_ARBRE_ALERT_ANCIENNE_VERSION_MESS")) {
        request.messageText = KLStringCat::localizedStringForKey(error.messageKey);
        return request;
    }
    request.messageText = text("KLLOC_ARBRE_ALERT_ECHEC_OUVERTURE").arg(QFileInfo(path).fileName());
    if (!error.messageKey.isEmpty())
        request.informativeText = KLStringCat::localizedStringForKey(error.messageKey);
    return request;
}

KLAlertRequest KLArbreWindowRules::noTreeKindAlert()
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    request.messageText = text("KLLOC_ARBRE_ALERT_TYPE_SANS_ARBRE");
    return request;
}

KLAlertRequest KLArbreWindowRules::loadFailedAlert(const KLError &error)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    // A message key, when there is one, takes precedence over the detail. Otherwise the detail is
    // cut at the first spaced dash: "no such table — SELECT 1" shows "no such table", and a detail
    // without the dash is shown whole.
    request.messageText = text("KLLOC_ARBRE_ALERT_ECHEC_CHARGEMENT");
    // The database's words come before the statement they are about.
    request.informativeText = error.messageKey.isEmpty()
        ? error.detail.section(QStringLiteral(" — "), 0, 0)
        : KLStringCat::localizedStringForKey(error.messageKey);
    return request;
}

KLAlertRequest KLArbreWindowRules::modelUnreadableAlert(const KLError &error)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Warning;
    // value(0) gives a default value when the error carries no arguments, where a plain index
    // would be out of range.
    request.messageText = KLStringCat::localizedStringForKey(error.messageKey).arg(error.arguments.value(0));
    return request;
}

// --- Model lists ------------------------------------------------------------------------------

KLArbreModelList KLArbreWindowRules::listeContenus(int type)
{
    // Names are kept in the order they were received, because separatorIndex is a position in that
    // same list; sorting or filtering them afterwards would make cellText() translate the wrong
    // rows.
    KLArbreModelList list;
    list.hasUserSection = true;
    list.names = KLArbreCaseContenu::modelesContenusDisponiblesForType(type);
    for (qsizetype i = 0; i < list.names.size(); ++i) {
        const QString &name = list.names.at(i);
        // A null entry, as opposed to an empty name, marks the separator. It is skipped before a
        // preview is asked for, and if there were several the last would be kept.
        if (name.isNull()) {
            list.separatorIndex = i;
            continue;
        }
        // A model without preview stays in the list.
        const QImage preview = KLArbreCaseContenu::contenuPreviewWithName(name, type);
        // The key is the name without folder or last extension, so "dossier/modele.plist" is
        // stored under "modele". Two names that differ only in those parts share one key, and the
        // later preview replaces the earlier.
        if (!preview.isNull())
            list.previews.insert(QFileInfo(name).completeBaseName(), preview);
    }
    return list;
}

// The user section is not switched on here, nor in the two frame lists below, and no previews are
// filled in.
KLArbreModelList KLArbreWindowRules::listeImagesCase(int type)
{
    KLArbreModelList list;
    list.names = KLArbreCaseApparence::modelesImageCaseDisponibles(type);
    return list;
}

KLArbreModelList KLArbreWindowRules::listeCadresCase()
{
    KLArbreModelList list;
    list.names = KLArbreCaseApparence::modelesCadresCaseDisponibles();
    return list;
}

KLArbreModelList KLArbreWindowRules::listeCadresPhoto()
{
    KLArbreModelList list;
    list.names = KLArbreCaseContenu::modelesCadresPhotoDisponibles();
    return list;
}

KLArbreModelList KLArbreWindowRules::listeTraits()
{
    // No names are set here, only the flag that makes cellText() tell built-in models from the
    // user's own.
    KLArbreModelList list;
    list.hasUserSection = true;
    return list;
}

QStringList KLArbreWindowRules::listeThemes()
{
    // The tree type is fixed, so the themes offered do not depend on the type of the tree in the
    // window.
    return KLArbreTheme::themesDisponibles(KLArbre::kTypeAscendanceComplet, std::nullopt);
}
