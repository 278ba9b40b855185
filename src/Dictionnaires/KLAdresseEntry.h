#pragma once

#include "Database/Objets DB/KLAdresse.h"
#include "Outils/Plateforme/KLError.h"

#include <QList>
#include <QPointer>
#include <QString>

class MyDocument;

// The edit of one address of the family file, as the address window does
// it: the address loaded by its identifier, the persons linked to it, and
// the validation that writes it. Only the first address block and the two
// flags are edited; the second block is written back as it was loaded.
class KLAdresseEntry
{
public:
    // What a validation did.
    enum class Outcome {
        // Stored already with every edited field equal: saved again, nothing to announce.
        Unchanged,
        // Written (a new address received its identifier): the change is to be announced.
        Saved,
        // Another address holds the same fields: nothing was written.
        Duplicate,
        // The lookup or the write failed: see the error.
        Failed,
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        // The other address of a duplicate.
        qint64 otherID = 0;
        KLError error;
    };

    // The address of the identifier, loaded when it is not 0.
    KLAdresseEntry(MyDocument *document, qint64 codeIDAdresse);

    KLAdresse &adresse() { return m_adresse; }
    const KLAdresse &adresse() const { return m_adresse; }

    // The text fields the window edits, in its order.
    static const QList<KLAdresse::Texte> &editedTextes();

    // The persons linked to the address, in stored order.
    QList<qint64> arrayIndividus() const;

    // Once the edited fields are in the address: missing texts become empty,
    // then the address is looked up by its edited fields and saved unless
    // another address holds them.
    Result validate();

    // A short text that names the address to the user: its names, first
    // line, post code and town, the empty ones left out.
    static QString designation(const KLAdresse &adresse);

private:
    QPointer<MyDocument> m_document;
    KLAdresse m_adresse;
};
