// The numbers of a person: its Sosa number for the document's root person,
// looked up on demand, the generation it gives, the numbering texts the
// settings ask for, the sex marker and the family core's tooltips.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QHash>
#include <QImage>

#include <bit>
#include <functional>

namespace
{

bool setting(const char *key)
{
    return KLUserDefaults::standardUserDefaults().boolForKey(QString::fromLatin1(key));
}

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The person's Sosa number for the file's root person, read with the root
// in one statement, or through the memo of the reader when one lives.
QVariantMap sosaNumberRead(MyDocument *document, qint64 indiID)
{
    const auto read = [document, indiID] {
        const KLSosaMaker *sosa = document->sosaMaker();
        return sosa ? sosa->numSosaForIndiIdOfRoot(indiID) : QVariantMap();
    };
    KLNameTextMemo *memo = KLNameTextMemo::current();
    if (!memo)
        return read();
    const auto key = std::make_pair(static_cast<const MyDocument *>(document), indiID);
    if (const auto found = memo->sosaNumbers.constFind(key); found != memo->sosaNumbers.constEnd())
        return found.value();
    const QVariantMap numbers = read();
    memo->sosaNumbers.insert(key, numbers);
    return numbers;
}

} // namespace

qint64 KLIndividu::numSosa() const
{
    if (m_numSosa >= -1)
        return m_numSosa;
    MyDocument *document = mainDocument();
    const QVariantMap found = document && codeID() > 0 ? sosaNumberRead(document, codeID()) : QVariantMap();
    m_numSosa = found.value(QStringLiteral("NumSosa"), 0).toLongLong();
    m_sosaMultiple = found.value(QStringLiteral("Multiple"), false).toBool();
    return m_numSosa;
}

namespace
{

bool numbered(qint64 number)
{
    return number > 0 || number == -1;
}

} // namespace

bool KLIndividu::isSosa() const
{
    return numbered(numSosa());
}

bool KLIndividu::bIsSosa() const
{
    return setting("KLPrefsNumeroSosa") && numbered(m_numSosa);
}

bool KLIndividu::sosaMultiple() const
{
    if (m_numSosa < -1)
        numSosa();
    return m_sosaMultiple;
}

qint64 KLIndividu::_generationSosa(qint64 number)
{
    if (number <= 2)
        return number;
    // The count of binary digits; a positive signed number has at most 63.
    return qint64(std::bit_width(quint64(number)));
}

QString KLIndividu::strGenerationSosa() const
{
    const qint64 number = numSosa();
    if (number == 0)
        return QString();
    if (number == -1)
        return QStringLiteral("> 63");
    return QString::number(_generationSosa(number));
}

namespace
{

// The numbering steps shared by the plain and the generation texts: the
// Sosa text as the first piece decorates it, joined to the user number when
// both are asked for.
QString numbering(const KLIndividu &person, const std::function<QString(const QString &)> &decorated)
{
    QString out;
    const bool ensemble = setting("KLPrefsNumeroSosaEtUtilisateur");
    if (setting("KLPrefsNumeroSosa") || ensemble) {
        const QString sosa = person.strSosa();
        if (!sosa.isEmpty())
            out = decorated(sosa);
        if (ensemble && !person.numero().isEmpty())
            out = out.isEmpty() ? person.numero() : QStringLiteral("%1 - %2").arg(out, person.numero());
    } else if (setting("KLPrefsNumeroUtilisateur")) {
        out = person.numero();
    }
    return out;
}

} // namespace

QString KLIndividu::strNumerosFromPrefs() const
{
    return numbering(*this, [](const QString &sosa) { return sosa; });
}

QString KLIndividu::strNumeroGenerationWithPrefix(const QString &prefix) const
{
    return numbering(*this, [&](const QString &sosa) {
        // One pass, so that a prefix holding "%1" stays as it is.
        return QStringLiteral("%1%2 (G %3)").arg(prefix, sosa, strGenerationSosa());
    });
}

QString KLIndividu::strNumeroGenerationWithPrefixSosa() const
{
    // The heading stands apart from the number, as in the plain Sosa text.
    return strNumeroGenerationWithPrefix(text("KLLOC_SOSA_INTITULE") + QLatin1Char(' '));
}

QString KLIndividu::iconSosaResource(qint64 sexe, bool numbered)
{
    const char *stem = sexe == kSexeMasculin ? "Homme" : sexe == kSexeFeminin ? "Femme" : "Indetermine";
    return QStringLiteral(":/data/Images/Icone%1%2.jpg")
        .arg(QString::fromLatin1(stem), numbered ? QStringLiteral("Sosa") : QString());
}

QImage KLIndividu::iconSosa() const
{
    const qint64 number = numSosa();
    // The six markers are read once, on first use by any thread, and shared
    // by every person.
    static const QHash<QString, QImage> markers = [] {
        QHash<QString, QImage> images;
        for (const qint64 sexe : { kSexeMasculin, kSexeFeminin, kSexeIndetermine }) {
            for (const bool numbered : { true, false }) {
                const QString resource = iconSosaResource(sexe, numbered);
                images.insert(resource, QImage(resource));
            }
        }
        return images;
    }();
    return markers.value(iconSosaResource(m_sexe, numbered(number)));
}

QString KLIndividu::bStrNbEnfants() const
{
    KLIndividu reader = *this;
    const QList<KLIndividu> children = reader.enfants();
    if (children.isEmpty())
        return QString();
    QString out = children.size() == 1
        ? QStringLiteral("1 %1").arg(text("KLLOC_ENFANT"))
        : QStringLiteral("%1 %2").arg(QString::number(children.size()), text("KLLOC_ENFANT_PL"));
    for (const KLIndividu &child : children)
        out += QLatin1Char('\n') + child.strNomPrenomsWithPrefsOrder(true);
    return out;
}

QString KLIndividu::bStrTooltipParents() const
{
    // Each line is labelled by the parent's recorded sex, whatever its slot.
    const auto line = [this](qint64 codeID, bool fatherSlot) {
        const KLIndividu parent(codeID, mainDocument());
        const bool mother = fatherSlot ? parent.sexe() == kSexeFeminin : parent.sexe() != kSexeMasculin;
        return QStringLiteral("%1 %2").arg(
            text(mother ? "KLLOC_MERE_CAP_2PTS" : "KLLOC_PERE_CAP_2PTS"), parent.strNomPrenoms());
    };
    QString out;
    if (m_codePere > 0 && mainDocument())
        out = line(m_codePere, true);
    if (m_codeMere > 0 && mainDocument()) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += line(m_codeMere, false);
    }
    return out;
}
