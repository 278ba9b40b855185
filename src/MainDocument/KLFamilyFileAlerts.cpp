/*
 * Turns a KLError into an alert for the user. The error code selects a style and two text keys,
 * the keys are looked up in the localized strings, and numbered markers in the results are
 * replaced by the error's arguments before KLAlertService opens the alert. A code without an entry
 * in the table produces neither an alert nor a log line.
 */
#include "MainDocument/KLFamilyFileAlerts.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QDebug>

namespace
{

QString text(const QString &key)
{
    // An empty key gives an empty text without a lookup; the table uses one where an alert has no
    // message of its own.
    return key.isEmpty() ? QString() : KLStringCat::localizedStringForKey(key);
}

struct AlertTexts {
    KLAlertRequest::Style style;
    const char *titleKey;
    const char *messageKey; // used when the error carries none
};

// Fills texts and returns true for a code that has an alert here. On false, texts is left
// untouched and must not be read.
bool textsFor(KLErrorCode code, AlertTexts *texts)
{
    using Style = KLAlertRequest::Style;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new code that was not placed here.
    switch (code) {
    case KLErrorCode::FileOpenFailed:
    case KLErrorCode::FileCreateFailed:
        *texts = { Style::Informational, "KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER",
            "KLOC_KINLOOM_FICHIER_OPEN_FAIL" };
        return true;
    // With the empty message key, this alert shows a title alone unless the error brings its own
    // messageKey.
    case KLErrorCode::FileNewerVersion:
        *texts = { Style::Informational, "KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE", "" };
        return true;
    case KLErrorCode::FileOpenElsewhere:
        *texts = { Style::Informational, "KLLOC_KINLOOM_FICHIER_DEJA_OUVERT",
            "KLLOC_KINLOOM_FICHIER_DEJA_OUVERT_MESS" };
        return true;
    case KLErrorCode::FileDamaged:
        *texts
            = { Style::Warning, "KLLOC_KINLOOM_FICHIER_ENDOMMAGE", "KLLOC_KINLOOM_FICHIER_ENDOMMAGE_MESS" };
        return true;
    case KLErrorCode::FileEmptyCopy:
        *texts = { Style::Critical, "KLLOC_KINLOOM_ERREUR_QUITTE", "KLLOC_KINLOOM_ERREUR_QUITTE_MESS" };
        return true;
    case KLErrorCode::FileCopyFailed:
        *texts = { Style::Informational, "KLLOC_KINLOOM_ERREUR", "KLOC_KINLOOM_FICHIER_ERREUR" };
        return true;
    case KLErrorCode::FileReplacesOpenDatabase:
        *texts = { Style::Informational, "KLLOC_KINLOOM_REMPLACE_BASE_MESS",
            "KLLOC_KINLOOM_REMPLACE_BASE_ERREUR" };
        return true;
    case KLErrorCode::RecordNoDocument:
    case KLErrorCode::RecordIncomplete:
    case KLErrorCode::RecordWriteFailed:
        *texts = { Style::Warning, "KLLOC_RECORD_SAVE_FAILED", "KLLOC_RECORD_SAVE_FAILED_INFO" };
        return true;
    case KLErrorCode::RecordDeleted:
        *texts = { Style::Warning, "KLLOC_RECORD_SAVE_FAILED", "KLLOC_RECORD_DELETED_INFO" };
        return true;
    case KLErrorCode::UnionExists:
        *texts = { Style::Warning, "KLLOC_ALERT_UNION_EXISTS_MESS", "KLLOC_ALERT_UNION_EXISTS_INFO" };
        return true;
    case KLErrorCode::ReferenceDataUnavailable:
        *texts = { Style::Warning, "KLLOC_REFDB_UNAVAILABLE", "KLLOC_REFDB_UNAVAILABLE_INFO" };
        return true;
    case KLErrorCode::ReferenceEntryUnknown:
        *texts = { Style::Warning, "KLLOC_RECORD_SAVE_FAILED", "KLLOC_REFDB_ENTRY_UNKNOWN_INFO" };
        return true;
    // Searches, numberings, imports, exports, printed documents and the synchronisation report
    // to the window or service that runs them, with texts of their own.
    case KLErrorCode::SearchNotAccepted:
    case KLErrorCode::SearchInvalidFilter:
    case KLErrorCode::SearchFailed:
    case KLErrorCode::SosaWriteFailed:
    case KLErrorCode::GedcomUnreadable:
    case KLErrorCode::GedcomInvalid:
    case KLErrorCode::ImportCancelled:
    case KLErrorCode::ExportReadFailed:
    case KLErrorCode::ExportWriteFailed:
    case KLErrorCode::ExportCancelled:
    case KLErrorCode::PrintNoFolder:
    case KLErrorCode::PrintNotWritable:
    case KLErrorCode::PrintPackageNotWritten:
    case KLErrorCode::PrintCancelled:
    case KLErrorCode::OlderFormatUnreadable:
    case KLErrorCode::OlderFormatDamaged:
    case KLErrorCode::SynchroFileNotFramable:
    case KLErrorCode::MergeConflict:
    case KLErrorCode::MergeRefused:
    case KLErrorCode::MergeFailed:
    case KLErrorCode::None:
        break;
    }
    return false;
}

} // namespace

// Replaces %1 to %9 by the argument of that rank, in whatever order the text uses them: "%2 / %1"
// with the arguments A and B gives "B / A". A marker may also be repeated or left out.
QString KLFamilyFileAlerts::withArguments(const QString &text, const QStringList &arguments)
{
    // One pass over the text: an argument that itself holds "%2" (a name
    // typed by the user) is never read as a marker.
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The length test comes before the read of the next character, so a "%" that ends the text
        // is copied as it stands.
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            // Only one digit is read: "%12" gives the first argument followed by a "2".
            const int n = text.at(i + 1).digitValue();
            // "%0" and ranks beyond the list fail this test and stay in the text; with one
            // argument, "%2" is shown literally.
            if (n >= 1 && n <= arguments.size()) {
                result += arguments.at(n - 1);
                // Steps over the digit, while the loop's own increment steps over the "%".
                ++i;
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}

void KLFamilyFileAlerts::show(const KLError &error)
{
    AlertTexts texts;
    // The table is consulted before anything is logged or read, since texts holds no usable values
    // until textsFor returns true.
    if (!error.isError() || !textsFor(error.code, &texts))
        return;
    // The detail goes to the log only; noquote() keeps QDebug from adding quotes and escapes.
    if (!error.detail.isEmpty())
        qWarning().noquote() << "Family file:" << error.detail;
    // Arguments go in after the lookup, so each translation can place the markers where its own
    // word order needs them.
    const QString title = withArguments(text(QString::fromLatin1(texts.titleKey)), error.arguments);
    // A message key carried by the error wins over the table's, but the title and style come from
    // the table in either case.
    const QString message = withArguments(
        error.messageKey.isEmpty() ? text(QString::fromLatin1(texts.messageKey)) : text(error.messageKey),
        error.arguments);
    KLAlertService::open(texts.style, title, message);
}
