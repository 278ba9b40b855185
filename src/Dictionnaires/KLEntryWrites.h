#pragma once

#include "Database/Objets DB/KLLienMedia.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>

class KLLieu;
class KLSource;
class KLNom;
class KLPrenom;
class KLProfession;
class MyDocument;

// The writes of the edit of one dictionary entry, each in one transaction:
// the entry and its note, what follows from a new wording (the bearers'
// texts), and the media links of the entry and of the kind's temporary owner
// (the negative identifier under which media attached to a new entry wait).
// The entry's identifier below 1 means a new entry: it receives its CodeID.
namespace KLEntryWrites
{
// The owner's media links as they stand, in the order of the file.
QList<KLLienMedia> liensMedia(MyDocument &document, qint64 owner);

// Cancelling: every link of the owner is deleted and the given ones written
// again under their own identifiers (media and main-image flag kept), then
// the links of the temporary owner go.
KLResult<void> restoreLiensMedia(
    MyDocument &document, const QList<KLLienMedia> &liens, qint64 owner, qint64 temporaryOwner);

// The surname with its note (an empty note is not stored, a stored note
// emptied is deleted); its bearers take its sort form; the links of the
// temporary owner move to it.
KLResult<void> saveNom(KLNom &nom, qint64 temporaryOwner);

// The first name with its note; when `previousText` is not empty and differs
// from the entry's text, every bearer's first names are respelled (the old
// first name replaced by the new one as a whole word); the links of the
// temporary owner move to it.
KLResult<void> savePrenom(KLPrenom &prenom, const QString &previousText, qint64 temporaryOwner);

// The respelling alone, for a saved first name: the entry takes the new text
// and its bearers' first names are rewritten. Nothing is done for an equal text.
KLResult<void> respellPrenom(KLPrenom &prenom, const QString &newText);

// The profession with its note; with `rewrite`, the persons' profession texts
// are rewritten from `oldWording` to the entry's wording and relinked (the
// rewriting posts its busy notice as it starts and
// "progressIndicatorStopProfessionNotification" as it ends, whatever the
// outcome); the links of the temporary owner move to it.
// The document's recognition lists are forgotten.
KLResult<void> saveProfession(
    KLProfession &profession, const QString &oldWording, bool rewrite, qint64 temporaryOwner);

// The place (completed and located as KLLieu::saveLieu does) with its note;
// the links of the temporary owner move to it.
KLResult<void> saveLieu(KLLieu &lieu, qint64 temporaryOwner);

// The source with its note; the links of the temporary owner move to it.
KLResult<void> saveSource(KLSource &source, qint64 temporaryOwner);
} // namespace KLEntryWrites
