#include "Database/Objets DB/KLIndividuArbre.h"

#include "Outils/Categories/KLAttributedString.h"

#include <QTextCharFormat>

KLIndividuArbre::KLIndividuArbre() = default;

KLIndividuArbre::KLIndividuArbre(MyDocument *document)
    : KLIndividu(document)
{
}

KLIndividuArbre KLIndividuArbre::initWithCodeID(qint64, const KLArbreInfo &, bool, bool, bool)
{
    return {};
}

KLIndividuArbre KLIndividuArbre::initWithCodeID(qint64, MyDocument *, const KLArbreInfo &, bool, bool, bool)
{
    return {};
}

void KLIndividuArbre::reset()
{
    KLIndividu::reset();
}
void KLIndividuArbre::loadIndividu(qint64) { }
void KLIndividuArbre::loadUnions() { }
void KLIndividuArbre::calculeTableauPrenoms() { }
QString KLIndividuArbre::strNomWithFormat(int, bool, bool) const
{
    return {};
}
QString KLIndividuArbre::strNomPrenomsWithPrefsOrder(bool) const
{
    return {};
}
KLAttributedString KLIndividuArbre::attStrPrenomsArbre(int, bool, const QTextCharFormat &) const
{
    return {};
}
QString KLIndividuArbre::strProfessionTitre() const
{
    return {};
}
QString KLIndividuArbre::strDatesNaissanceDeces(int, bool, int) const
{
    return {};
}
QImage KLIndividuArbre::iconSosa() const
{
    return {};
}
QString KLIndividuArbre::iconSosaResource(qint64)
{
    return {};
}
QVariantMap KLIndividuArbre::encodeWithCoder() const
{
    return {};
}
KLIndividuArbre KLIndividuArbre::initWithCoder(const QVariantMap &)
{
    return {};
}
std::optional<KLEvenement> KLIndividuArbre::loadDetachedEvent(qint64) const
{
    return {};
}
std::optional<KLLieu> KLIndividuArbre::loadDetachedLieu(const std::optional<KLEvenement> &) const
{
    return {};
}
